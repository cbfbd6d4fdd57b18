// The squeeze at the table: with "Squeeze my cards" on, the two first cards
// of the side holding the player's stake wait face down while the other side
// is revealed; a drag that stops short lets a card fall back, one past half
// way turns it, a double tap turns one, a third card of that side waits the
// same way and 15 s turn it by itself; OPEN turns them at once. Nothing
// waits with the squeeze off, without a stake on Player or Banker, or in
// auto-play.
#include <gtest/gtest.h>

#include "TableRun.h"
#include "control/BaccaratControl.h"
#include "frame/TouchHelpers.h"

using namespace gametest;

namespace {

// Seed 5's first round with a chip on the Player deals three cards to each side.
constexpr long kThreeAndThree = 5;

struct SqueezedRound {
    explicit SqueezedRound(bool squeeze, int area = BaccaratPlayer)
        : run("zh", 100000, 1, kThreeAndThree) {
        BaccaratControl::shared().setSqueezeOn(squeeze);
        run.open();
        run.tapArea(area);
    }
    stage::Sprite* card(int side, int index) {
        return run.desk()->bound<CCdealCards>("dealPoker")->getCard(side, index);
    }
    const CardSqueeze& squeeze() { return run.desk()->squeeze(); }
    // Drags across `card` from its left edge by `share` of its width, then lets go.
    void drag(stage::Sprite* card, float share) {
        const stage::Rect box = getTrueArea(card);
        const stage::Vec2 from{box.getMinX() + 2, box.getMidY()};
        stage::Driver& driver = run.game().driver();
        driver.touchDown(from);
        for (int step = 1; step <= 6; ++step) {
            driver.touchMove(from +
                             stage::Vec2{box.size.width * share * static_cast<float>(step) / 6, 0});
            run.game().frames(1);
        }
        driver.touchUp(from + stage::Vec2{box.size.width * share, 0});
    }
    void doubleTap(stage::Sprite* card) {
        run.tap(card);
        run.game().frames(6);
        run.tap(card);
    }
    TableRun run;
};

TEST(TableSqueeze, TheStakedSideWaitsAndIsPeeledByHand) {
    SqueezedRound round(true);
    round.run.press("btnDeal_zh.png");
    round.run.wait(3);
    const CardSqueeze& squeeze = round.squeeze();
    ASSERT_TRUE(squeeze.isWaiting());
    EXPECT_TRUE(round.run.desk()->revealSequence().isWaiting());
    EXPECT_GE(squeeze.peelOf(round.card(0, 0)), 0);
    EXPECT_GE(squeeze.peelOf(round.card(0, 1)), 0);
    EXPECT_EQ(squeeze.peelOf(round.card(1, 0)), -1);
    EXPECT_TRUE(round.run.desk()->bound<stage::Node>("openButton")->isVisible());
    // The Banker's cards lie face up, its total shown; no banner yet.
    EXPECT_FALSE(round.card(1, 1)->getChildren().front()->isVisible());
    EXPECT_FALSE(round.run.desk()->bound<stage::Node>("winnerBanner")->isVisible());

    round.drag(round.card(0, 0), 0.5f);
    round.run.wait(0.5f);
    EXPECT_FLOAT_EQ(squeeze.peelOf(round.card(0, 0)), 0) << "fell back";
    round.drag(round.card(0, 0), 1.4f);
    round.run.wait(0.5f);
    EXPECT_EQ(squeeze.peelOf(round.card(0, 0)), -1) << "turned over";
    EXPECT_TRUE(squeeze.isWaiting()) << "the second card still waits";
    round.doubleTap(round.card(0, 1));
    round.run.wait(1.5f);

    // The Player's third card arrives and waits the same way, until 15 s have gone.
    ASSERT_TRUE(squeeze.isWaiting());
    EXPECT_GE(squeeze.peelOf(round.card(0, 2)), 0);
    EXPECT_TRUE(round.card(0, 0)->isVisible());
    round.run.wait(CardSqueeze::kTimeoutSeconds - 1);
    EXPECT_TRUE(squeeze.isWaiting());
    round.run.wait(1.5f);
    EXPECT_FALSE(squeeze.isWaiting());
    EXPECT_TRUE(round.run.untilBettingOpens());
    EXPECT_FALSE(round.run.desk()->bound<stage::Node>("openButton")->isVisible());
}

TEST(TableSqueeze, OpenTurnsTheWaitingCardsAtOnce) {
    SqueezedRound round(true);
    round.run.press("btnDeal_zh.png");
    round.run.wait(3);
    ASSERT_TRUE(round.squeeze().isWaiting());
    round.run.press("btnOpen_zh.png");
    round.run.wait(1.5f);
    ASSERT_TRUE(round.squeeze().isWaiting()) << "the third card";
    round.run.desk()->openWaitingCards();
    EXPECT_TRUE(round.run.untilBettingOpens(10));
}

TEST(TableSqueeze, NothingWaitsOffWithoutAStakeOnASideOrInAutoPlay) {
    struct Case {
        const char* what;
        bool squeeze;
        int area;
        bool autoPlay;
    };
    const Case cases[] = {{"squeeze off", false, BaccaratPlayer, false},
                          {"a stake on the Tie only", true, BaccaratTie, false},
                          {"auto-play", true, BaccaratPlayer, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SqueezedRound round(c.squeeze, c.area);
        if (c.autoPlay) {
            round.run.desk()->startAutoPlay(5);
        } else {
            round.run.press("btnDeal_zh.png");
        }
        for (int i = 0; i < 8; ++i) {
            round.run.wait(0.5f);
            EXPECT_FALSE(round.squeeze().isWaiting());
        }
        round.run.desk()->stopAutoPlay();
    }
}

}  // namespace
