// The windowed driver on SDL's off-screen video driver: it opens, draws HD
// pictures at two pixels a point, reads its picture back, and its main loop
// ends when the director does.
#include <cstdlib>

#include "StageFixture.h"
#include "stage/Layer.h"
#include "stage/Sprite.h"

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

}  // namespace
}  // namespace stage::testing
