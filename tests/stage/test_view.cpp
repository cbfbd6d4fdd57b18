// Show-all fitting: window pixels to design points and back for the window
// sizes the game meets, with the letterbox where aspect ratios differ.
#include "StageFixture.h"
#include "stage/drawing/View.h"

namespace stage::testing {
namespace {

struct Fitting {
    Size frame;
    Size design;
    float scale;
    Rect viewport;
};

class ShowAllTest : public ::testing::TestWithParam<Fitting> {};

TEST_P(ShowAllTest, MapsTheCornersAndCentreOfTheDesignArea) {
    const Fitting& f = GetParam();
    View view;
    view.setFrameSize(f.frame.width, f.frame.height);
    view.setDesignResolutionSize(f.design.width, f.design.height, ResolutionPolicy::ShowAll);
    EXPECT_FLOAT_EQ(view.getScale(), f.scale);
    const Rect viewport = view.getViewportRect();
    EXPECT_NEAR(viewport.origin.x, f.viewport.origin.x, 1e-3);
    EXPECT_NEAR(viewport.origin.y, f.viewport.origin.y, 1e-3);
    EXPECT_NEAR(viewport.size.width, f.viewport.size.width, 1e-3);
    EXPECT_NEAR(viewport.size.height, f.viewport.size.height, 1e-3);

    // The viewport's lower-left pixel corner is the design origin; its top right the far corner.
    const Vec2 origin = view.pixelToDesign({viewport.getMinX(), viewport.getMaxY()});
    EXPECT_NEAR(origin.x, 0, 1e-3);
    EXPECT_NEAR(origin.y, 0, 1e-3);
    const Vec2 far = view.pixelToDesign({viewport.getMaxX(), viewport.getMinY()});
    EXPECT_NEAR(far.x, f.design.width, 1e-3);
    EXPECT_NEAR(far.y, f.design.height, 1e-3);
    const Vec2 centre = view.pixelToDesign({f.frame.width / 2, f.frame.height / 2});
    EXPECT_NEAR(centre.x, f.design.width / 2, 1e-3);
    EXPECT_NEAR(centre.y, f.design.height / 2, 1e-3);
    const Vec2 back = view.designToPixel(centre);
    EXPECT_NEAR(back.x, f.frame.width / 2, 1e-3);
    EXPECT_NEAR(back.y, f.frame.height / 2, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    GameWindows, ShowAllTest,
    ::testing::Values(
        // 800 x 480 on the 533 x 320 design: 1.5 px per point, a quarter pixel each side.
        Fitting{{800, 480}, {533, 320}, 1.5f, {0.25f, 0, 799.5f, 480}},
        Fitting{{1136, 640}, {568, 320}, 2.0f, {0, 0, 1136, 640}},
        Fitting{{480, 320}, {480, 320}, 1.0f, {0, 0, 480, 320}},
        // A 4:3 window on the widest design: bands above and below.
        Fitting{{1024, 768},
                {568, 320},
                1024.0f / 568,
                {0, (768 - 320 * 1024.0f / 568) / 2, 1024, 320 * 1024.0f / 568}},
        // A very wide window: bands left and right.
        Fitting{{1600, 480}, {480, 320}, 1.5f, {440, 0, 720, 480}}));

class WindowPixelTouchTest : public StageTest {
protected:
    DriverOptions driverOptions() const override { return {800, 480, true, false, "test"}; }
    Size designSize() const override { return {533, 320}; }
};

TEST_F(WindowPixelTouchTest, PixelsAreMappedThroughTheDriver) {
    const Vec2 topLeft = driver->pixelToDesign(0, 0);
    EXPECT_NEAR(topLeft.x, -0.25f / 1.5f, 1e-4);
    EXPECT_NEAR(topLeft.y, 320, 1e-4);
    const Vec2 p = driver->pixelToDesign(400, 240);
    EXPECT_NEAR(p.x, 399.75f / 1.5f, 1e-4);
    EXPECT_NEAR(p.y, 160, 1e-4);
    EXPECT_EQ(Director::shared().getWinSize(), Size(533, 320));
}

}  // namespace
}  // namespace stage::testing
