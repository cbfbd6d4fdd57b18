// Match selection headless: every level's button with its stars or its lock
// for set-up player records, the rank and days badges and the texts, a
// locked level that answers with the refusal and the level to clear first,
// the table limit and decks under every level, an unaffordable level's notice, an
// allowed level beginning its match and asking for the table, and the close
// button.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "GameStage.h"
#include "MenuRun.h"
#include "SceneFileCheck.h"
#include "ScreenRun.h"
#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "control/GameClock.h"
#include "control/RankShow.h"
#include "screens/CCmainInterface.h"
#include "screens/chooseMatch.h"
#include "stage/nodes/MenuItem.h"
#include "stage/reader/Pictures.h"
#include "widgets/CCinfoShow.h"

using namespace gametest;

namespace {

// Stands for "no button" in the expected strips as well as in the result of stripOf, so it must
// stay outside the star counts 0 to 3 and differ from the -2 and -3 that stripOf also returns.
constexpr int kLocked = -1;
constexpr int kFps = 60;

// The cast takes any node, so callers can pass children and button images as they come; one that
// is no sprite reaches showsPicture as null.
bool shows(const stage::Node* node, const std::string& frame) {
    auto* sprite = dynamic_cast<const stage::Sprite*>(node);
    return showsPicture(sprite, frame);
}

class ChooseMatch : public ::testing::Test {
protected:
    // Puts a fresh stage on the selection screen for the given record. The record is written
    // before the scene file runs, because the screen builds its buttons, locks and texts from it.
    // Beginning level 1 may fail only for a player with less than 100, such as the broke one with
    // 40 in the gift test. It returns void because the ASSERT macros need that.
    void open(const PlayerSetup& player, const std::string& language = "zh") {
        // Assigning the new stage alone would construct it while the old one still existed, as
        // make_unique runs before the old pointer is released.
        game.reset();  // one driver at a time
        game = std::make_unique<GameStage>(1136, 640, language);
        usePlayerRecord(player);
        setVolume("effectVolume", 0.75);
        // A match of level 1 runs, so a refused level shows up as no change.
        ASSERT_TRUE(BaccaratControl::shared().beginNewMatch(1) || player.money < 100);
        screen = dynamic_cast<chooseMatch*>(runSceneFile("chooseMatch.ccbi"));
        ASSERT_NE(screen, nullptr);
        game->frames(1);
        // Drops what opening the screen has played, so that the counts from effectsPlayed in a
        // test cover its own taps only.
        stage::AudioEngine::shared().clearRecord();
    }
    // The file's placeholder of `level`.
    stage::Sprite* placeholder(int level) const {
        return screen->bound<stage::Sprite>("match" + std::to_string(level));
    }
    // A level's button carries the level number as its tag. A locked level has no such button in
    // the menu, so null here is how stripOf recognises it.
    stage::MenuItemSprite* levelButton(int level) const {
        for (const auto& child : screen->bound<stage::Menu>("matchMenu")->getChildren()) {
            if (child->getTag() == level) return dynamic_cast<stage::MenuItemSprite*>(child.get());
        }
        return nullptr;
    }
    // Looks for a lock picture among the screen's direct children, at exactly the position of the
    // level's placeholder. The locks carry no level here, so the position is what ties one to its
    // level.
    bool lockedAt(int level) const {
        const stage::Sprite* place = placeholder(level);
        for (const auto& child : screen->getChildren()) {
            if (shows(child.get(), "lock.png") && child->getPosition() == place->getPosition())
                return true;
        }
        return false;
    }
    // Stars of the strip on a level button's two images, or kLocked.
    int stripOf(int level) const {
        // Both images must carry the same strip, or the stars would change while the button is
        // pressed. Returns 0 to 3 for a strip, kLocked without a button, -2 when neither image
        // shows a strip and -3 when the second contradicts the first.
        stage::MenuItemSprite* button = levelButton(level);
        if (!button) return kLocked;
        int found = -2;
        for (stage::Node* image : {button->getNormalImage(), button->getSelectedImage()}) {
            int stars = -2;
            for (int s = 0; s <= 3; ++s) {
                // The strip has to be the image's only child: a second strip laid over the first
                // counts as no strip.
                if (image->getChildren().size() == 1 &&
                    shows(image->getChildren()[0].get(), std::to_string(s) + "star.png"))
                    stars = s;
            }
            if (found != -2 && stars != found) return -3;  // the images disagree
            found = stars;
        }
        return found;
    }
    std::vector<CCinfoShow*> notices() const { return findAll<CCinfoShow>(screen); }
    // Reads the level of the shared match, not of the screen. As open begins level 1, a refused
    // tap leaves 1 here and an accepted one the tapped level.
    int tableLevel() const {
        return BaccaratControl::shared().getBaccaratDesktop()->currentLevel();
    }

