// Hit areas through nested scales, the view of an enclosing scroll view, and
// making a pop-up modal with disableTouchMenu / restoreTouchMenu.
#include <gtest/gtest.h>

#include <ostream>

#include "GameStage.h"
#include "ScratchBundle.h"
#include "frame/TouchHelpers.h"
#include "stage/application/Director.h"
#include "stage/nodes/Scene.h"
#include "stage/nodes/ScrollView.h"

namespace {

TEST(TrueArea, NestedScalesAndBorders) {
    stage::RefPtr<stage::Scene> scene = stage::Scene::create();
    stage::RefPtr<stage::Node> parent = stage::Node::create();
    parent->setContentSize({200, 200});
    parent->setScale(0.5f);
    parent->setPosition(100, 100);
    stage::RefPtr<stage::Node> node = stage::Node::create();
    node->setContentSize({40, 40});
    node->setPosition(20, 20);
    parent->addChild(node);
    scene->addChild(parent);

    // The parent's scale applies to both offset and size: 100 + 20 x 0.5 = 110 for the corner and
    // 40 x 0.5 = 20 for each side.
    EXPECT_EQ(getTrueArea(node), (stage::Rect{110, 110, 20, 20}));
    EXPECT_TRUE(CCRectContainsPoint({130, 130}, node));  // right and top borders count
    EXPECT_TRUE(CCRectContainsPoint({110, 110}, node));
    EXPECT_FALSE(CCRectContainsPoint({130.5f, 120}, node));
    // A missing node has no area, so no point is in it.
    EXPECT_FALSE(CCRectContainsPoint({120, 120}, nullptr));
    // The point is added to the node's corner unscaled: 110 + 5 = 115 and 110 + 6 = 116. With no
    // node, the point comes back as it is.
    EXPECT_EQ(getTruePositon(node, {5, 6}), (stage::Vec2{115, 116}));
    EXPECT_EQ(getTruePositon(nullptr, {5, 6}), (stage::Vec2{5, 6}));

    // A node's own scale counts twice in its size.
    node->setScale(2);
    // 40 x 0.5 x 2 would give 40; the second factor of 2 makes it 80.
    EXPECT_EQ(getTrueArea(node).size, (stage::Size{80, 80}));
}

struct ViewCase {
    stage::Vec2 point;
    bool clipping;
    bool inside;
};

// GoogleTest finds this by its name and argument type and uses it to describe a failing case,
// which would otherwise be printed as raw bytes.
void PrintTo(const ViewCase& c, std::ostream* out) {
    *out << "(" << c.point.x << ", " << c.point.y << (c.clipping ? ") clipped" : ") unclipped");
}

class EnclosingScrollView : public ::testing::TestWithParam<ViewCase> {};

// A view of 100 x 50 at (100, 100), scaled by 2, over a list of a row.
TEST_P(EnclosingScrollView, OnlyItsViewCountsWhenItClips) {
    const ViewCase c = GetParam();
    stage::RefPtr<stage::Scene> scene = stage::Scene::create();
    stage::RefPtr<stage::ScrollView> view = stage::ScrollView::create({100, 50});
    view->setPosition(100, 100);
    // The scale doubles the view on screen, so it covers x from 100 to 300 and y from 100 to 200.
    view->setScale(2);
    view->setClippingToBounds(c.clipping);
    stage::RefPtr<stage::Node> row = stage::Node::create();
    view->getContainer()->addChild(row);
    scene->addChild(view);
    EXPECT_EQ(isInEnclosingScrollView(c.point, row), c.inside);
    // The container lies directly under the view, so the same answer is due with no row between
    // them.
    EXPECT_EQ(isInEnclosingScrollView(c.point, view->getContainer()), c.inside);
    // The search starts at the node's parent, so the view's own bounds do not limit it.
    EXPECT_TRUE(isInEnclosingScrollView(c.point, view)) << "a view is not above itself";
}

// The corners (100, 100) and (300, 200) count as inside, and one unit beyond an edge does not.
// (250, 150) would be outside if the scale were ignored. The last two points are outside but pass,
// because an unclipped view hides nothing.
INSTANTIATE_TEST_SUITE_P(
    Points, EnclosingScrollView,
    ::testing::Values(ViewCase{{150, 120}, true, true}, ViewCase{{100, 100}, true, true},
                      ViewCase{{300, 200}, true, true}, ViewCase{{250, 150}, true, true},
                      ViewCase{{99, 120}, true, false}, ViewCase{{301, 120}, true, false},
                      ViewCase{{150, 201}, true, false}, ViewCase{{150, 99}, true, false},
                      ViewCase{{301, 120}, false, true}, ViewCase{{150, 99}, false, true}));

TEST(EnclosingScrollView, WithoutOneEveryPointCounts) {
    stage::RefPtr<stage::Node> parent = stage::Node::create();
    stage::RefPtr<stage::Node> node = stage::Node::create();
    parent->addChild(node);
    // With no scroll view above, or no node at all, nothing limits the point.
    EXPECT_TRUE(isInEnclosingScrollView({-1000, 5000}, node));
    EXPECT_TRUE(isInEnclosingScrollView({-1000, 5000}, nullptr));
}

// Puts a pop-up beside a tree of layers and menus in which some are on and some are off, so that
// the tests can tell restoring a state from simply switching everything on.
class ModalPopUp : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<gametest::GameStage>(480, 320, "zh", scratchBundle());
        TestPanel::registerLoader();
        scene = stage::Scene::create();
        below = TestPanel::create();
        // The priority of 7 is easy to recognise when it turns up in a tag or in the dispatcher,
        // and swallowing is off so that a change made by the restore shows.
        below->setTouchPriority(7);
        below->setSwallowsTouches(false);
        below->setTouchEnabled(true);
        // Touch is never enabled on this layer, so it must get no mark and must stay off after a
        // restore.
        quiet = TestPanel::create();
        onMenu = stage::Menu::create();
        offMenu = stage::Menu::create();
        offMenu->setEnabled(false);
        below->addChild(onMenu);
        below->addChild(quiet);
        quiet->addChild(offMenu);
        popUp = TestPanel::create();
        popUp->setTouchEnabled(true);
        popMenu = stage::Menu::create();
        popUp->addChild(popMenu);
        scene->addChild(below);
        scene->addChild(popUp);
        stage::Director::shared().runWithScene(scene);
    }
    stage::TouchDispatcher& dispatcher() { return stage::Director::shared().getTouchDispatcher(); }

    std::unique_ptr<gametest::GameStage> game;
    stage::RefPtr<stage::Scene> scene;
    stage::RefPtr<TestPanel> below, quiet, popUp;
    stage::RefPtr<stage::Menu> onMenu, offMenu, popMenu;
};

