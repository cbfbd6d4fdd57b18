// One scene file at the three design widths: positions and sizes relative to
// the parent, corners, nested parents and scroll views.
#include <gtest/gtest.h>

#include "ReaderTestSupport.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/ScrollView.h"

namespace stage {
namespace {

TEST_F(ReaderTest, RelativePositionsAndSizesFitEveryDesignWidth) {
    for (float width : {480.0f, 533.0f, 568.0f}) {
        SCOPED_TRACE(width);
        const RefPtr<Node> root = read("relative.ccbi", {width, 320});
        ASSERT_TRUE(root);
        EXPECT_EQ(root->getContentSize(), Size(width, 320));
        EXPECT_EQ(root->getChildByTag(1)->getPosition(), Vec2(width - 20, 160));
        EXPECT_EQ(root->getChildByTag(2)->getPosition(), Vec2(width - 30, 310));
        Node* band = root->getChildByTag(3);
        EXPECT_EQ(band->getContentSize(), Size(width, 40));
        EXPECT_EQ(band->getChildByTag(4)->getPosition(), Vec2(width / 2, 20));
        EXPECT_EQ(band->getChildByTag(4)->getDisplayedColor(),
                  Color3B::white());  // a fill is no tint
        EXPECT_EQ(static_cast<Label*>(root->getChildByTag(5))->getDimensions(),
                  Size(width / 2 - 10, 0));
        auto* view = static_cast<ScrollView*>(root->getChildByTag(6));
        EXPECT_EQ(view->getViewSize(), Size(width / 2, 100));
        EXPECT_EQ(view->getPosition(), Vec2(width - 10, 0));
        Node* content = view->getContainer();
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->getContentSize(), Size(width / 2, 200));
        EXPECT_EQ(view->getContentSize(), Size(width / 2, 200));
        EXPECT_EQ(content->getChildByTag(7)->getPosition(), Vec2(width / 2, 200));
    }
}

TEST_F(ReaderTest, ALoadedFileDrawsWhereItSays) {
    const RefPtr<Node> root = read("relative.ccbi");
    ASSERT_TRUE(root);
    runInScene(root);
    driver->step();
    const Picture picture = driver->readPicture();  // 960 x 640 pixels: 2 a point
    ASSERT_EQ(picture.width, 960);
    EXPECT_EQ(picture.at(400, 620),
              (Color4B{0, 40, 0, 255}));  // inside the 40-point band at the bottom
    EXPECT_NE(picture.at(400, 540), (Color4B{0, 40, 0, 255}));  // above it
}

}  // namespace
}  // namespace stage
