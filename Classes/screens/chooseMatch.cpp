/*
 * Fills the match selection screen and starts the chosen match. On loading, showAllInfo swaps the
 * level placeholders of the scene file for buttons or locks with captions, then fills in the
 * player's details. Touches take two paths: locks are hit-tested in onTouchBegan, while buttons
 * call matchClick, which reads the level from the button's tag and passes it on through
 * selectedLevel to enterMatch. Levels count from 1 and the arrays from 0, hence the level - 1
 * throughout.
 */
#include "screens/chooseMatch.h"

#include <algorithm>
#include <vector>

#include "audio/PokerAudio.h"
#include "control/BaccaratControl.h"
#include "control/DataFiles.h"
#include "frame/CCBMyReader.h"
#include "frame/TouchHelpers.h"
#include "stage/nodes/MenuItem.h"
#include "storage/EnglishPlurals.h"
#include "storage/FormatSpecifiers.h"
#include "storage/GameData.h"
#include "storage/Localisation.h"
#include "widgets/CCinfoShow.h"
#include "widgets/RankShowSprites.h"

namespace {

constexpr unsigned char kPressedShade = 100;
constexpr int kMostStars = 3;

// A label's text is used as a format only when it reads no more than the
// arguments it is given, so a faulty scene text cannot read stray ones.
bool readsAtMost(const stage::Label* label, const std::vector<std::string>& given) {
    // A null label gives false, so callers need no check of their own before using the text.
    return label && ::readsAtMost(label->getString(), given);
}

}  // namespace

const MemberTable<chooseMatch>& chooseMatch::memberTable() {
    // numberedNames yields "match1" to "match10", which fill matchPlaces from index 0; level 1 is
    // therefore matchPlaces[0].
    static const MemberTable<chooseMatch> members =
        MemberTable<chooseMatch>(CCB_BIND_SITE, {{"playerName", &chooseMatch::playerName},
                                                 {"level_localize", &chooseMatch::levelText},
                                                 {"levelTitle_localize", &chooseMatch::levelTitle},
                                                 {"scoreTitle_localize", &chooseMatch::scoreTitle},
                                                 {"score", &chooseMatch::score},
                                                 {"info_localize", &chooseMatch::infoText},
                                                 {"star", &chooseMatch::star},
                                                 {"rank0", &chooseMatch::rank0},
                                                 {"days0slot1", &chooseMatch::days0slot1},
                                                 {"days0slot2", &chooseMatch::days0slot2},
                                                 {"matchMenu", &chooseMatch::matchMenu}})
            .withArray(&chooseMatch::matchPlaces, numberedNames("match%d", 1, kLevelPlaces));
    return members;
}

const SelectorTable<chooseMatch>& chooseMatch::selectorTable() {
    static const SelectorTable<chooseMatch> selectors{{"matchClick:", &chooseMatch::matchClick},
                                                      {"close", &chooseMatch::close}};
    return selectors;
}

void chooseMatch::afterLoadFromCCB() {
    // This fills locks, which onTouchBegan searches.
    showAllInfo();
    setTouchEnabled(true);
}

bool chooseMatch::onTouchBegan(stage::Touch& touch) {
    const stage::Vec2 point = getTruePositon(this, convertTouchToNodeSpace(touch));
    for (int level = 1; level <= kLevelPlaces; ++level) {
        stage::Sprite* lock = getLock(level);
        // Levels shown as buttons have a null lock and are passed over, so a tap on them ends in
        // false and stays free for the menu.
        if (lock && CCRectContainsPoint(point, lock)) {
            refuseLocked(level);
            return true;
        }
    }
    return false;
}

stage::Sprite* chooseMatch::getLock(int level) const {
    // The lower bound matters as much as the upper: level 0 would turn into a huge index once cast
    // to size_t.
    if (level < 1 || level > kLevelPlaces) return nullptr;
    return locks[static_cast<size_t>(level - 1)].get();
}

