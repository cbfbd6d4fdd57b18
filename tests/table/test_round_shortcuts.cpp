// The round's shortcuts on the table, pressed as a player presses them: undo
// the last chip (also by a right click), double every stake or none of them,
// REBET pressed again dealing the bets it put down, and auto-play counting
// its rounds and stopping at a tap, at bets that no longer go down and at
// the end of the match. Every new button (OPEN of the squeeze too) is large
// enough for a finger.
#include <gtest/gtest.h>

#include "TableRun.h"
#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "frame/TouchHelpers.h"
#include "stage/application/Director.h"
#include "stage/audio/AudioEngine.h"
#include "stage/input/SecondaryClick.h"
#include "stage/nodes/MenuItem.h"

using namespace gametest;

namespace {

BaccaratControl& control() {
    return BaccaratControl::shared();
}

int ownChips() {
    return control().getBetJetton(0, -1, -1);
}

int roundsPlayed() {
    return control().getBaccaratDesktop()->roundNo;
}

// Runs until betting has opened again after `rounds` more deals, or gives up.
bool untilRoundsPlayed(TableRun& run, int rounds, float seconds = 200) {
    for (float waited = 0; waited < seconds; waited += 0.5f) {
        if (roundsPlayed() >= rounds && run.desk()->betting().isBettingOpen() &&
            !run.desk()->roundShortcuts().isAutoPlaying())
            return true;
        run.wait(0.5f);
    }
    return false;
}

TEST(TableUndo, TakesBackTheLastChipFirstAndTheRightClickDoesToo) {
    TableRun run("zh", 100000);
    run.open();
    CCdesktop* desk = run.desk();
    run.tapChip(0);
    run.tapArea(BaccaratBanker);
    run.tapChip(1);
    run.tapArea(BaccaratTie);
    run.tapChip(2);
    run.tapArea(BaccaratBanker);
    ASSERT_EQ(ownChips(), 3);
    const stage::RefPtr<stage::Sprite> last = desk->chips().chipsOf(0, BaccaratBanker).back();

    run.press("btnUndo_zh.png");
    EXPECT_EQ(control().getBetJetton(0, BaccaratBanker, 2), 0);
    EXPECT_EQ(control().getBetJetton(0, BaccaratBanker, 0), 1);
    EXPECT_EQ(desk->chips().chipsOf(0, BaccaratBanker).size(), 1u);
    EXPECT_EQ(desk->bound<stage::Label>("bankerSelfBet")->getString(),
              BaccaratControl::longlongToStr(control().getBetJettonScore(0)));

    EXPECT_TRUE(stage::SecondaryClick::click());  // a right click
    EXPECT_EQ(control().getBetJetton(0, BaccaratTie, 1), 0);
    EXPECT_EQ(ownChips(), 1);
    EXPECT_EQ(desk->bound<stage::Label>("tieSelfBet")->getString(), "");

    desk->undoLastChip();
    EXPECT_EQ(ownChips(), 0);
    run.wait(1);
    EXPECT_EQ(last->getParent(), nullptr);  // flown home to the tray and gone
    stage::AudioEngine::shared().clearRecord();
    desk->undoLastChip();
    EXPECT_EQ(effectsPlayed("block.ogg"), 1);
}

TEST(TableUndo, DoesNothingWhileTheCardsAreDealt) {
    TableRun run("zh", 100000);
    run.open();
    run.tapArea(BaccaratPlayer);
    run.press("btnDeal_zh.png");
    run.desk()->undoLastChip();
    EXPECT_EQ(control().getBetJetton(0, BaccaratPlayer, 0), 1);
}

struct Doubling {
    const char* what;
    long long money;
    int chips;  // smallest chips down before doubling: one on the Player pair, the rest on the Tie
    const char* refusal;  // null: accepted
};

TEST(TableDouble, DoublesEveryStakeOrRefusesWithTheLimitsWords) {
    const Doubling cases[] = {
        {"fits", 100000, 3, nullptr},
        {"thirty chips exactly", 100000, 15, nullptr},
        {"beyond thirty chips", 100000, 16, "投注筹码总数不能超过30!"},
        {"the money exactly", 400, 2, nullptr},
        {"beyond the money", 300, 2, "你的余额不足!"},
        {"nothing down", 100000, 0, "没有投注，不能加倍！"},
    };
    for (const Doubling& c : cases) {
        SCOPED_TRACE(c.what);
        TableRun run("zh", c.money);
        run.open();
        CCdesktop* desk = run.desk();
        for (int i = 0; i < c.chips; ++i)
            desk->bet(run.chip(0), run.area(i == 0 ? BaccaratPlayerPair : BaccaratTie), 0);
        const int before = ownChips();
        run.press("btnDouble_zh.png");
        if (c.refusal) {
            EXPECT_EQ(ownChips(), before);
            ASSERT_FALSE(run.messages().empty());
            EXPECT_EQ(run.messages().back(), c.refusal);
        } else {
            EXPECT_EQ(control().getBetJetton(0, BaccaratTie, 0), 2 * (c.chips - 1));
            EXPECT_EQ(control().getBetJetton(0, BaccaratPlayerPair, 0), 2);
        }
    }
}

TEST(TableDouble, AStakeDoubledBeyondTheCeilingIsRefused) {
    TableRun run("zh", 100000000);
    run.open();
    CCdesktop* desk = run.desk();
    const int64_t large = control().getBetJettonScore(2);
    const int half = static_cast<int>(control().getHighestPay() / large / 2) + 1;
    for (int i = 0; i < half; ++i) desk->bet(run.chip(2), run.area(BaccaratTie), 0);
    ASSERT_EQ(ownChips(), half);
    desk->doubleStakes();
    EXPECT_EQ(ownChips(), half);
    EXPECT_EQ(run.messages().back(), "不能超过最高投注限制：$" +
                                         BaccaratControl::longlongToStr(control().getHighestPay()) +
                                         "!");
}

TEST(TableRebet, PressedAgainOnTheBetsItPutDownItDeals) {
    TableRun run("zh", 100000);
    run.open();
    run.tapArea(BaccaratBanker);
    run.tapArea(BaccaratTie);
    run.press("btnDeal_zh.png");
    ASSERT_TRUE(run.untilBettingOpens());
    CCdesktop* desk = run.desk();

    run.press("btnRebet_zh.png");
    EXPECT_EQ(ownChips(), 2);
    EXPECT_TRUE(desk->betting().isBettingOpen());
    // A chip more: REBET puts the last round's bets back instead of dealing.
    run.tapArea(BaccaratTie);
    run.press("btnRebet_zh.png");
    EXPECT_EQ(control().getBetJetton(0, BaccaratTie, -1), 1);
    EXPECT_TRUE(desk->betting().isBettingOpen());
    run.press("btnRebet_zh.png");
    EXPECT_FALSE(desk->betting().isBettingOpen());
    EXPECT_EQ(roundsPlayed(), 2);
}

TEST(TableAutoPlay, PlaysItsRoundsWithTheSameBetsCountingThem) {
    TableRun run("zh", 1000000);
    run.open();
    CCdesktop* desk = run.desk();
    run.tapArea(BaccaratBanker);
    run.tapArea(BaccaratBankerPair);
    run.press("btnAuto_zh.png");
    EXPECT_TRUE(desk->bound<stage::Node>("autoChoices")->isVisible());
    EXPECT_FALSE(desk->bound<stage::Node>("roundBar")->isVisible());
    run.press("btnAuto5.png");
    EXPECT_FALSE(desk->bound<stage::Node>("autoChoices")->isVisible());
    EXPECT_FALSE(desk->bound<stage::Node>("roundBar")->isVisible());
    stage::Label* counter = desk->bound<stage::Label>("autoCounter");
    EXPECT_TRUE(counter->isVisible());
    EXPECT_EQ(counter->getString(), "自动 1/5");
    EXPECT_EQ(roundsPlayed(), 1);
    ASSERT_TRUE(untilRoundsPlayed(run, 5));
    EXPECT_EQ(roundsPlayed(), 5);
    EXPECT_FALSE(counter->isVisible());
    EXPECT_EQ(control().getPrevBetJetton(0, BaccaratBanker, 0), 1);
    EXPECT_EQ(control().getPrevBetJetton(0, BaccaratBankerPair, 0), 1);
    EXPECT_EQ(control().getPrevBetJetton(0, -1, -1), 2);
}

TEST(TableAutoPlay, AnyTapStopsIt) {
    TableRun run("zh", 1000000);
    run.open();
    CCdesktop* desk = run.desk();
    run.tapArea(BaccaratPlayer);
    desk->startAutoPlay(10);
    run.wait(1);
    // A tap on the bare felt, where nothing takes it.
    run.game().driver().tap({5, 160});
    EXPECT_FALSE(desk->roundShortcuts().isAutoPlaying());
    EXPECT_FALSE(desk->bound<stage::Label>("autoCounter")->isVisible());
    run.wait(20);
    EXPECT_EQ(roundsPlayed(), 1);
}

TEST(TableAutoPlay, StopsWhenTheBetsNoLongerGoDownOrTheMatchEnds) {
    struct Case {
        const char* what;
        long long money;  // in smallest chips
        int chips;        // smallest chips on the Tie
    };
    // The seeded shoe's first rounds are no tie: each stake is lost.
    const Case cases[] = {{"money for one round", 3, 2}, {"broke after one round", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TableRun probe("zh", 100000);
        const long long small = control().getBetJettonScore(0);
        TableRun run("zh", c.money * small);
        run.open();
        for (int i = 0; i < c.chips; ++i) run.tapArea(BaccaratTie);
        run.desk()->startAutoPlay(25);
        ASSERT_TRUE(untilRoundsPlayed(run, 1, 30));
        run.wait(5);
        EXPECT_FALSE(run.desk()->roundShortcuts().isAutoPlaying());
        EXPECT_EQ(roundsPlayed(), 1);
    }
}

// Every new control is at least 40 device pixels each way on the smallest screen.
TEST(TableShortcuts, EveryButtonFitsAFingerAtTheSmallestScreen) {
    for (const char* language : {"zh", "en"}) {
        TableRun run(480, 320, language, 100000);
        run.open();
        CCdesktop* desk = run.desk();
        desk->bound<stage::Node>("autoChoices")->setVisible(true);
        const float pixelsPerPoint = 480 / stage::Director::shared().getWinSize().width;
        int buttons = 0;
        for (const char* menu : {"roundBar", "autoChoices"}) {
            for (stage::MenuItemSprite* item :
                 findAll<stage::MenuItemSprite>(desk->bound<stage::Node>(menu))) {
                const stage::Rect box = getTrueArea(item);
                EXPECT_GE(box.size.width * pixelsPerPoint, 40) << language << " " << menu;
                EXPECT_GE(box.size.height * pixelsPerPoint, 40) << language << " " << menu;
                ++buttons;
            }
        }
        EXPECT_EQ(buttons, 7);
        const stage::Rect open = getTrueArea(desk->bound<stage::Node>("openButton"));
        EXPECT_GE(open.size.width * pixelsPerPoint, 40) << language << " OPEN";
        EXPECT_GE(open.size.height * pixelsPerPoint, 40) << language << " OPEN";
    }
}

}  // namespace
