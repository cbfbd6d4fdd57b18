// Betting on the table: the opening, chip selection, the four limits and
// their messages, the first touch that clears the table and starts the
// computer players, their chips arriving after their delays, holding a finger
// on an area, and clearing and repeating bets.
#include <gtest/gtest.h>

#include "ConfigPatch.h"
#include "TableRun.h"
#include "baccarat/TBaccaratAI.h"
#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "frame/TouchHelpers.h"
#include "stage/application/Director.h"
#include "stage/audio/AudioEngine.h"
#include "widgets/CCinfoShow.h"

using namespace gametest;

namespace {

BaccaratControl& control() {
    return BaccaratControl::shared();
}

int ownChips() {
    return control().getBetJetton(0, -1, -1);
}

// The computer seats the table shows.
constexpr int kShownSeats = 5;

// Computer chips planned for the round, over the seats shown.
int plannedComputerChips() {
    int planned = 0;
    for (int seat = 1; seat < kShownSeats; ++seat) {
        if (TBaccaratAI* ai = control().readUserInfo(seat).ai) planned += ai->getBetNum();
    }
    return planned;
}

int computerChipsOnTable(const CCdesktop& desk) {
    int chips = 0;
    for (int seat = 1; seat < kBaccaratSeatNum; ++seat) {
        for (int area = 0; area < kBaccaratAreaNum; ++area)
            chips += static_cast<int>(desk.chips().chipsOf(seat, area).size());
    }
    return chips;
}

int computerChipsBooked() {
    int chips = 0;
    for (int seat = 1; seat < kShownSeats; ++seat) chips += control().getBetJetton(seat, -1, -1);
    return chips;
}

TEST(TableOpening, WelcomesOpensBettingAndShowsTheMatch) {
    TableRun run("en", 100000, 2);
    CCdesktop* desk = run.desk();
    ASSERT_NE(desk, nullptr);
    EXPECT_FALSE(desk->betting().isBettingOpen());
    // Before the welcome a tap on an area lights it but bets nothing.
    run.tapArea(BaccaratTie);
    EXPECT_EQ(run.area(BaccaratTie)->getOpacity(), 128);
    EXPECT_EQ(ownChips(), 0);
    run.open();
    EXPECT_EQ(desk->betting().selectedChip(), run.chip(0));
    const std::vector<std::string> shown = run.messages();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(),
              "Welcome to level 2!\nWin money to clear the level: one star\nBeat every opponent: "
              "two stars\n"
              "Win 4 times the table limit: three stars");
    EXPECT_EQ(desk->bound<stage::Label>("matchNumTitle_localize")->getString(), "Level 2");
    EXPECT_EQ(desk->bound<stage::Label>("roundNum")->getString(), "0");
    EXPECT_EQ(desk->bound<stage::Label>("leftCards")->getString(),
              std::to_string(control().getBaccaratDesktop()->shoe.remain));
    EXPECT_EQ(desk->bound<stage::Label>("highestPay")->getString(),
              BaccaratControl::longlongToStr(control().getHighestPay()));
    EXPECT_EQ(desk->bound<stage::Label>("player0Name")->getString(), "tester");
    EXPECT_EQ(desk->bound<stage::Label>("player0Score")->getString(), "$100,000");
    EXPECT_EQ(desk->bound<stage::Label>("player1Name")->getString(),
              control().readUserInfo(1).userName);
}

// The level's caption is its scene text filled with the level: a text that
// reads anything else (a file's "%s" would read the level as a pointer) is
// shown as it is.
TEST(TableOpening, TheLevelCaptionIsAFormatOnlyWhenItReadsTheLevel) {
    TableRun run("en", 100000, 2);
    CCdesktop* desk = run.desk();
    stage::Label* caption = desk->bound<stage::Label>("matchNumTitle_localize");
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Match %d", "Match 2"}, {"%%d %d", "%d 2"}, {"no level", "no level"}, {"%s", "%s"},
        {"%d %d", "%d %d"},      {"%n%d", "%n%d"},   {"%lld", "%lld"},         {"%*d", "%*d"},
    };
    for (const auto& c : cases) {
        caption->setString(c.text);
        desk->showMatchInfo();
        EXPECT_EQ(caption->getString(), c.shown) << c.text;
    }
}

