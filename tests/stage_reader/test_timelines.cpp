// Running a file's timelines on the stage's frame clock: keyframed values at
// chosen times, call-back and sound keyframes once per run, completion,
// chaining, replacing a running timeline, and pausing off the running scene.
#include <gtest/gtest.h>

#include "ReaderTestSupport.h"
#include "stage/audio/AudioEngine.h"
#include "stage/reader/Pictures.h"

namespace stage {
namespace {

// Runs the timelines of owner.ccbi by stepping the frame clock by hand, then looks at the nodes,
// the recording owner and the audio record. SetUp reads the file before each test and keeps its
// root, owner, chip and animation manager; names of completed timelines collect in one list. A
// test usually puts the root in a running scene, starts a timeline and steps the driver, since
// time does not pass for a root outside the running scene. Starting a timeline applies time 0 at
// once, so some checks come before the first step.
class TimelineTest : public ReaderTest {
protected:
    void SetUp() override {
        ReaderTest::SetUp();
        root = read("owner.ccbi");
        ASSERT_TRUE(root);
        // An unchecked cast, which relies on the root class in owner.ccbi being a RecordingLayer.
        // The pointer owns nothing; root keeps the layer alive.
        owner = static_cast<RecordingLayer*>(root.get());
        chip = owner->members.at("chip");
        manager = reader->getAnimationManager();
        // Records a name for each run that completes. Replaced or stopped runs add nothing, which
        // the tests use to tell the two endings apart.
        manager->setCompletionCallback(
            [this](const std::string& name) { completed.push_back(name); });
    }

    // Counts play requests for one file in the shared engine's record. The count is cumulative, so
    // a second run of a timeline adds to the first.
    int soundsPlayed(const std::string& file) const {
        int count = 0;
        for (const AudioRequest& request : AudioEngine::shared().getRecord()) {
            if (request.kind == AudioRequest::Kind::PlayEffect && request.file == file) ++count;
        }
        return count;
    }

