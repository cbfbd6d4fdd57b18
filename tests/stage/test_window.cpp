// The windowed driver on SDL's off-screen video driver: it opens, draws HD
// pictures at two pixels a point, reads its picture back, and its main loop
// ends when the director does. A resizable window keeps the frame's pixels
// and maps the mouse from the resized window back onto them. A window can
// open at a size of its own, in full screen, its frame its drawable's size.
#include <SDL.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "StageFixture.h"
#include "stage/nodes/Layer.h"
#include "stage/nodes/Sprite.h"

namespace stage::testing {
namespace {

class WindowedDriverTest : public StageTest {
protected:
    DriverOptions driverOptions() const override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        return {1136, 640, false, false, "test"};
    }
    Size designSize() const override { return {568, 320}; }
    void TearDown() override {
        StageTest::TearDown();
        unsetenv("SDL_VIDEODRIVER");
    }
};

TEST_F(WindowedDriverTest, HdPicturesAreTwoPixelsAPointAndTheLoopEndsWithTheDirector) {
    Director::shared().setContentScaleFactor(2);
    scene->addChild(LayerColor::create({0, 0, 80, 255}), -1);
    writeSolidPicture("chip.png", 64, 64, {255, 0, 0, 255});
    RefPtr<Sprite> chip = Sprite::create("chip.png");
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->getContentSize(), Size(32, 32));
    chip->setPosition(100, 100);  // points: 84..116; pixels 168..232
    scene->addChild(chip);
    int frames = 0;
    scene->schedule("count", [&](float) {
        if (++frames == 3) Director::shared().end();
    });
    EXPECT_EQ(driver->runMainLoop(), 0);
    EXPECT_EQ(frames, 3);
    const Picture picture = driver->readPicture();
    EXPECT_TRUE(near(picture.at(170, 640 - 170), {255, 0, 0, 255}))
        << describe(picture.at(170, 640 - 170));
    EXPECT_TRUE(near(picture.at(230, 640 - 230), {255, 0, 0, 255}));
    EXPECT_TRUE(near(picture.at(236, 640 - 200), {0, 0, 80, 255}));
}

// Where the mouse went down and came up, in design points.
struct MouseRecorder : TouchDelegate {
    bool onTouchBegan(Touch& touch) override {
        down = touch.getLocation();
        return true;
    }
    void onTouchEnded(Touch& touch) override { up = touch.getLocation(); }
    Vec2 down{-1, -1};
    Vec2 up{-1, -1};
};

struct Resize {
    int width;
    int height;
    int x;  // a window pixel that shows frame pixel (100, 100)
    int y;
};

std::ostream& operator<<(std::ostream& out, const Resize& r) {
    return out << r.width << "x" << r.height << " at " << r.x << "," << r.y;
}

class ResizedWindowTest : public StageTest, public ::testing::WithParamInterface<Resize> {
protected:
    DriverOptions driverOptions() const override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        return {1136, 640, false, false, "test", true};
    }
    Size designSize() const override { return {1136, 640}; }
    void TearDown() override {
        StageTest::TearDown();
        unsetenv("SDL_VIDEODRIVER");
    }

    void pushMouse(Uint32 type, int x, int y) const {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = driver->getWindowId();
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
};

TEST_P(ResizedWindowTest, TheFrameKeepsItsPixelsAndTheMouseIsMappedOntoThem) {
    const Resize& resize = GetParam();
    scene->addChild(LayerColor::create({0, 0, 80, 255}), -1);
    RefPtr<LayerColor> mark = LayerColor::create({255, 0, 0, 255}, 20, 20);
    mark->setPosition(90, 640 - 110);  // frame pixels 90..110 both ways
    scene->addChild(mark);
    MouseRecorder mouse;
    Director::shared().getTouchDispatcher().addTargetedDelegate(&mouse, 0, true);
    driver->setWindowSize(resize.width, resize.height);
    pushMouse(SDL_MOUSEBUTTONDOWN, resize.x, resize.y);
    pushMouse(SDL_MOUSEBUTTONUP, resize.x, resize.y);
    scene->schedule("end", [](float) { Director::shared().end(); });
    EXPECT_EQ(driver->runMainLoop(), 0);
    Director::shared().getTouchDispatcher().removeDelegate(&mouse);

    EXPECT_NEAR(mouse.down.x, 100, 1);
    EXPECT_NEAR(mouse.down.y, 540, 1);
    EXPECT_EQ(mouse.up, mouse.down);
    const Picture picture = driver->readPicture();
    ASSERT_EQ(picture.width, 1136);
    ASSERT_EQ(picture.height, 640);
    EXPECT_TRUE(near(picture.at(100, 100), {255, 0, 0, 255})) << describe(picture.at(100, 100));
    EXPECT_TRUE(near(picture.at(120, 100), {0, 0, 80, 255})) << describe(picture.at(120, 100));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ResizedWindowTest,
    ::testing::Values(Resize{1136, 640, 100, 100},    // as opened
                      Resize{2272, 640, 668, 100},    // wider: bands left and right
                      Resize{1136, 1280, 100, 420},   // taller: bands above and below
                      Resize{568, 320, 50, 50},       // half the size
                      Resize{2272, 1280, 200, 200}),  // twice the size
    [](const ::testing::TestParamInfo<Resize>& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

// A window opened at a size of its own, in full screen, the frame taking the
// window's drawable size, as the desktop program opens its default window.
class DrawableWindowTest : public StageTest {
protected:
    DriverOptions driverOptions() const override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        DriverOptions options{1136, 640, false, false, "test", true};
        options.windowWidth = 900;
        options.windowHeight = 506;
        options.frameFromDrawable = true;
        options.fullScreen = true;
        return options;
    }
    Size designSize() const override { return {1136, 640}; }
    void TearDown() override {
        StageTest::TearDown();
        unsetenv("SDL_VIDEODRIVER");
    }
};

TEST_F(DrawableWindowTest, TheFrameIsTheWindowsDrawableAndTheWindowedSizeOutlastsFullScreen) {
    EXPECT_EQ(driver->frameWidth(), 900);
    EXPECT_EQ(driver->frameHeight(), 506);
    EXPECT_TRUE(driver->isFullScreen());
    int width = 0;
    int height = 0;
    driver->windowedSize(width, height);
    EXPECT_EQ(width, 900) << "the window's size before full screen";
    EXPECT_EQ(height, 506);
    scene->addChild(LayerColor::create({0, 0, 80, 255}), -1);
    driver->step();
    const Picture picture = driver->readPicture();
    EXPECT_EQ(picture.width, 900);
    EXPECT_EQ(picture.height, 506);

    driver->toggleFullScreen();
    driver->setWindowSize(700, 400);
    driver->windowedSize(width, height);
    EXPECT_EQ(width, 700);
    EXPECT_EQ(height, 400);
}

}  // namespace
}  // namespace stage::testing
