// The scheduler over fixed steps: intervals, the elapsed time handed over,
// one-shot call-backs, rescheduling from inside a call-back, pausing while a
// node is off the running scene, and clean-up on removal.
#include <vector>

#include "StageFixture.h"
#include "stage/nodes/Node.h"

namespace stage::testing {
namespace {

// Each test schedules a call-back on a node in the scene, steps the driver by hand, and then
// checks how often or on which frame the call-back ran. A step is a sixtieth of a second, so waits
// turn into exact frame numbers: 2.0 s is frame 120. The lambdas write into locals of the test by
// reference, so those locals have to outlive the steps. Where a loop drives the steps, its counter
// is the very variable the call-back records.
class SchedulerTest : public StageTest {
protected:
    RefPtr<Node> addNode() {
        RefPtr<Node> node = Node::create();
        scene->addChild(node);
        return node;
    }
};

// At 0.5 s the first run is due on frame 30, so 29 steps must give nothing. The next 91 reach
// frame 120, which makes runs at 30, 60, 90 and 120. Each is handed the time since the run before,
// not the length of one frame.
TEST_F(SchedulerTest, RepeatingCallBackRunsEveryIntervalWithTheElapsedTime) {
    RefPtr<Node> node = addNode();
    std::vector<float> elapsed;
    node->schedule(
        "tick", [&](float dt) { elapsed.push_back(dt); }, 0.5f);
    driver->stepFrames(29);
    EXPECT_TRUE(elapsed.empty());
    driver->stepFrames(91);
    ASSERT_EQ(elapsed.size(), 4u);
    for (float dt : elapsed) EXPECT_NEAR(dt, 0.5, 1e-4);
}

// Leaving out the interval means every frame. The repeat count of 2 comes on top of the first run,
// so three calls happen, after which the key is no longer scheduled.
TEST_F(SchedulerTest, IntervalZeroRunsEveryFrameAndRepeatCountsExtraRuns) {
    RefPtr<Node> node = addNode();
    int everyFrame = 0;
    int limited = 0;
    node->schedule("frame", [&](float) { ++everyFrame; });
    node->schedule(
        "limited", [&](float) { ++limited; }, 0.1f, 2);
    driver->stepFrames(60);
    EXPECT_EQ(everyFrame, 60);
    EXPECT_EQ(limited, 3);
    EXPECT_FALSE(node->isScheduled("limited"));
}

TEST_F(SchedulerTest, OneShotRunsOnceAfterItsDelay) {
    RefPtr<Node> node = addNode();
    std::vector<int> frames;
    int frame = 0;
    node->scheduleOnce(
        "once", [&](float) { frames.push_back(frame); }, 2.0f);
    for (frame = 1; frame <= 300; ++frame) driver->step();
    EXPECT_EQ(frames, std::vector<int>{120});
}

// Holding a finger on a bet area: first after 1.0 s, then every 0.25 s.
TEST_F(SchedulerTest, ReschedulingFromInsideTheCallBackChangesTheInterval) {
    RefPtr<Node> node = addNode();
    std::vector<int> frames;
    int frame = 0;
    node->schedule(
        "hold",
        [&](float) {
            frames.push_back(frame);
            node->schedule(
                "hold", [&](float) { frames.push_back(frame); }, 0.25f);
        },
        1.0f);
    for (frame = 1; frame <= 126; ++frame) driver->step();
    EXPECT_EQ(frames, (std::vector<int>{60, 75, 90, 105, 120}));
}

TEST_F(SchedulerTest, UnscheduleThenScheduleAgainStartsAFreshWait) {
    RefPtr<Node> node = addNode();
    std::vector<int> frames;
    int frame = 0;
    // The function captures itself by reference so that it can be scheduled again from inside. The
    // new wait counts from the frame of the call: 600, then 600 + 180 = 780, then 960. The third
    // run finds three entries and stops there, so the remaining steps add nothing.
    std::function<void(float)> check = [&](float) {
        frames.push_back(frame);
        node->unschedule("gift");
        if (frames.size() < 3) node->schedule("gift", check, 3.0f);
    };
    node->schedule("gift", check, 10.0f);
    for (frame = 1; frame <= 1200; ++frame) driver->step();
    EXPECT_EQ(frames, (std::vector<int>{600, 780, 960}));
}

// No string key is given here: the member function's pointer identifies the entry, so removing one
// leaves the other running. Two ticks fall in the first second and none after; the tocks come once
// in each of the two seconds.
TEST_F(SchedulerTest, MemberFunctionsAreKeyedByThemselves) {
    struct Ticker : Node {
        int ticks = 0;
        int tocks = 0;
        void tick(float) { ++ticks; }
        void tock(float) { ++tocks; }
    };
    RefPtr<Ticker> ticker(new Ticker());
    scene->addChild(ticker);
    ticker->schedule(&Ticker::tick, 0.5f);
    ticker->schedule(&Ticker::tock, 1.0f);
    EXPECT_TRUE(ticker->isScheduled(&Ticker::tick));
    driver->stepSeconds(1.0f);
    ticker->unschedule(&Ticker::tick);
    EXPECT_FALSE(ticker->isScheduled(&Ticker::tick));
    EXPECT_TRUE(ticker->isScheduled(&Ticker::tock));
    driver->stepSeconds(1.0f);
    EXPECT_EQ(ticker->ticks, 2);
    EXPECT_EQ(ticker->tocks, 2);
}

// Time spent off the scene is not made up later. Five calls come in the first half second, none in
// the second without a parent, and five more after the return, so the total is 10.
TEST_F(SchedulerTest, CallBacksPauseWhileTheNodeIsOffTheRunningScene) {
    RefPtr<Node> node = addNode();
    int calls = 0;
    node->schedule(
        "tick", [&](float) { ++calls; }, 0.1f);
    driver->stepSeconds(0.5f);
    EXPECT_EQ(calls, 5);
    node->removeFromParent(false);  // kept, not cleaned up
    driver->stepSeconds(1.0f);
    EXPECT_EQ(calls, 5);
    scene->addChild(node);
    driver->stepSeconds(0.5f);
    EXPECT_EQ(calls, 10);
}

TEST_F(SchedulerTest, RemovalWithCleanUpDropsTheCallBacksOfTheWholeSubtree) {
    RefPtr<Node> parent = addNode();
    RefPtr<Node> child = Node::create();
    parent->addChild(child);
    int calls = 0;
    child->schedule(
        "tick", [&](float) { ++calls; }, 0);
    driver->step();
    // Called without an argument, removal also cleans up, and this reaches the child although only
    // its parent was removed. Putting the parent back therefore brings the child into the scene
    // with nothing scheduled, and the count stays at the one call from the first step.
    parent->removeFromParent();
    EXPECT_FALSE(child->isScheduled("tick"));
    scene->addChild(parent);
    driver->stepFrames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, PerFrameUpdateAndPausing) {
    struct Counter : Node {
        float total = 0;
        void update(float dt) override { total += dt; }
    };
    RefPtr<Counter> counter(new Counter());
    scene->addChild(counter);
    counter->scheduleUpdate();
    driver->stepFrames(30);
    EXPECT_NEAR(counter->total, 0.5, 1e-4);
    // Of the 120 frames only the first and last 30 count, 0.5 s each. The second 30 are lost to
    // the node's own pause and the third 30 to the director's, so each pause is tested with the
    // other one lifted.
    counter->pauseSchedulerAndActions();
    driver->stepFrames(30);
    counter->resumeSchedulerAndActions();
    Director::shared().pause();
    driver->stepFrames(30);
    Director::shared().resume();
    driver->stepFrames(30);
    EXPECT_NEAR(counter->total, 1.0, 1e-4);
}

TEST_F(SchedulerTest, ACallBackThatRemovesItsOwnNodeIsSafe) {
    RefPtr<Node> parent = addNode();
    int calls = 0;
    {
        // The inner block ends the test's own reference, so that the parent's is not backed by
        // another when the call-back removes the child. The lambda takes a raw pointer because a
        // RefPtr stored in the node's own call-back would keep the node alive through itself.
        RefPtr<Node> child = Node::create();
        parent->addChild(child);
        Node* raw = child.get();
        child->schedule(
            "leave",
            [raw, &calls](float) {
                ++calls;
                raw->removeFromParent();
            },
            0.1f);
    }
    driver->stepSeconds(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace stage::testing