    std::unique_ptr<GameStage> game;
    // Borrowed from the running scene and replaced by each open, so a pointer taken from the
    // screen must not be kept across a second open.
    chooseMatch* screen = nullptr;
};

// One player record with the row of strips it must produce. The strips are indexed from 0, so
// level 4 is found at strips[3].
struct Ladder {
    int level;                 // highest level cleared
    std::map<int, int> stars;  // recorded best stars
    std::vector<int> strips;   // levels 1 to 10: the strip shown, or kLocked
};

// The level after the highest cleared one is open too: with 3 cleared, level 4 shows 0 stars and 5
// to 10 are locked. The third row holds odd records: 4 stars are shown as 3, -1 as 0, and a
// cleared level without a record as 0. With all 10 cleared there is no further level to open.
const Ladder kLadders[] = {
    {0, {}, {0, kLocked, kLocked, kLocked, kLocked, kLocked, kLocked, kLocked, kLocked, kLocked}},
    {3,
     {{1, 2}, {2, 1}, {3, 3}},
     {2, 1, 3, 0, kLocked, kLocked, kLocked, kLocked, kLocked, kLocked}},
    {9, {{1, 3}, {2, 4}, {3, -1}, {4, 1}, {5, 2}, {9, 0}}, {3, 3, 0, 1, 2, 0, 0, 0, 0, 0}},
    {10, {{10, 3}}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 3}},
};

TEST_F(ChooseMatch, EachLevelShowsItsStarsOrItsLock) {
    for (const Ladder& ladder : kLadders) {
        PlayerSetup player;
        player.level = ladder.level;
        player.stars = ladder.stars;
        open(player);
        for (int level = 1; level <= 10; ++level) {
            const int expected = ladder.strips[static_cast<size_t>(level - 1)];
            EXPECT_EQ(stripOf(level), expected)
                << "cleared " << ladder.level << ", level " << level;
            EXPECT_EQ(lockedAt(level), expected == kLocked)
                << "cleared " << ladder.level << ", level " << level;
            // The placeholder only lends its position and scale to the button or lock, and must
            // not be seen behind it.
            EXPECT_FALSE(placeholder(level)->isVisible()) << level;
            if (stage::MenuItemSprite* button = levelButton(level)) {
                const stage::Sprite* place = placeholder(level);
                EXPECT_EQ(button->getPosition(), place->getPosition());
                EXPECT_EQ(button->getScaleX(), place->getScaleX());
                EXPECT_EQ(button->getSelectedImage()->getColor(), (stage::Color3B{100, 100, 100}));
            }
        }
    }
}

// A player's money and days with the badges and texts expected. The two days frames are the larger
// and the smaller badge, and a single badge takes the smaller one's slot.
struct Badges {
    const char* language;
    long long money;
    long long days;
    const char* rankFrame;
    const char* firstDays;  // null: faded out
    const char* lastDays;
    const char* levelText;
    const char* infoFormat;  // the money missing, twice
};

// The days are split into the largest badges first, and two at most are shown: 15 is 10 and 5, 11
// is 10 and 1, while 75 is 60 and 10 with the remaining 5 left out. In the last row the rank
// picture is rank31 although the text says 40, so picture and text must be checked separately.
const Badges kBadges[] = {
    {"zh", 1999, 0, "rank0.png", nullptr, nullptr, "等级 0   已玩 0 天",
     "还差 %s 晋级下一等级，赢取 %s 吧！"},
    {"en", 54000, 15, "rank3.png", "year10.png", "year5.png", "Rank 3   Played 15 days",
     "$%s more to the next rank: go and win $%s!"},
    // One day is a day, in English.
    {"en", 1999, 1, "rank0.png", nullptr, "year1.png", "Rank 0   Played 1 day",
     "$%s more to the next rank: go and win $%s!"},
    {"en", 1999, 11, "rank0.png", "year10.png", "year1.png", "Rank 0   Played 11 days",
     "$%s more to the next rank: go and win $%s!"},
    {"zh", 128'000'000, 75, "rank31.png", "year60.png", "year10.png", "等级 40   已玩 75 天",
     "还差 %s 晋级下一等级，赢取 %s 吧！"},
};