// The balance is the plate's large figure; one too wide for the plate is
// shown smaller inside it, a short one at its own size.
TEST(TableOpening, ABalanceTooWideForItsPlateIsShownSmaller) {
    for (long long money : {5000LL, 123456789012LL}) {
        TableRun run("en", money);
        stage::Label* balance = run.desk()->bound<stage::Label>("player0Score");
        stage::Node* plate = balance->getParent();
        ASSERT_NE(plate, nullptr);
        EXPECT_LE(balance->getBoundingBox().size.width, plate->getContentSize().width) << money;
        EXPECT_EQ(balance->getScale() < 1, money > 1000000) << money;
    }
}

// The welcome stays 5 s: it must hide no bet area, and a refusal meanwhile
// takes its place instead of printing over it.
TEST(TableOpening, TheWelcomeHidesNoBetAreaAndARefusalReplacesIt) {
    TableRun run("zh", 100000);
    run.open();
    std::vector<CCinfoShow*> panels =
        findAll<CCinfoShow>(stage::Director::shared().getRunningScene());
    ASSERT_EQ(panels.size(), 1u);
    const stage::Rect panel = getTrueArea(panels[0]->bound<stage::Label>("info")->getParent());
    for (int area = 0; area < kBaccaratAreaNum; ++area) {
        const stage::Rect bet = getTrueArea(run.area(area));
        const bool overlap = panel.getMinX() < bet.getMaxX() && bet.getMinX() < panel.getMaxX() &&
                             panel.getMinY() < bet.getMaxY() && bet.getMinY() < panel.getMaxY();
        EXPECT_FALSE(overlap) << "area " << area;
    }
    run.press("btnDeal_zh.png");
    EXPECT_EQ(run.messages(), (std::vector<std::string>{"没有投注，不能开始！"}));
    // A deal clears the messages off the cards it lays out.
    run.tapArea(BaccaratPlayer);
    run.press("btnDeal_zh.png");
    EXPECT_TRUE(run.messages().empty());
}

// The table's messages, at every screen size: the welcome, a deal refused
// for want of a bet and a chip refused for want of money lie over the cards
// and leave every bet area and the DEAL button in sight.
TEST(TableMessages, CoverNoBetAreaNorTheDealButtonAtAnySize) {
    const int sizes[][2] = {{480, 320}, {800, 480}, {1136, 640}};
    for (const auto& size : sizes) {
        TableRun run(size[0], size[1], "en", 150);
        run.open();
        std::vector<stage::Node*> kept = {run.button("btnDeal_zh.png")};
        for (int area = 0; area < kBaccaratAreaNum; ++area) kept.push_back(run.area(area));
        auto expectClear = [&](const char* what) {
            const std::vector<CCinfoShow*> panels =
                findAll<CCinfoShow>(stage::Director::shared().getRunningScene());
            ASSERT_EQ(panels.size(), 1u) << what;
            const stage::Rect panel =
                getTrueArea(panels[0]->bound<stage::Label>("info")->getParent());
            for (stage::Node* node : kept) {
                const stage::Rect box = getTrueArea(node);
                EXPECT_FALSE(panel.getMinX() < box.getMaxX() && box.getMinX() < panel.getMaxX() &&
                             panel.getMinY() < box.getMaxY() && box.getMinY() < panel.getMaxY())
                    << what << " at " << size[0] << "x" << size[1];
            }
        };
        expectClear("the welcome");
        run.press("btnDeal_zh.png");
        expectClear("no bet");
        run.tapChip(2);
        run.tapArea(BaccaratTie);
        expectClear("not enough money");
    }
}

// A chip tapped while the opening runs must not cut it short: betting opens
// on the opening's last keyframe, and the welcome selects the smallest chip.
TEST(TableOpening, AChipTappedDuringTheOpeningLeavesTheTablePlayable) {
    TableRun run("zh", 100000);
    CCdesktop* desk = run.desk();
    ASSERT_NE(desk, nullptr);
    run.wait(0.5f);
    run.tapChip(2);
    run.open();
    ASSERT_TRUE(desk->betting().isBettingOpen());
    EXPECT_EQ(desk->betting().selectedChip(), run.chip(0));
    run.tapArea(BaccaratPlayer);
    run.press("btnDeal_zh.png");
    EXPECT_EQ(control().getBaccaratDesktop()->roundNo, 1);
    EXPECT_TRUE(run.untilBettingOpens());
}

