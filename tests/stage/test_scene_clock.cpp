// A node's actions and call-backs run on the scheduler and action manager of
// the scene it is in: made before the node is added they wait and start when
// it enters; they go with a node moved to another scene; pausing holds them
// wherever the node goes; the nodes of a fade's incoming scene start at its middle.
#include "StageFixture.h"
#include "stage/actions/IntervalActions.h"
#include "stage/nodes/Node.h"
#include "stage/nodes/TransitionFade.h"

namespace stage::testing {
namespace {

// A move of 0.1 s to x = 30: 5 points a frame for 6 frames.
constexpr float kMoveSeconds = 0.1f;
constexpr float kMoveEnd = 30;

class SceneClockTest : public StageTest {
protected:
    // Starts the move and a per-frame tick on `node`.
    void startMoveAndTicks(Node* node) {
        node->runAction(MoveTo::create(kMoveSeconds, {kMoveEnd, 0}));
        node->schedule("tick", [this](float) { ++ticks; });
    }
    Director& director = Director::shared();
    int ticks = 0;
};

TEST_F(SceneClockTest, MadeBeforeAddingTheyWaitAndStartWhenTheNodeEnters) {
    RefPtr<Node> parent = Node::create();
    RefPtr<Node> child = Node::create();
    parent->addChild(child);
    startMoveAndTicks(child);
    EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(child->isScheduled("tick"));

    driver->stepFrames(10);
    EXPECT_EQ(child->getPositionX(), 0);
    EXPECT_EQ(ticks, 0);

    scene->addChild(parent);
    EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(child->isScheduled("tick"));
    driver->stepFrames(3);
    EXPECT_NEAR(child->getPositionX(), kMoveEnd / 2, 0.01);
    EXPECT_EQ(ticks, 3);
    driver->stepFrames(3);
    EXPECT_EQ(child->getPositionX(), kMoveEnd);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
}

TEST_F(SceneClockTest, ANodeMovedToAnotherSceneKeepsThemWhereTheyWere) {
    RefPtr<Node> node = Node::create();
    scene->addChild(node);
    startMoveAndTicks(node);
    driver->stepFrames(2);
    ASSERT_NEAR(node->getPositionX(), 10, 0.01);

    // The old scene is cleaned up when it leaves; the node is no longer in it.
    node->removeFromParent(false);
    RefPtr<Scene> other = Scene::create();
    other->addChild(node);
    director.replaceScene(other);
    driver->step();
    ASSERT_EQ(director.getRunningScene(), other.get());
    EXPECT_NEAR(node->getPositionX(), 15, 0.01);
    EXPECT_EQ(ticks, 3);
    driver->stepFrames(3);
    EXPECT_EQ(node->getPositionX(), kMoveEnd);
    EXPECT_EQ(ticks, 6);
}

TEST_F(SceneClockTest, PausingHoldsThemWhereverTheNodeGoes) {
    struct Case {
        const char* name;
        bool pausedBeforeAdding;
    };
    for (const Case& c :
         {Case{"paused before it is added", true}, Case{"paused while in the scene", false}}) {
        SCOPED_TRACE(c.name);
        ticks = 0;
        RefPtr<Node> node = Node::create();
        startMoveAndTicks(node);
        if (c.pausedBeforeAdding) node->pauseSchedulerAndActions();
        scene->addChild(node);
        if (!c.pausedBeforeAdding) node->pauseSchedulerAndActions();
        driver->stepFrames(10);
        EXPECT_EQ(node->getPositionX(), 0);
        EXPECT_EQ(ticks, 0);

        // Out and into another parent: still held until resumed.
        node->removeFromParent(false);
        RefPtr<Node> holder = Node::create();
        scene->addChild(holder);
        holder->addChild(node);
        driver->stepFrames(10);
        EXPECT_EQ(node->getPositionX(), 0);
        node->resumeSchedulerAndActions();
        driver->stepFrames(6);
        EXPECT_EQ(node->getPositionX(), kMoveEnd);
        EXPECT_EQ(ticks, 6);
        holder->removeFromParent();
    }
}

TEST_F(SceneClockTest, TheNodesOfAFadesIncomingSceneStartAtItsMiddle) {
    RefPtr<Scene> next = Scene::create();
    RefPtr<Node> node = Node::create();
    next->addChild(node);
    startMoveAndTicks(node);
    director.replaceScene(TransitionFade::create(0.5f, next));
    int frames = 0;
    while (!next->isRunning() && frames < 60) {
        driver->step();
        ++frames;
        EXPECT_EQ(node->getPositionX(), 0);
        EXPECT_EQ(ticks, 0);
    }
    EXPECT_EQ(frames, 15);  // a quarter of a second
    driver->stepFrames(6);
    EXPECT_EQ(node->getPositionX(), kMoveEnd);
    EXPECT_EQ(ticks, 6);
}

}  // namespace
}  // namespace stage::testing