stage::Label* chooseMatch::getCaption(int level) const {
    if (level < 1 || level > kLevelPlaces) return nullptr;
    return captions[static_cast<size_t>(level - 1)].get();
}

void chooseMatch::refuseLocked(int level) {
    playerEffect(kRefusalSound, false);
    // Levels open one after another: the one before must be cleared first.
    ShowMessage(this, formatStr(TRANS("请先通过第%d关！").c_str(), level - 1), kLockedSeconds);
}

void chooseMatch::showCaption(int level) {
    stage::Sprite* place = placeholder(level);
    if (!place) return;
    const Json::Value setting = dataFiles::levelSetting(level);
    std::string money = "$";
    money +=
        BaccaratControl::longlongToStr(dataFiles::intOf(setting, gamedata::BaseScore::kHighestPay));
    const std::string limit = formatStr(TRANS("上限 %s").c_str(), money.c_str());
    std::string decks =
        formatStr(TRANS("%d 副牌").c_str(),
                  static_cast<int>(dataFiles::intOf(setting, gamedata::BaseScore::kSuitNum)));
    // Only the English text needs a singular for a count of one, as in "1 deck".
    if (!isChinese()) decks = singularForOne(decks);
    stage::RefPtr<stage::Label> caption =
        stage::Label::create(limit + '\n' + decks, "", kCaptionSize);
    caption->setColor({255, 236, 190});
    caption->setAnchorPoint({0.5f, 1});
    // Distance from the place's anchor down to its lower edge. A picture 80 high at scale 0.5 with
    // its anchor at 0.5 gives 20, so the caption's top sits 20 below the place's position.
    const float below =
        place->getContentSize().height * place->getScaleY() * place->getAnchorPoint().y;
    caption->setPosition(place->getPositionX(), place->getPositionY() - below);
    // The caption belongs to the screen and not to the placeholder, because the placeholder is
    // hidden afterwards and would hide its children too.
    addChild(caption);
    captions[static_cast<size_t>(level - 1)] = caption;
}

stage::Sprite* chooseMatch::placeholder(int level) const {
    if (level < 1 || level > kLevelPlaces) return nullptr;
    return matchPlaces[static_cast<size_t>(level - 1)].get();
}

void chooseMatch::showAllInfo() {
    const BaccaratUser user = BaccaratControl::shared().readUserInfo(0);
    // Levels beyond the screen's places have nowhere to go.
    const int shownLevels = std::min(dataFiles::currentMaxLevel(), kLevelPlaces);
    for (int level = 1; level <= shownLevels; ++level) {
        // The level after the last usable one is open as well: if usableLevel gives 2, levels 1 to
        // 3 become buttons and 4 upwards locks.
        if (level > usableLevel(user.level) + 1) {
            showLockMatch(level);
        } else {
            // userStar is indexed by the level itself, not by level - 1.
            showMatchNumber(level, user.userStar[level]);
        }
    }
    if (playerName) playerName->setString(user.userName);
    const int rank = RankShow::getRank(user.totalScore);
    const int days = static_cast<int>(user.prestige);
    // If the next rank starts at 5000 and the player holds 4200, the text gets 800.
    const std::string missing =
        BaccaratControl::longlongToStr(RankShow::getRankScore(rank + 1) - user.totalScore);
    for (stage::Sprite* badge : {rank0.get(), days0slot1.get(), days0slot2.get()}) {
        if (badge) badge->setVisible(true);
    }
    RankShowSprites::show(rank, days, rank0.get(), {days0slot2.get(), days0slot1.get()});
    // The label's own text is the format, and the result replaces it. The placeholders are gone
    // after that, so a second call on the same scene could not put in new numbers.
    if (readsAtMost(levelText.get(), {"d", "d"})) {
        const std::string text = formatStr(levelText->getString().c_str(), rank, days);
        levelText->setString(isChinese() ? text : singularForOne(text));
    }
    // The same amount is passed twice because the text may name it once or twice; an argument that
    // is not read does no harm.
    if (readsAtMost(infoText.get(), {"s", "s"})) {
        infoText->setString(
            formatStr(infoText->getString().c_str(), missing.c_str(), missing.c_str()));
    }
    if (score) score->setString(BaccaratControl::longlongToStr(user.totalScore));
}

