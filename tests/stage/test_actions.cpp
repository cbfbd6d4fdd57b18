// Actions over fixed steps of 1/60 s: when moves land, how sequences, spawns
// and repeats divide time, that call-backs happen once per pass, and that
// stopping and removing nodes from inside call-backs is safe.
#include <vector>

#include "StageFixture.h"
#include "stage/actions/CompositeActions.h"
#include "stage/actions/InstantActions.h"
#include "stage/actions/IntervalActions.h"
#include "stage/nodes/Node.h"

namespace stage::testing {
namespace {

// Checks action timing by stepping the driver a counted number of frames and reading the node's
// state between steps. At 60 steps a second a duration becomes a frame count, 0.1 s being 6
// frames, and the tests look just before and exactly on the frame where something should end.
// Nodes are added to the fixture's running scene, since actions on a node outside it do not
// advance. Call-backs count into locals captured by reference, so an action must not outlive the
// test body or loop pass that owns its counter.
class ActionsTest : public StageTest {
protected:
    RefPtr<Node> addNode() {
        RefPtr<Node> node = Node::create();
        scene->addChild(node);
        return node;
    }
};

TEST_F(ActionsTest, MoveOfPointFourSecondsLandsAfterTwentyFourFrames) {
    RefPtr<Node> node = addNode();
    node->runAction(MoveTo::create(0.4f, {100, 50}));
    // 0.4 s is 24 frames, so 12 frames are half the way, x = 50. After 23 frames x is about 95.8,
    // and the 24th lands on the target exactly, which is why the last comparison has no tolerance.
    driver->stepFrames(12);
    EXPECT_NEAR(node->getPositionX(), 50, 0.01);
    driver->stepFrames(11);
    EXPECT_LT(node->getPositionX(), 100);
    driver->stepFrames(1);
    EXPECT_EQ(node->getPosition(), Vec2(100, 50));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, MoveByAddsToWhereTheNodeIsWhenItStarts) {
    RefPtr<Node> node = addNode();
    node->setPosition(10, 10);
    node->runAction(
        Sequence::create({MoveBy::create(0.1f, {5, 0}), MoveBy::create(0.1f, {5, -10})}));
    // Two moves of 6 frames each. The second starts from where the first ended: x = 10 + 5 + 5 =
    // 20, y = 10 + 0 - 10 = 0.
    driver->stepFrames(12);
    EXPECT_EQ(node->getPosition(), Vec2(20, 0));
}

TEST_F(ActionsTest, SequenceRunsItsPartsInTurnAndCallsBackOnceAtItsPlace) {
    RefPtr<Node> node = addNode();
    std::vector<int> calledAtFrame;
    int frame = 0;
    node->runAction(Sequence::create({DelayTime::create(0.3f),
                                      CallFunc::create([&] { calledAtFrame.push_back(frame); }),
                                      MoveTo::create(0.2f, {60, 0})}));
    // `frame` is declared outside the loop so that the call-back can record the step in progress.
    // The delay ends on frame 18 (0.3 x 60) and the move 12 frames later, on 30; the 10 spare
    // frames would show up a second call.
    for (frame = 1; frame <= 40; ++frame) driver->step();
    EXPECT_EQ(calledAtFrame, std::vector<int>{18});
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
}

TEST_F(ActionsTest, SpawnRunsPartsTogetherAndLastsAsLongAsTheLongest) {
    RefPtr<Node> node = addNode();
    node->setOpacity(0);
    int ended = 0;
    node->runAction(
        Sequence::create({Spawn::create({MoveTo::create(0.4f, {40, 0}), FadeIn::create(0.1f)}),
                          CallFunc::create([&] { ++ended; })}));
    // After 6 frames the 0.1 s fade is complete while the move has done 6 of 24 frames, 40 x 6 /
    // 24 = 10. The call-back must wait for the longer part: not yet at frame 23, called at frame
    // 24.
    driver->stepFrames(6);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_NEAR(node->getPositionX(), 10, 0.01);
    driver->stepFrames(17);
    EXPECT_EQ(ended, 0);
    driver->stepFrames(1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(node->getPositionX(), 40);
}

TEST_F(ActionsTest, RepeatRunsExactlyNPassesWithOneCallBackEach) {
    struct Case {
        unsigned times;
        int framesToRun;
        int expectedCalls;
    };
    // A pass takes 6 frames, so three passes need 18: at 17 frames two calls have been made, at 18
    // three, and at 120 still three. Zero times must never run the inner action.
    for (const Case& c :
         {Case{1, 60, 1}, Case{3, 17, 2}, Case{3, 18, 3}, Case{3, 120, 3}, Case{0, 30, 0}}) {
        RefPtr<Node> node = addNode();
        int calls = 0;
        node->runAction(Repeat::create(
            Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })}),
            c.times));
        driver->stepFrames(c.framesToRun);
        EXPECT_EQ(calls, c.expectedCalls)
            << c.times << " passes after " << c.framesToRun << " frames";
        // `calls` ends with this loop pass, but the scene would keep the node and its action. In
        // the 17-frame case a call is still due, and without the removal it would write to a dead
        // variable during the next case.
        node->removeFromParent();
    }
}