// A chip value out of the range of its type reads as absent, on the table as in the match.
TEST(TableOpening, AChipValueOutOfRangeReadsAsAbsent) {
    const ConfigPatch chip({"baseScore", 1, "jetton3"}, 1e30);
    TableRun run("zh", 100000);
    ASSERT_NE(run.desk(), nullptr);
    run.open();
    EXPECT_TRUE(run.desk()->betting().isBettingOpen());
    EXPECT_EQ(control().getBetJettonScore(2), 0);
}

TEST(TableChips, ATouchOnAChipSelectsItEvenWhileBettingIsClosed) {
    TableRun run("zh", 100000);
    stage::AudioEngine::shared().clearRecord();
    run.tapChip(2);
    EXPECT_EQ(run.desk()->betting().selectedChip(), run.chip(2));
    EXPECT_EQ(effectsPlayed("selectJetton.ogg"), 1);
    EXPECT_EQ(ownChips(), 0);
}

// One refusal: the player's purse, level, the chips placed before, and the
// chip and area of the refused bet.
struct Limit {
    const char* what;
    long long money;
    int level;
    std::vector<std::pair<int, int>> before;  // chip kind, area
    int kind, area;
    const char* message;
};

TEST(TableLimits, EachRefusalPlaysTheBlockAndSaysWhy) {
    const int level = 1;
    int64_t small = 0, large = 0, ceiling = 0;
    {
        TableRun probe("zh", 1000000, level);
        small = control().getBetJettonScore(0);
        large = control().getBetJettonScore(2);
        ceiling = control().getHighestPay();
    }
    ASSERT_EQ(ceiling % large, 0);
    const int underCeiling = static_cast<int>(ceiling / large);
    std::vector<std::pair<int, int>> thirty(30, {0, BaccaratTie});
    std::vector<std::pair<int, int>> toCeiling(static_cast<size_t>(underCeiling), {2, BaccaratTie});
    const Limit limits[] = {
        {"31st chip", 1000000, level, thirty, 0, BaccaratTie, "投注筹码总数不能超过30!"},
        {"ceiling", 100000000, level, toCeiling, 2, BaccaratTie, nullptr},
        {"money",
         small * 2,
         level,
         {{0, BaccaratTie}, {0, BaccaratTie}},
         0,
         BaccaratTie,
         "你的余额不足!"},
        {"banker after player",
         1000000,
         level,
         {{0, BaccaratPlayer}},
         0,
         BaccaratBanker,
         "不能同时下注庄家和闲家！"},
        {"player after banker",
         1000000,
         level,
         {{0, BaccaratBanker}},
         0,
         BaccaratPlayer,
         "不能同时下注庄家和闲家！"},
    };
    const std::string ceilingText =
        "不能超过最高投注限制：$" + BaccaratControl::longlongToStr(ceiling) + "!";
    // The chips placed before each refusal are all accepted: the 30th chip, a
    // stake exactly at the ceiling, a purse exactly spent.
    for (const Limit& limit : limits) {
        SCOPED_TRACE(limit.what);
        TableRun run("zh", limit.money, limit.level);
        run.open();
        CCdesktop* desk = run.desk();
        for (const auto& [kind, area] : limit.before) desk->bet(run.chip(kind), run.area(area), 0);
        const int placed = ownChips();
        ASSERT_EQ(placed, static_cast<int>(limit.before.size()));
        stage::AudioEngine::shared().clearRecord();
        desk->bet(run.chip(limit.kind), run.area(limit.area), 0);
        EXPECT_EQ(ownChips(), placed);
        EXPECT_EQ(effectsPlayed("block.ogg"), 1);
        EXPECT_EQ(run.messages().back(), limit.message ? limit.message : ceilingText);
    }
}