    RefPtr<Node> root;
    RecordingLayer* owner = nullptr;
    Node* chip = nullptr;
    AnimationManager* manager = nullptr;
    std::vector<std::string> completed;
};

TEST_F(TimelineTest, KeyframesAtChosenTimes) {
    runInScene(root);
    ASSERT_TRUE(manager->runTimeline("intro"));
    // The expected state at a time since the start. The two counts are totals up to that moment,
    // not what happened since the previous row.
    struct Moment {
        float time;
        Vec2 position;
        int opacity;  // 200 * t^2, rounded
        bool visible;
        const char* frame;
        Color3B color;
        int half;    // call-back keyframe "half:" so far
        int sounds;  // sound keyframe so far
    };
    // Position and colour run linearly: at 0.25 the chip is at 480 * 0.25 = 120. Opacity is eased:
    // 200 * 0.0625 = 12.5, rounded to 13. Visibility and frame have no values in between and
    // switch when their key is reached. The last row lies past the end and shows that the final
    // values stay.
    const Moment moments[] = {
        {0, {0, 0}, 0, false, "chip.png", {0, 0, 0}, 0, 0},
        {0.25f, {120, 25}, 13, false, "chip.png", {50, 25, 10}, 0, 1},
        {0.5f, {240, 50}, 50, true, "chip.png", {100, 50, 20}, 1, 1},
        {0.75f, {360, 75}, 113, true, "title_en.png", {150, 75, 30}, 1, 1},
        {1, {480, 100}, 200, true, "title_en.png", {200, 100, 40}, 1, 1},
        {2, {480, 100}, 200, true, "title_en.png", {200, 100, 40}, 1, 1},
    };
    float now = 0;
    for (const Moment& moment : moments) {
        // The table holds absolute times but the driver takes a difference. The row for time 0 is
        // checked without a step, straight after the start.
        if (moment.time > now) driver->step(moment.time - now);
        now = moment.time;
        // At 1 the timeline has completed and nothing runs, so the elapsed time can no longer be
        // compared.
        if (moment.time < 1) {
            EXPECT_FLOAT_EQ(manager->getElapsed(), moment.time);
        }
        EXPECT_EQ(chip->getPosition(), moment.position) << moment.time;
        EXPECT_EQ(chip->getOpacity(), moment.opacity) << moment.time;
        EXPECT_EQ(chip->isVisible(), moment.visible) << moment.time;
        EXPECT_EQ(pictureNameOf(*chip), moment.frame) << moment.time;
        EXPECT_EQ(root->getColor(), moment.color) << moment.time;
        EXPECT_EQ(owner->count("called:half:"), moment.half) << moment.time;
        EXPECT_EQ(soundsPlayed("click.ogg"), moment.sounds) << moment.time;
    }
    EXPECT_EQ(owner->count("called:done"), 1);
    EXPECT_EQ(completed, std::vector<std::string>{"intro"});
    EXPECT_EQ(manager->getRunningTimeline(), "");
}

TEST_F(TimelineTest, ALongFrameFiresEveryKeyframeItPassesOnce) {
    runInScene(root);
    manager->runTimeline("intro");
    // One frame far longer than the timeline: the keyframes it jumps over must still fire, and the
    // values must stop at their last keys.
    driver->step(5);
    EXPECT_EQ(owner->count("called:half:"), 1);
    EXPECT_EQ(owner->count("called:done"), 1);
    EXPECT_EQ(soundsPlayed("click.ogg"), 1);
    EXPECT_EQ(chip->getPosition(), Vec2(480, 100));
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(TimelineTest, SoundKeyframesGoThroughTheInstalledPlayer) {
    std::vector<std::string> played;
    // The player is shared by all managers and this one refers to a local list, so it has to be
    // removed before the test returns.
    AnimationManager::setSoundPlayer(
        [&played](const std::string& file) { played.push_back(file); });
    runInScene(root);
    manager->runTimeline("intro");
    driver->step(1);
    AnimationManager::setSoundPlayer({});
    EXPECT_EQ(played, std::vector<std::string>{"click.ogg"});
    // An installed player replaces the default, so no request reached the audio engine during that
    // run.
    EXPECT_EQ(soundsPlayed("click.ogg"), 0);
    manager->runTimeline("intro");
    driver->step(1);
    EXPECT_EQ(soundsPlayed("click.ogg"), 1);  // the default again
}

TEST_F(TimelineTest, RunningAgainStartsOverAndCallsAgain) {
    runInScene(root);
    manager->runTimeline("intro");
    driver->step(0.75f);
    manager->runTimeline("intro");
    EXPECT_EQ(chip->getPosition(), Vec2(0, 0));
    EXPECT_TRUE(completed.empty());  // the replaced run did not complete
    driver->step(1);
    // One call from the run cut off at 0.75, which had already passed 0.5, and one from the full
    // run after it. "done" lies at the end, so just the full run reached it.
    EXPECT_EQ(owner->count("called:half:"), 2);
    EXPECT_EQ(owner->count("called:done"), 1);
    EXPECT_EQ(completed, std::vector<std::string>{"intro"});
}

TEST_F(TimelineTest, ACallBackThatStartsAnotherTimelineDropsTheRest) {
    // Starts "intro" from inside the firing of a call-back of "jump", while the manager is still
    // busy with that frame.
    owner->onCallback = [this](const std::string& name) {
        if (name == "switch:") manager->runTimeline("intro");
    };
    runInScene(root);
    manager->runTimeline("jump");
    driver->step(0.25f);
    EXPECT_EQ(owner->count("called:switch:"), 1);
    EXPECT_EQ(manager->getRunningTimeline(), "intro");
    driver->step(1);
    EXPECT_EQ(owner->count("called:never:"), 0);
    EXPECT_EQ(completed,
              std::vector<std::string>{"intro"});  // "jump" neither completed nor chained
}

// Asked for while a timeline still has call-backs to fire, another timeline
// waits for it to complete, so that nothing waiting on those call-backs is
// left waiting for ever.
TEST_F(TimelineTest, ATimelineWithCallBacksToFireIsNotCutShort) {
    runInScene(root);
    manager->runTimeline("intro");
    driver->step(0.75f);
    // At 0.75 "done" is still to come, so "loop" is only put in line. The call returns true all
    // the same.
    ASSERT_TRUE(manager->runTimelineAfterCallbacks("loop"));
    EXPECT_EQ(manager->getRunningTimeline(), "intro");
    EXPECT_EQ(manager->getWaitingTimeline(), "loop");
    // Reaches time 1, where "done" fires, "intro" completes and "loop" takes over within the same
    // step.
    driver->step(0.25f);
    EXPECT_EQ(owner->count("called:done"), 1);
    EXPECT_EQ(completed, std::vector<std::string>{"intro"});
    EXPECT_EQ(manager->getRunningTimeline(), "loop");
    EXPECT_EQ(manager->getWaitingTimeline(), "");
}

TEST_F(TimelineTest, WithNoCallBackLeftToFireATimelineIsReplacedAtOnce) {
    struct Case {
        const char* running;  // "" for none
        float after;
        const char* reason;
    };
    const Case cases[] = {
        {"", 0, "nothing runs"},
        {"loop", 0.25f, "its only call-back has no handler"},
        {"blink", 0, "its call-back at time 0 has fired"},
    };
    runInScene(root);
    for (const Case& c : cases) {
        // The previous case left "intro" running with call-backs still to fire, so it is ended
        // before the next case sets up its own state.
        manager->stop();
        if (*c.running != '\0') manager->runTimeline(c.running);
        driver->step(c.after);
        EXPECT_TRUE(manager->runTimelineAfterCallbacks("intro")) << c.reason;
        EXPECT_EQ(manager->getRunningTimeline(), "intro") << c.reason;
        EXPECT_EQ(manager->getWaitingTimeline(), "") << c.reason;
    }
}

TEST_F(TimelineTest, AWaitingTimelineIsDroppedByAnotherStartOrAStop) {
    runInScene(root);
    manager->runTimeline("intro");
    // An unknown name is refused when asked for, not when its turn would come.
    EXPECT_FALSE(manager->runTimelineAfterCallbacks("no such timeline"));
    manager->runTimelineAfterCallbacks("loop");
    // A plain start does not wait for call-backs: it replaces "intro" and also discards the
    // timeline in line.
    manager->runTimeline("jump");
    EXPECT_EQ(manager->getWaitingTimeline(), "");
    manager->runTimelineAfterCallbacks("loop");
    manager->stop();
    EXPECT_EQ(manager->getWaitingTimeline(), "");
    EXPECT_EQ(manager->getRunningTimeline(), "");
}

TEST_F(TimelineTest, ATimelineChainedToItselfLoops) {
    runInScene(root);
    manager->runTimeline("loop");
    driver->step(0.25f);
    EXPECT_FLOAT_EQ(root->getRotation(), 45);
    driver->step(0.25f);
    // The second step completed the run and began the next at 0, so this third one is 0.25 into
    // the new run and the rotation is 45 again.
    driver->step(0.25f);
    EXPECT_EQ(manager->getRunningTimeline(), "loop");
    EXPECT_FLOAT_EQ(root->getRotation(), 45);
    EXPECT_EQ(completed, std::vector<std::string>{"loop"});
    manager->stop();
    driver->step(0.25f);
    // Stopping leaves the node as it was and does not reset it.
    EXPECT_FLOAT_EQ(root->getRotation(), 45);
    EXPECT_EQ(manager->getRunningTimeline(), "");
}

TEST_F(TimelineTest, AnEmptyTimelineCompletesOnTheNextFrameEvenWhenItLoops) {
    runInScene(root);
    manager->runTimeline("blink");
    EXPECT_FALSE(chip->isVisible());
    EXPECT_EQ(owner->count("called:blinked:"), 1);  // its keyframes at time 0 fire at once
    EXPECT_TRUE(completed.empty());
    driver->stepFrames(3);
    // A restart has to wait for the next frame: a timeline without length that chains to itself
    // would otherwise loop inside one frame without end. The start fired the call-back once and
    // the three restarts once each, hence 4 below.
    EXPECT_EQ(completed.size(), 3u);  // once a frame, restarted by its own next
    EXPECT_EQ(owner->count("called:blinked:"), 4);
}

TEST_F(TimelineTest, ATimelineWaitsWhileItsRootIsOffTheRunningScene) {
    manager->runTimeline("intro");
    EXPECT_EQ(chip->getPosition(), Vec2(0, 0));  // time 0 applies at once
    driver->step(1);
    EXPECT_EQ(chip->getPosition(), Vec2(0, 0));
    EXPECT_EQ(owner->count("called:half:"), 0);
    runInScene(root);
    driver->step(0.5f);
    // Half a second in, not one and a half: the second spent outside the scene was not counted.
    EXPECT_EQ(chip->getPosition(), Vec2(240, 50));
    root->removeFromParent(true);  // clean-up ends the run for good
    EXPECT_EQ(manager->getRunningTimeline(), "");
    EXPECT_EQ(manager->getElapsed(), 0);
}

TEST_F(TimelineTest, AnUnknownNameKeepsTheRunningTimeline) {
    manager->runTimeline("loop");
    EXPECT_TRUE(manager->hasTimeline("loop"));
    EXPECT_FALSE(manager->hasTimeline("missing"));
    EXPECT_FALSE(manager->runTimeline("missing"));
    EXPECT_EQ(manager->getRunningTimeline(), "loop");
    EXPECT_TRUE(logged({"no timeline named \"missing\""}));
}

TEST_F(TimelineTest, ARunningTimelineKeepsItsManagerWhenNothingElseDoes) {
    // Taken before the other references are dropped, so the manager can still be examined after
    // the run has let go of it.
    RefPtr<AnimationManager> held = manager;
    owner->ownerReader = nullptr;
    reader = nullptr;
    manager->runTimeline("intro");
    // Read after the start, so it includes the reference the run itself holds; the later count
    // must be one lower.
    const unsigned whileRunning = held->getReferenceCount();
    runInScene(root);
    driver->step(2);
    EXPECT_EQ(held->getReferenceCount(), whileRunning - 1);  // the finished run let go
    EXPECT_EQ(owner->count("called:done"), 1);
}

}  // namespace
}  // namespace stage