TEST_F(ChooseMatch, RankDaysMoneyAndTexts) {
    for (const Badges& b : kBadges) {
        PlayerSetup player;
        player.name = "玩家一";
        player.money = b.money;
        player.days = b.days;
        open(player, b.language);
        const int rank = RankShow::getRank(b.money);
        // The distance to the next rank's score. With 1999 the rank is 0 and the next begins at
        // 2000, so 1 is missing; with 54000 it is 74,000.
        const std::string missing =
            BaccaratControl::longlongToStr(RankShow::getRankScore(rank + 1) - b.money);
        EXPECT_TRUE(shows(screen->bound<stage::Sprite>("rank0"), b.rankFrame)) << b.money;
        EXPECT_TRUE(screen->bound<stage::Sprite>("rank0")->isVisible());
        const struct {
            stage::Sprite* sprite;
            const char* frame;
        } days[] = {{screen->bound<stage::Sprite>("days0slot2"), b.firstDays},
                    {screen->bound<stage::Sprite>("days0slot1"), b.lastDays}};
        for (const auto& d : days) {
            EXPECT_TRUE(d.sprite->isVisible());
            // A badge that is not needed stays visible but fully transparent, so opacity, not
            // visibility, tells whether it is shown.
            EXPECT_EQ(d.sprite->getOpacity(), d.frame ? 255 : 0) << b.days;
            if (d.frame) {
                EXPECT_TRUE(shows(d.sprite, d.frame)) << b.days << " " << d.frame;
            }
        }
        EXPECT_EQ(screen->bound<stage::Label>("playerName")->getString(), "玩家一");
        EXPECT_EQ(screen->bound<stage::Label>("score")->getString(),
                  BaccaratControl::longlongToStr(b.money));
        EXPECT_EQ(screen->bound<stage::Label>("level_localize")->getString(), b.levelText);
        std::string info = b.infoFormat;
        // Each pass replaces the first "%s" still left, so two passes fill both places. A format
        // with fewer than two would make replace throw.
        for (int i = 0; i < 2; ++i) info.replace(info.find("%s"), 2, missing);
        EXPECT_EQ(screen->bound<stage::Label>("info_localize")->getString(), info);
    }
    EXPECT_EQ(RankShow::getRankScore(1) - 1999,
              1);  // the money missing for a player one short of rank 1
}

TEST_F(ChooseMatch, AnAllowedLevelBeginsItsMatchAndAsksForTheTable) {
    PlayerSetup player;
    player.level = 3;
    player.money = 500000;
    open(player);
    // Watching starts before the tap, so that the request for the table's scene falls within the
    // log that sceneAskedFor searches.
    LogWatch log;
    game->tapNode(levelButton(2));
    EXPECT_EQ(effectsPlayed("clickButton.ogg"), 1);
    EXPECT_EQ(screen->getSelectedLevel(), 2);
    BaccaratControl& control = BaccaratControl::shared();
    EXPECT_EQ(tableLevel(), 2);
    EXPECT_EQ(control.getBetJettonScore(0), 100);
    EXPECT_EQ(control.getBetJettonScore(1), 500);
    // Beginning the match also fills entry 1 with a computer player that has a name.
    EXPECT_TRUE(control.readUserInfo(1).isComputer);
    EXPECT_FALSE(control.readUserInfo(1).userName.empty());
    EXPECT_TRUE(sceneAskedFor("desktop.ccbi", log, *game));
    EXPECT_TRUE(notices().empty());
}

// Level 3 is unlocked here, since 3 levels are cleared, so money alone causes the refusal. The tap
// still clicks like any button, but the match of level 1 goes on.
TEST_F(ChooseMatch, AnUnaffordableLevelSaysSoForASecondAndStays) {
    for (const char* language : {"zh", "en"}) {
        PlayerSetup player;
        player.level = 3;
        player.money = 150;  // level 3's smallest chip is 200
        open(player, language);
        LogWatch log;
        game->tapNode(levelButton(3));
        EXPECT_EQ(effectsPlayed("clickButton.ogg"), 1);
        EXPECT_EQ(tableLevel(), 1);
        ASSERT_EQ(notices().size(), 1u);
        EXPECT_EQ(
            notices()[0]->bound<stage::Label>("info")->getString(),
            std::string(language) == "zh" ? "你的资金不足！" : "You do not have enough money!");
        // 1.3 seconds are 78 frames at 60 a second. The notice must still be there after 74 and
        // gone after 82, which leaves four frames either way for the steps of the tap and the
        // fade.
        game->frames(static_cast<int>(1.3f * kFps) - 4);
        EXPECT_EQ(notices().size(), 1u);
        game->frames(8);
        EXPECT_TRUE(notices().empty());
        EXPECT_FALSE(sceneAskedFor("desktop.ccbi", log, *game));
        EXPECT_EQ(runningRoot(), screen);
    }
}

