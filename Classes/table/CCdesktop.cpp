#include "table/CCdesktop.h"

#include "audio/PokerMusic.h"
#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "control/RankShow.h"
#include "frame/BindingConvention.h"
#include "storage/GameData.h"
#include "storage/Localisation.h"
#include "storage/ValueReads.h"
#include "storage/fileOperation.h"
#include "widgets/RankShowSprites.h"

namespace {

const char* const kAreaBackNames[kBaccaratAreaNum] = {"playerBack", "bankerBack", "tieBack",
                                                      "playerPairBack", "bankerPairBack"};
const char* const kSelfBetNames[kBaccaratAreaNum] = {"playerSelfBet", "bankerSelfBet", "tieSelfBet",
                                                     "playerPairSelfBet", "bankerPairSelfBet"};
const char* const kBetNames[kBaccaratAreaNum] = {"playerBet", "bankerBet", "tieBet",
                                                 "playerPairBet", "bankerPairBet"};
const char* const kJetonNames[kBaccaratChipKinds] = {"jeton1", "jeton2", "jeton3"};
// Seats the scene file shows: the player and four computer players.
constexpr int kShownSeats = 5;

void shadow(stage::Label* label) {
    if (label) label->enableShadow({1, -1}, 1, 1);
}

// Room a label keeps free inside the plate it is drawn on.
constexpr float kPlateMargin = 8;

// A label wider than the plate it lies on is scaled down to fit inside it.
void fitOnPlate(stage::Label* label) {
    auto* plate = label ? dynamic_cast<stage::Sprite*>(label->getParent()) : nullptr;
    if (!plate) return;
    const float room = plate->getContentSize().width - kPlateMargin;
    const float width = label->getContentSize().width;
    label->setScale(width > room && width > 0 ? room / width : 1.0f);
}

}  // namespace

bool CCdesktop::onAssignVariable(stage::Ref* target, const std::string& memberName,
                                 stage::Node* node) {
    if (target != this) return false;
    return bindMember(memberName, "countPanel", node, countPanel, CCB_BIND_SITE) ||
           bindMember(memberName, "levelTitle", node, levelTitle, CCB_BIND_SITE) ||
           bindMember(memberName, "myScorePanel", node, myScorePanel, CCB_BIND_SITE) ||
           bindMember(memberName, "bankerPos", node, bankerPos, CCB_BIND_SITE) ||
           bindMember(memberName, "dealPoker", node, dealPoker, CCB_BIND_SITE) ||
           bindMember(memberName, "rank", node, rank, CCB_BIND_SITE) ||
           bindMember(memberName, "slot1", node, slot1, CCB_BIND_SITE) ||
           bindMember(memberName, "slot2", node, slot2, CCB_BIND_SITE) ||
           bindMember(memberName, "achieveButton", node, achieveButton, CCB_BIND_SITE) ||
           bindMember(memberName, "messagePlace", node, messagePlace, CCB_BIND_SITE) ||
           bindMember(memberName, "winnerBanner", node, winnerBanner, CCB_BIND_SITE) ||
           bindMember(memberName, "winnerText", node, winnerText, CCB_BIND_SITE) ||
           bindAreaMember(memberName, node) || bindSeatLabel(memberName, node) ||
           bindLabel(memberName, node);
}

bool CCdesktop::bindAreaMember(const std::string& memberName, stage::Node* node) {
    for (int kind = 0; kind < kBaccaratChipKinds; ++kind) {
        if (bindMember(memberName, kJetonNames[kind], node, jetons[kind], CCB_BIND_SITE))
            return true;
    }
    for (int area = 0; area < kBaccaratAreaNum; ++area) {
        if (bindMember(memberName, kAreaBackNames[area], node, areaBacks[area], CCB_BIND_SITE) ||
            bindMember(memberName, kSelfBetNames[area], node, selfBetLabels[area], CCB_BIND_SITE) ||
            bindMember(memberName, kBetNames[area], node, betLabels[area], CCB_BIND_SITE)) {
            return true;
        }
    }
    for (int seat = 1; seat < kShownSeats; ++seat) {
        if (bindMember(memberName, formatStr("playerPos%d", seat).c_str(), node, seatNodes[seat],
                       CCB_BIND_SITE)) {
            return true;
        }
    }
    return false;
}