TEST(TableBetting, TheFirstTouchClearsTheTableAndStartsTheComputerPlayers) {
    TableRun run("zh", 100000);
    run.open();
    CCdesktop* desk = run.desk();
    EXPECT_FALSE(desk->betting().isRoundPrepared());
    run.tapArea(BaccaratPlayer);
    EXPECT_TRUE(desk->betting().isRoundPrepared());
    EXPECT_EQ(ownChips(), 1);
    EXPECT_EQ(desk->chips().chipsOf(0, BaccaratPlayer).size(), 1u);
    EXPECT_EQ(desk->bound<stage::Label>("playerSelfBet")->getString(),
              BaccaratControl::longlongToStr(control().getBetJettonScore(0)));
    const int planned = plannedComputerChips();
    ASSERT_GT(planned, 0);
    EXPECT_EQ(computerChipsOnTable(*desk), planned);
    EXPECT_EQ(computerChipsBooked(), 0);  // each is booked when it sets off
    float latest = 0;
    for (int seat = 1; seat < kBaccaratSeatNum; ++seat) {
        TBaccaratAI* ai = control().readUserInfo(seat).ai;
        for (int j = 0; ai && j < ai->getBetNum(); ++j)
            latest = std::max(latest, ai->getBet(j).delay);
    }
    run.wait(latest + 0.1f);
    EXPECT_EQ(computerChipsBooked(), planned);
    EXPECT_EQ(desk->bound<stage::Label>("playerBet")->getString(),
              BaccaratControl::longlongToStr(control().getBetScore(-1, BaccaratPlayer)));
}

TEST(TableBetting, AFirstBetRefusedStillPreparesTheTable) {
    TableRun run("zh", 300);
    run.open();
    CCdesktop* desk = run.desk();
    desk->bet(run.chip(2), run.area(BaccaratPlayer),
              0);  // 500 with 300 in the purse
    EXPECT_EQ(ownChips(), 0);
    EXPECT_EQ(run.messages().back(), "你的余额不足!");
    EXPECT_TRUE(desk->betting().isRoundPrepared());
    EXPECT_EQ(computerChipsOnTable(*desk), plannedComputerChips());
}

TEST(TableBetting, HoldingAFingerPlacesAChipEveryQuarterSecondAfterOne) {
    TableRun run("zh", 100000);
    run.open();
    const stage::Rect area = getTrueArea(run.area(BaccaratTie));
    const stage::Vec2 middle(area.getMidX(), area.getMidY());
    run.game().driver().touchDown(middle);
    run.wait(2.1f);
    EXPECT_EQ(ownChips(), 5);  // at 1.0, 1.25, 1.5, 1.75 and 2.0 s
    run.game().driver().touchUp(middle);
    EXPECT_EQ(ownChips(), 6);
    run.wait(1.0f);
    EXPECT_EQ(ownChips(), 6);
}

TEST(TableBetting, ClearTakesBackOwnChipsAndRebetRepeatsTheLastRound) {
    TableRun run("zh", 100000);
    run.open();
    CCdesktop* desk = run.desk();
    run.tapArea(BaccaratBanker);
    run.tapArea(BaccaratBanker);
    run.tapChip(1);
    run.tapArea(BaccaratTie);
    run.wait(3);
    const int computers = computerChipsBooked();
    run.press("btnClear_zh.png");
    EXPECT_EQ(ownChips(), 0);
    EXPECT_TRUE(desk->chips().chipsOf(0, BaccaratBanker).empty());
    EXPECT_EQ(computerChipsBooked(), computers);
    EXPECT_EQ(desk->bound<stage::Label>("bankerSelfBet")->getString(), "");

    // Nothing to repeat before a round.
    run.press("btnRebet_zh.png");
    EXPECT_EQ(ownChips(), 0);

    run.tapChip(0);
    run.tapArea(BaccaratBanker);
    run.tapArea(BaccaratBanker);
    run.tapChip(1);
    run.tapArea(BaccaratTie);
    run.press("btnDeal_zh.png");
    ASSERT_TRUE(run.untilBettingOpens());
    run.press("btnRebet_zh.png");
    EXPECT_TRUE(desk->betting().isRoundPrepared());
    EXPECT_EQ(control().getBetJetton(0, BaccaratBanker, 0), 2);
    EXPECT_EQ(control().getBetJetton(0, BaccaratTie, 1), 1);
    EXPECT_EQ(ownChips(), 3);
}

}  // namespace