TEST_F(ModalPopUp, DisableKeepsTheStateInTagsAndUserData) {
    disableTouchMenu(popUp, scene);
    EXPECT_FALSE(below->isTouchEnabled());
    // The tag holds the layer's touch priority while it is off, and the user data points to the
    // layer itself as the mark that it was on.
    EXPECT_EQ(below->getTag(), 7);
    EXPECT_EQ(below->getUserData(), below.get());
    EXPECT_EQ(quiet->getUserData(), nullptr);
    EXPECT_FALSE(onMenu->isEnabled());
    // For a menu the tag alone keeps the state: 1 was enabled, 0 was not. The restore needs this
    // to leave offMenu disabled.
    EXPECT_EQ(onMenu->getTag(), 1);
    EXPECT_EQ(offMenu->getTag(), 0);
    // The pop-up and its menu keep working.
    EXPECT_TRUE(popUp->isTouchEnabled());
    EXPECT_TRUE(popMenu->isEnabled());
    EXPECT_FALSE(dispatcher().isRegistered(below.get()));
}

TEST_F(ModalPopUp, RestoreGivesBackWhatWasOnAndClearsTheMarks) {
    disableTouchMenu(popUp, scene);
    restoreTouchMenu(popUp, scene);
    EXPECT_TRUE(onMenu->isEnabled());
    EXPECT_FALSE(offMenu->isEnabled());
    EXPECT_EQ(onMenu->getTag(), 0);
    EXPECT_EQ(offMenu->getTag(), 0);
    EXPECT_TRUE(below->isTouchEnabled());
    EXPECT_FALSE(quiet->isTouchEnabled());
    // The marks go back to 0 and null, so a later disable starts afresh.
    EXPECT_EQ(below->getTag(), 0);
    EXPECT_EQ(below->getUserData(), nullptr);
    // Back as a swallowing handler at its own priority.
    EXPECT_TRUE(dispatcher().isRegistered(below.get()));
    EXPECT_EQ(dispatcher().getPriority(below.get()), 7);
    // SetUp turned swallowing off, so this value comes from the restore and is not the layer's
    // earlier setting.
    EXPECT_TRUE(below->isSwallowsTouches());
}

TEST_F(ModalPopUp, RestoreRegistersAtTheLayersOwnPriorityWhateverItRegisteredWith) {
    // A layer that registered itself otherwise (as a modal dialog does) comes back at its own
    // value.
    dispatcher().removeDelegate(below.get());
    // Changes only the dispatcher's entry; the layer's own priority is still 7, and that is the
    // one the restore goes by.
    dispatcher().addTargetedDelegate(below.get(), -50, false);
    // Read beforehand, because the test asks only that the pop-up's tag stay the same, whatever it
    // was.
    const int popUpTag = popUp->getTag();
    disableTouchMenu(popUp, scene);
    restoreTouchMenu(popUp, scene);
    ASSERT_TRUE(dispatcher().isRegistered(below.get()));
    EXPECT_EQ(dispatcher().getPriority(below.get()), 7);
    // The pop-up itself is skipped; nothing marked it.
    EXPECT_TRUE(popUp->isTouchEnabled());
    EXPECT_EQ(popUp->getTag(), popUpTag);
}

}  // namespace