TEST_F(ActionsTest, RepeatOfTintsEndsOnTheLastTint) {
    RefPtr<Node> node = addNode();
    node->runAction(Repeat::create(Sequence::create({TintTo::create(0.25f, {180, 180, 180}),
                                                     TintTo::create(0.25f, {255, 255, 255})}),
                                   4));
    // The first tint lands at frame 15. Four passes of two tints take 4 x 30 = 120 frames, which
    // the next 105 complete, leaving the second tint's white.
    driver->stepFrames(15);
    EXPECT_EQ(node->getColor(), (Color3B{180, 180, 180}));
    driver->stepFrames(105);
    EXPECT_EQ(node->getColor(), Color3B::white());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, ForeverRepeatKeepsGoingUntilStopped) {
    RefPtr<Node> node = addNode();
    int calls = 0;
    // The comparison adds 1 only if the call-back is handed the node that runs the action. Passes
    // last 30 frames, so 2 s give 4 calls.
    node->runAction(RepeatForever::create(Sequence::create(
        {DelayTime::create(0.5f), CallFuncN::create([&](Node* n) { calls += n == node.get(); })})));
    driver->stepSeconds(2.0f);
    EXPECT_EQ(calls, 4);
    node->stopAllActions();
    driver->stepSeconds(2.0f);
    EXPECT_EQ(calls, 4);
}

TEST_F(ActionsTest, FadeInStartsFromZeroAndFadeOutFromFull) {
    RefPtr<Node> in = addNode();
    RefPtr<Node> out = addNode();
    // The 100 must be ignored: halfway through, a fade from full is at about 128, whereas one from
    // 100 would be at 50.
    out->setOpacity(100);
    in->runAction(FadeIn::create(0.2f));
    out->runAction(FadeOut::create(0.2f));
    driver->stepFrames(6);
    EXPECT_NEAR(in->getOpacity(), 128, 1);
    EXPECT_NEAR(out->getOpacity(), 128, 1);
    driver->stepFrames(6);
    EXPECT_EQ(in->getOpacity(), 255);
    EXPECT_EQ(out->getOpacity(), 0);
}

TEST_F(ActionsTest, FadeToAndScaleToStartFromTheCurrentValues) {
    RefPtr<Node> node = addNode();
    node->setOpacity(0);
    node->setScale(0);
    node->runAction(Spawn::create({FadeTo::create(0.3f, 128), ScaleTo::create(0.3f, 1)}));
    // Halfway through 18 frames: 0 to 128 gives 64, and scale 0 to 1 gives 0.5.
    driver->stepFrames(9);
    EXPECT_NEAR(node->getOpacity(), 64, 1);
    EXPECT_NEAR(node->getScaleX(), 0.5, 0.01);
    driver->stepFrames(9);
    EXPECT_EQ(node->getOpacity(), 128);
    EXPECT_EQ(node->getScaleY(), 1);
}

TEST_F(ActionsTest, ActionsWaitWhileTheNodeIsNotInTheRunningScene) {
    RefPtr<Node> node = Node::create();
    node->runAction(MoveTo::create(0.1f, {30, 0}));
    // Longer than the 6-frame move, yet no time is used up: once the node joins the scene, the
    // move still needs its full 6 frames.
    driver->stepFrames(10);
    EXPECT_EQ(node->getPositionX(), 0);
    scene->addChild(node);
    driver->stepFrames(6);
    EXPECT_EQ(node->getPositionX(), 30);
}

TEST_F(ActionsTest, CallBackThatRemovesItsNodeWithCleanUpEndsEverythingSafely) {
    RefPtr<Node> parent = addNode();
    Node* child = nullptr;
    {
        RefPtr<Node> made = Node::create();
        // `made` goes out of scope at once, so the test holds no reference of its own and the
        // call-back may drop the last one while the sequence is still running. The raw pointer
        // must not be used after the frames below.
        child = made.get();
        parent->addChild(made);
    }
    int after = 0;
    child->runAction(Sequence::create({DelayTime::create(0.1f),
                                       CallFuncN::create([](Node* n) { n->removeFromParent(); }),
                                       CallFunc::create([&] { ++after; })}));
    // A second action running at the same time, which the removal must end as well.
    child->runAction(MoveTo::create(1.0f, {100, 0}));
    driver->stepFrames(30);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(after, 0);  // the clean-up stopped the rest of the sequence
}

TEST_F(ActionsTest, StoppingItselfFromACallBackInsideASpawnIsSafe) {
    RefPtr<Node> node = addNode();
    // The call-back comes first, so it stops the spawn before the move beside it has had any
    // effect; the node stays at the origin.
    node->runAction(Spawn::create(
        {CallFuncN::create([](Node* n) { n->stopAllActions(); }), MoveTo::create(1, {9, 9})}));
    driver->stepFrames(10);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, ShowAndHideAndTaggedStop) {
    RefPtr<Node> node = addNode();
    node->runAction(Sequence::create({Hide::create(), DelayTime::create(0.1f), Show::create()}));
    driver->step();
    EXPECT_FALSE(node->isVisible());
    driver->stepFrames(6);
    EXPECT_TRUE(node->isVisible());

    // The returned pointer is not owned here. It is used only while the action runs, and after the
    // stop the test looks the action up by tag instead.
    Action* move = node->runAction(MoveTo::create(1, {50, 0}));
    move->setTag(7);
    EXPECT_EQ(node->getActionByTag(7), move);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
}

}  // namespace
}  // namespace stage::testing