bool CCdesktop::bindSeatLabel(const std::string& memberName, stage::Node* node) {
    for (int seat = 0; seat < kShownSeats; ++seat) {
        if (bindMember(memberName, formatStr("player%dName", seat).c_str(), node, nameLabels[seat],
                       CCB_BIND_SITE) ||
            bindMember(memberName, formatStr("player%dScore", seat).c_str(), node,
                       scoreLabels[seat], CCB_BIND_SITE) ||
            bindMember(memberName, formatStr("player%dUpdateScore", seat).c_str(), node,
                       updateScoreLabels[seat], CCB_BIND_SITE)) {
            return true;
        }
    }
    return false;
}

bool CCdesktop::bindLabel(const std::string& memberName, stage::Node* node) {
    return bindMember(memberName, "roundNum", node, roundNum, CCB_BIND_SITE) ||
           bindMember(memberName, "matchNumTitle_localize", node, matchNumTitle, CCB_BIND_SITE) ||
           bindMember(memberName, "leftCards", node, leftCards, CCB_BIND_SITE) ||
           bindMember(memberName, "playerPoint", node, playerPoint, CCB_BIND_SITE) ||
           bindMember(memberName, "bankerPoint", node, bankerPoint, CCB_BIND_SITE) ||
           bindMember(memberName, "highestPay", node, highestPay, CCB_BIND_SITE) ||
           bindMember(memberName, "bankerScore", node, bankerScore, CCB_BIND_SITE) ||
           bindMember(memberName, "playerScore", node, playerScore, CCB_BIND_SITE);
}

stage::MenuHandler CCdesktop::onResolveMenuItemSelector(stage::Ref* target,
                                                        const std::string& selectorName) {
    if (target != this) return {};
    return findSelector<CCdesktop>(this, selectorName,
                                   {{"homeClick:", &CCdesktop::homeClick},
                                    {"scoresClick:", &CCdesktop::scoresClick},
                                    {"setupClick:", &CCdesktop::setupClick},
                                    {"toolsClick:", &CCdesktop::toolsClick},
                                    {"helpClick:", &CCdesktop::helpClick},
                                    {"resultClick:", &CCdesktop::resultClick},
                                    {"playClick:", &CCdesktop::playClick},
                                    {"cleanClick:", &CCdesktop::cleanClick},
                                    {"sameClick:", &CCdesktop::sameClick},
                                    {"honorClick:", &CCdesktop::honorClick}});
}

stage::CallbackHandler CCdesktop::onResolveCallback(stage::Ref* target,
                                                    const std::string& callbackName) {
    if (target != this || callbackName != "newMatchCallback") return {};
    return [this](stage::Node* sender) { newMatchCallback(sender); };
}

void CCdesktop::nodeLoaded(stage::Node*, stage::NodeLoader*) {
    for (auto& seat : seatChips) {
        for (auto& chips : seat) chips.clear();
    }
}

void CCdesktop::afterLoadFromCCB() {
    pressedArea = nullptr;
    selectedChip = nullptr;
    panelHidden = true;
    bettingOpen = true;
    roundPrepared = false;
    pendingFlights = 0;
    matchEndHandled = false;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    seatNodes[0] = jetons[1];
    for (int area = 0; area < kBaccaratAreaNum; ++area) areaSprites[area] = areaBacks[area].get();
    shadowLabels();
    if (dealPoker) dealPoker->setDealCallback(this, &CCdesktop::dealCardsCallback);
    // The panel waits off the edge out of sight until the road button shows it.
    if (myScorePanel) myScorePanel->setVisible(false);
    showMatchInfo();
    showRoundInfo();
    runTimeline("new match");
    bettingOpen = false;
    playMusic(this);
}

void CCdesktop::shadowLabels() {
    shadow(nameLabels[0].get());
    shadow(scoreLabels[0].get());
    shadow(bankerPoint.get());
    shadow(playerPoint.get());
    for (const auto& label : updateScoreLabels) shadow(label.get());
}