// A locked level is tapped on its lock, as it has no button, and answers with the refusal sound
// instead of the click. The level named is the one just before the tapped one, 4 for 5, even
// though this player has cleared none.
TEST_F(ChooseMatch, ALockedLevelAnswersWithTheRefusalAndTheLevelToClearFirst) {
    for (const char* language : {"zh", "en"}) {
        PlayerSetup player;
        player.level = 0;
        player.money = 500000;
        open(player, language);
        LogWatch log;
        ASSERT_NE(screen->getLock(5), nullptr);
        EXPECT_EQ(screen->getLock(1), nullptr);
        game->tapNode(screen->getLock(5));
        EXPECT_EQ(effectsPlayed(chooseMatch::kRefusalSound), 1);
        EXPECT_EQ(effectsPlayed("clickButton.ogg"), 0);
        // The refusal leaves no selection behind: 0 is the value before any level is chosen.
        EXPECT_EQ(screen->getSelectedLevel(), 0);
        EXPECT_EQ(tableLevel(), 1);
        ASSERT_EQ(notices().size(), 1u);
        EXPECT_EQ(notices()[0]->bound<stage::Label>("info")->getString(),
                  std::string(language) == "zh" ? "请先通过第4关！" : "Clear level 4 first!");
        EXPECT_FALSE(sceneAskedFor("desktop.ccbi", log, *game));
        // A tap beside the locks is nobody's.
        game->driver().tap({5, 5});
        // Still 1, counted since open: the tap in the corner added no second refusal.
        EXPECT_EQ(effectsPlayed(chooseMatch::kRefusalSound), 1);
    }
}

TEST_F(ChooseMatch, EveryLevelNamesItsTableLimitAndDecks) {
    const struct {
        const char* language;
        int level;
        const char* caption;
    } cases[] = {
        {"zh", 1, "上限 $5,000\n2 副牌"},
        {"zh", 8, "上限 $1,000K\n6 副牌"},
        {"en", 1, "Limit $5,000\n2 decks"},
        {"en", 10, "Limit $1,500K\n8 decks"},
    };
    for (const auto& c : cases) {
        PlayerSetup player;
        // Levels 1 to 4 have buttons and 5 to 10 locks, so the cases at 1 look under a button and
        // those at 8 and 10 under a lock.
        player.level = 3;  // buttons and locks both
        open(player, c.language);
        ASSERT_NE(screen->getCaption(c.level), nullptr) << c.level;
        EXPECT_EQ(screen->getCaption(c.level)->getString(), c.caption);
        // Under its level's place.
        const stage::Sprite* place = placeholder(c.level);
        EXPECT_FLOAT_EQ(screen->getCaption(c.level)->getPositionX(), place->getPositionX());
        EXPECT_LT(screen->getCaption(c.level)->getPositionY(), place->getPositionY());
    }
}

// A scene text is a format only when it reads no more than what is given,
// each of its kind; any other text stays as it is.
TEST_F(ChooseMatch, SceneTextsReadingOtherArgumentsStayAsTheyAre) {
    PlayerSetup player;
    player.money = 54000;  // rank 3
    player.days = 15;
    open(player);
    // The level text is given two numbers, rank and days, and the info text two strings. So "%s
    // %d" fails by kind and "%d %d %d" by count, and both stay unchanged. Reading fewer is
    // allowed: "rank %d" gives "rank 3". "%%" is a plain percent sign and uses no argument, so
    // "%%d %d" gives "%d 3".
    const struct {
        const char* levelFormat;
        const char* levelShown;
        const char* infoFormat;
        const char* infoShown;
    } cases[] = {
        {"%s %d", "%s %d", "%d", "%d"},
        {"%d %d %d", "%d %d %d", "%s %s %s", "%s %s %s"},
        {"rank %d", "rank 3", "short %s", "short 74,000"},
        {"%%d %d", "%d 3", "no money", "no money"},
    };
    for (const auto& c : cases) {
        screen->bound<stage::Label>("level_localize")->setString(c.levelFormat);
        screen->bound<stage::Label>("info_localize")->setString(c.infoFormat);
        // showAllInfo takes the labels' present text as the format, so each row must set both
        // labels anew before the call.
        screen->showAllInfo();
        EXPECT_EQ(screen->bound<stage::Label>("level_localize")->getString(), c.levelShown)
            << c.levelFormat;
        EXPECT_EQ(screen->bound<stage::Label>("info_localize")->getString(), c.infoShown)
            << c.infoFormat;
    }
}

