// The squeeze on its own, with card sprites of the game's card sheet: a drag
// that stops short lets the card fall back, one past half way turns it, a
// double tap and OPEN turn at once, 15 s turn every card left, and the hold's
// call-back runs once when the last card has turned. The peel follows the
// finger from the corner or edge where the drag began.
#include <gtest/gtest.h>

#include "GameStage.h"
#include "stage/application/Director.h"
#include "stage/nodes/Scene.h"
#include "table/CardSqueeze.h"
#include "widgets/CCPokerSprite.h"

using namespace gametest;

namespace {

class Squeeze : public ::testing::Test {
protected:
    Squeeze() : game(480, 320, "en"), scene(stage::Scene::create()) {
        stage::Director::shared().runWithScene(scene);
        squeeze = CardSqueeze::create(-127);
        scene->addChild(squeeze);
        button = stage::Node::create();
        squeeze->setOpenButton(button);
        // Two cards 96 x 132 points, side by side.
        left = card(pokerCard(pokerSuit0, 9, 9, 1), 160);
        right = card(pokerCard(pokerSuit2, 5, 5, 1), 320);
        game.frames(1);
    }

    stage::Sprite* card(TPokerCard face, float x) {
        return CCPokerSprite::spriteWithPoker(face, {2, 2}, {x, 160}, {0.5f, 0.5f}, scene).get();
    }

    void holdBoth() {
        squeeze->hold({left, right}, [this] { ++openings; });
    }

    // Drags from `from` by `by` in small steps, then lets go.
    void drag(stage::Vec2 from, stage::Vec2 by) {
        stage::Driver& driver = game.driver();
        driver.touchDown(from);
        for (int step = 1; step <= 8; ++step) {
            driver.touchMove(from + by * (static_cast<float>(step) / 8));
            game.frames(1);
        }
        driver.touchUp(from + by);
    }

    void wait(float seconds) { game.driver().stepSeconds(seconds); }

    GameStage game;
    stage::RefPtr<stage::Scene> scene;
    stage::RefPtr<CardSqueeze> squeeze;
    stage::RefPtr<stage::Node> button;
    stage::Sprite* left = nullptr;
    stage::Sprite* right = nullptr;
    int openings = 0;
};

TEST_F(Squeeze, HeldCardsHideUnderPeelsAndTheOpenButtonShows) {
    EXPECT_FALSE(button->isVisible());
    holdBoth();
    EXPECT_TRUE(squeeze->isWaiting());
    EXPECT_FALSE(left->isVisible());
    EXPECT_FLOAT_EQ(squeeze->peelOf(left), 0);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(squeeze->peelOf(nullptr), -1);
}

TEST_F(Squeeze, ADragThatStopsShortFallsBackAndOnePastHalfTurns) {
    holdBoth();
    // From the lower right corner of the left card (112..208 x 94..226) up and in.
    const stage::Vec2 corner{204, 98};
    game.driver().touchDown(corner);
    game.driver().touchMove(corner + stage::Vec2{-40, 40});
    const float following = squeeze->peelOf(left);
    EXPECT_GT(following, 0.05f);
    EXPECT_LT(following, 0.5f);
    game.driver().touchMove(corner + stage::Vec2{-60, 60});
    EXPECT_GT(squeeze->peelOf(left), following) << "the fold follows the finger";
    game.driver().touchUp(corner + stage::Vec2{-60, 60});
    wait(CardSqueeze::kFallBackSeconds + 0.1f);
    EXPECT_FLOAT_EQ(squeeze->peelOf(left), 0);
    EXPECT_FALSE(left->isVisible());
    EXPECT_EQ(openings, 0);

    // From the left edge across more than half the card.
    drag({114, 160}, {130, 0});
    wait(CardSqueeze::kTurnSeconds + 0.1f);
    EXPECT_EQ(squeeze->peelOf(left), -1);
    EXPECT_TRUE(left->isVisible());
    EXPECT_EQ(openings, 0) << "the right card still waits";
    EXPECT_TRUE(button->isVisible());

    // The top edge of the right card, dragged down past half.
    drag({320, 224}, {0, -150});
    wait(CardSqueeze::kTurnSeconds + 0.1f);
    EXPECT_FALSE(squeeze->isWaiting());
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(button->isVisible());
}

TEST_F(Squeeze, ADoubleTapTurnsACardAndOneTapDoesNot) {
    holdBoth();
    game.driver().tap({160, 160});
    wait(0.5f);
    EXPECT_EQ(squeeze->peelOf(left), 0);
    game.driver().tap({160, 160});
    game.frames(5);
    game.driver().tap({160, 160});
    wait(CardSqueeze::kTurnSeconds + 0.1f);
    EXPECT_EQ(squeeze->peelOf(left), -1);
    EXPECT_GE(squeeze->peelOf(right), 0);
}

TEST_F(Squeeze, OpenTurnsEveryCardAtOnceAndTheCallBackRunsOnce) {
    holdBoth();
    squeeze->openAll();
    wait(CardSqueeze::kTurnSeconds + 0.1f);
    EXPECT_FALSE(squeeze->isWaiting());
    EXPECT_TRUE(left->isVisible() && right->isVisible());
    squeeze->openAll();
    wait(0.5f);
    EXPECT_EQ(openings, 1);
}

TEST_F(Squeeze, AfterFifteenSecondsTheCardsTurnByThemselves) {
    holdBoth();
    wait(CardSqueeze::kTimeoutSeconds - 0.5f);
    EXPECT_TRUE(squeeze->isWaiting());
    EXPECT_EQ(openings, 0);
    wait(0.5f + CardSqueeze::kTurnSeconds + 0.1f);
    EXPECT_FALSE(squeeze->isWaiting());
    EXPECT_EQ(openings, 1);
}

TEST_F(Squeeze, TheNextHoldCanBeginFromTheCallBack) {
    // A third card waits once the first two have turned.
    stage::Sprite* third = card(pokerCard(pokerSuit1, 3, 3, 1), 240);
    squeeze->hold({left}, [&] { squeeze->hold({third}, [&] { ++openings; }); });
    squeeze->openAll();
    wait(CardSqueeze::kTurnSeconds + 0.1f);
    EXPECT_GE(squeeze->peelOf(third), 0);
    EXPECT_TRUE(button->isVisible());
    squeeze->openAll();
    wait(CardSqueeze::kTurnSeconds + 0.1f);
    EXPECT_EQ(openings, 1);
    // A hold of nothing opens at once.
    squeeze->hold({}, [&] { ++openings; });
    EXPECT_EQ(openings, 2);
}

}  // namespace