void CCdesktop::showMatchInfo() {
    const int level = BaccaratControl::shared().getBaccaratDesktop()->currentLevel();
    if (matchNumTitle)
        matchNumTitle->setString(formatStr(matchNumTitle->getString().c_str(), level));
    if (levelTitle) levelTitle->setDisplayFrameWithName(formatStr("level%dTitle.png", level));
    showChipPictures(level);
    if (highestPay)
        highestPay->setString(
            BaccaratControl::longlongToStr(BaccaratControl::shared().bet.highestPay));
    showSeatNames();
}

void CCdesktop::showChipPictures(int level) {
    const Json::Value levels = fileOperation::readAppSection(
        gamedata::BaseScore::kSection, "", gamedata::kConfigFile, gamedata::passphrase());
    if (!levels.isArray() || level < 0 || level >= static_cast<int>(levels.size())) return;
    const Json::Value& settings = levels[level];
    const char* const keys[kBaccaratChipKinds] = {gamedata::BaseScore::kJetton1,
                                                  gamedata::BaseScore::kJetton2,
                                                  gamedata::BaseScore::kJetton3};
    for (int kind = 0; kind < kBaccaratChipKinds; ++kind) {
        if (!jetons[kind]) continue;
        const int value = valueReads::memberOr<int>(settings, keys[kind]);
        jetons[kind]->initWithFile(
            formatStr("sjeton-%s.png", BaccaratControl::intToShort(value).c_str()));
    }
}

void CCdesktop::showSeatNames() {
    for (int seat = 0; seat < kBaccaratSeatNum; ++seat) {
        if (!nameLabels[seat]) continue;
        const BaccaratUser user = BaccaratControl::shared().readUserInfo(seat);
        nameLabels[seat]->setString(user.userName);
        auto* portrait = dynamic_cast<stage::Sprite*>(seatNodes[seat].get());
        if (user.isComputer && portrait) portrait->initWithFile(formatStr("girl-%d.jpg", user.id));
    }
}

void CCdesktop::showRoundInfo() {
    TBaccaratDestop* table = BaccaratControl::shared().getBaccaratDesktop();
    if (roundNum) roundNum->setString(formatStr("%d", table->roundNo));
    if (leftCards) leftCards->setString(formatStr("%d", table->shoe.remain));
    showRank();
    showBetInfo(true);
}

void CCdesktop::showBetInfo(bool full) {
    BaccaratControl& control = BaccaratControl::shared();
    auto money = [](int64_t value) {
        return value > 0 ? BaccaratControl::longlongToStr(value) : std::string();
    };
    for (int area = 0; area < kBaccaratAreaNum; ++area) {
        if (selfBetLabels[area])
            selfBetLabels[area]->setString(money(control.getBetScore(0, area)));
        if (betLabels[area]) betLabels[area]->setString(money(control.getBetScore(-1, area)));
    }
    for (int seat = 0; seat < kBaccaratSeatNum; ++seat) {
        if (!nameLabels[seat]) continue;
        const BaccaratUser user = control.readUserInfo(seat);
        const int64_t left = user.totalScore - control.getBetScore(seat, -1);
        if (scoreLabels[seat]) {
            scoreLabels[seat]->setString(dollarText(left));
            fitOnPlate(scoreLabels[seat].get());
        }
        if (seat == 0 && full && playerScore)
            playerScore->setString(BaccaratControl::longlongToStr(user.matchScore));
    }
    if (full && bankerScore)
        bankerScore->setString(BaccaratControl::longlongToStr(control.readBankerScore()));
}

void CCdesktop::showRank() {
    const BaccaratUser user = BaccaratControl::shared().readUserInfo(0);
    RankShowSprites::show(RankShow::getRank(user.totalScore), static_cast<int32_t>(user.prestige),
                          rank.get(), {slot2.get(), slot1.get()});
}

std::string dollarText(int64_t amount) {
    return formatStr("$%s", BaccaratControl::longlongToStr(amount).c_str());
}