TEST_F(ChooseMatch, CloseClicksAndGoesBackToTheMainMenu) {
    open(PlayerSetup{});
    stage::MenuItemSprite* close = nullptr;
    // The level buttons are menu items of the same type, so the close button is told apart by the
    // picture of its normal image.
    for (stage::MenuItemSprite* item : findAll<stage::MenuItemSprite>(screen)) {
        if (stage::pictureNameOf(*item->getNormalImage()) == "btnClose.png") close = item;
    }
    ASSERT_NE(close, nullptr);
    game->tapNode(close);
    EXPECT_EQ(effectsPlayed("clickButton.ogg"), 1);
    // The main menu comes by a scene change, which needs some frames before the running root is
    // the new screen.
    game->frames(40);
    EXPECT_NE(dynamic_cast<CCmainInterface*>(runningRoot()), nullptr);
}

// A broke player waiting for the casino gift sees it counted down, then told of its
// arrival (the shipped data waits 300 s).
TEST_F(ChooseMatch, TheGiftOnItsWayIsCountedDownThenAnnounced) {
    // The clock is fixed before open because the countdown starts there; from then on it moves
    // only by the advances below, and 300 seconds read as 5:00.
    GameClock::set(1'790'000'000);
    PlayerSetup broke;
    broke.money = 40;
    open(broke, "en");  // the screen starts the countdown of the broke player
    const stage::Label* line = screen->bound<stage::Label>("giftCountdown");
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->getString(), "Casino gift $2,000 in 5:00");
    // Moves the clock and then runs a second of frames, as the line changes only when the screen
    // is updated. 300 less 297 leaves 0:03.
    GameClock::advance(297);
    game->frames(kFps);
    EXPECT_EQ(line->getString(), "Casino gift $2,000 in 0:03");
    // Goes through the last three seconds one at a time, so the countdown reaches zero by ordinary
    // steps. Exactly one message must come of it, and the money goes from 40 to 2,040.
    for (int second = 0; second < 3; ++second) {
        GameClock::advance(1);
        game->frames(kFps);
    }
    EXPECT_FALSE(line->isVisible());
    const std::vector<CCinfoShow*> messages = findAll<CCinfoShow>(screen);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]->bound<stage::Label>("info")->getString(),
              "The casino's gift of $2000 has arrived!");
    EXPECT_EQ(screen->bound<stage::Label>("score")->getString(), "2,040");
    // The clock is shared by the whole process, so later tests would otherwise run at the fixed
    // time.
    GameClock::useSystemTime();
}

}  // namespace

namespace {

// The parameters are the language and an index into kDeviceScreens.
class ChooseMatchSceneFile : public ::testing::TestWithParam<std::tuple<const char*, int>> {};

TEST_P(ChooseMatchSceneFile, LoadsAndBindsEverything) {
    const gametest::ScreenSize screen = gametest::kDeviceScreens[std::get<1>(GetParam())];
    GameStage game(screen.width, screen.height, std::get<0>(GetParam()));
    std::set<std::string> needed = {"playerName",
                                    "level_localize",
                                    "levelTitle_localize",
                                    "scoreTitle_localize",
                                    "score",
                                    "info_localize",
                                    "star",
                                    "rank0",
                                    "days0slot1",
                                    "days0slot2",
                                    "matchMenu",
                                    "close"};
    // Adds match1 up to the last level place, so the names required follow kLevelPlaces when it
    // changes.
    for (int level = 1; level <= chooseMatch::kLevelPlaces; ++level)
        needed.insert("match" + std::to_string(level));
    expectBindsEverything<chooseMatch>("chooseMatch.ccbi", needed);
}

// Range leaves out its end, so the indices are 0, 1 and 2, and with two languages this makes six
// runs. A screen added to kDeviceScreens after the third is not covered until the range grows.
INSTANTIATE_TEST_SUITE_P(BothLanguagesThreeScreens, ChooseMatchSceneFile,
                         ::testing::Combine(::testing::Values("zh", "en"), ::testing::Range(0, 3)));

}  // namespace