void chooseMatch::takePlace(stage::Node* to, const stage::Node* from) {
    // The position is copied unconverted, so it matches on screen only where the parents of both
    // nodes share the same origin and scale.
    to->setAnchorPoint(from->getAnchorPoint());
    to->setPosition(from->getPosition());
    to->setScaleX(from->getScaleX());
    to->setScaleY(from->getScaleY());
}

void chooseMatch::showLockMatch(int level) {
    stage::Sprite* place = placeholder(level);
    if (!place) return;
    stage::RefPtr<stage::Sprite> lock = stage::Sprite::createWithSpriteFrameName("lock.png");
    // Without the picture no lock is stored and getLock stays null, but the caption is still shown
    // and the placeholder still hidden.
    if (lock) {
        takePlace(lock.get(), place);
        addChild(lock);
        locks[static_cast<size_t>(level - 1)] = lock;
    }
    showCaption(level);
    place->setVisible(false);
}

void chooseMatch::showMatchNumber(int level, int stars) {
    stage::Sprite* place = placeholder(level);
    // Leaving early here or below keeps the placeholder visible, so the level does not vanish from
    // the screen.
    if (!place || !matchMenu) return;
    const std::string frame = formatStr("choose%d.png", level);
    // Two sprites of the same frame are needed, since a node can have one parent only and the
    // pressed image is shaded on its own. Each gets its own star strip for the same reason.
    stage::RefPtr<stage::Sprite> normal = stage::Sprite::createWithSpriteFrameName(frame);
    stage::RefPtr<stage::Sprite> selected = stage::Sprite::createWithSpriteFrameName(frame);
    if (!normal || !selected) return;
    showMatchStar(normal.get(), stars);
    showMatchStar(selected.get(), stars);
    auto item = stage::MenuItemSprite::create(normal.get(), selected.get(), nullptr,
                                              [this](stage::Ref* sender) { matchClick(sender); });
    takePlace(item.get(), place);
    selected->setColor({kPressedShade, kPressedShade, kPressedShade});
    // matchClick reads the level back from this tag.
    item->setTag(level);
    matchMenu->addChild(item);
    showCaption(level);
    place->setVisible(false);
}

void chooseMatch::showMatchStar(stage::Node* image, int stars) {
    if (!star) return;
    // A level never played (-1) shows the empty strip.
    stage::RefPtr<stage::Sprite> strip = stage::Sprite::createWithSpriteFrameName(
        formatStr("%dstar.png", std::clamp(stars, 0, kMostStars)));
    if (!strip) return;
    // The scene's star node serves as a template: its place is applied relative to the button
    // image that becomes the strip's parent.
    takePlace(strip.get(), star.get());
    image->addChild(strip);
}

void chooseMatch::matchClick(stage::Ref* sender) {
    playerEffect(kClickSound, false);
    // A sender that is not a node leaves the earlier selection as it was.
    if (auto* item = dynamic_cast<stage::Node*>(sender)) selectedLevel = item->getTag();
    enterMatch();
}

void chooseMatch::enterMatch() {
    // The check and the start are one call, so the table opens on a match already begun; when
    // refused, the player stays on this screen.
    if (BaccaratControl::shared().beginNewMatch(selectedLevel)) {
        clickButton("desktop.ccbi");
    } else {
        ShowMessage(this, TRANS("你的资金不足！"), kShortMoneySeconds);
    }
}

void chooseMatch::close(stage::Ref*) {
    playerEffect(kClickSound, false);
    clickButton("mainInterface.ccbi");
}

void chooseMatch::clickButton(const std::string& name) {
    CCBMyReader::showScence(name);
}
