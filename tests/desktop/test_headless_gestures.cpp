// Drags and holds of a headless run reach the touch dispatcher as a press, a
// move on every frame between, and a lift at the end, at design coordinates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "stage/application/Director.h"
#include "stage/nodes/Layer.h"
#include "stage/nodes/Scene.h"

namespace {

// Claims every touch and notes what the dispatcher says, frame by frame.
class TouchLog : public stage::Layer {
public:
    bool onTouchBegan(stage::Touch& touch) override { return note("down", touch); }
    void onTouchMoved(stage::Touch& touch) override { note("move", touch); }
    void onTouchEnded(stage::Touch& touch) override { note("up", touch); }
    bool note(const char* what, const stage::Touch& touch) {
        const stage::Vec2 at = touch.getLocation();
        lines.push_back(std::to_string(frame) + " " + what + " " + std::to_string(int(at.x)) + "," +
                        std::to_string(int(at.y)));
        return true;
    }
    int frame = 0;
    std::vector<std::string> lines;
};

TEST(HeadlessGestures, DragMovesEveryFrameAndHoldStaysPut) {
    stage::Driver driver({480, 320, true, false, "gestures"});
    ASSERT_TRUE(driver.isOpen());
    stage::Director::shared().getView().setDesignResolutionSize(480, 320,
                                                                stage::ResolutionPolicy::ShowAll);
    auto scene = stage::Scene::create();
    auto log = stage::makeRef<TouchLog>();
    log->setTouchEnabled(true);
    scene->addChild(log.get());
    stage::Director::shared().runWithScene(scene.get());

    desktop::DesktopOptions options;
    // Pressed before frame 1, lifted before frame 4 (3/60 s later); then a
    // hold pressed before frame 7 and lifted before frame 9.
    options.drags = {{0, 100, 100, 130, 40, 3.0f / 60}, {0.1f, 50, 60, 50, 60, 2.0f / 60}};
    for (int frame = 1; frame <= 10; ++frame) {
        log->frame = frame;
        desktop::handGestures(driver, options, frame);
        driver.step(1.0f / 60);
    }
    const std::vector<std::string> expected = {
        "1 down 100,100", "2 move 110,80", "3 move 120,60", "4 move 130,40", "4 up 130,40",
        "7 down 50,60",   "8 move 50,60",  "9 move 50,60",  "9 up 50,60",
    };
    EXPECT_EQ(log->lines, expected);
}

}  // namespace
