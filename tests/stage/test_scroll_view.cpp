// The scroll view: dragging moves the content within its bounds, directions,
// offsets set by code, touches outside the view, a menu above it, and the
// mouse wheel.
#include "StageFixture.h"
#include "stage/nodes/ScrollView.h"

namespace stage::testing {
namespace {

class ScrollViewTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        view = ScrollView::create({200, 100});
        view->setPosition(50, 50);  // covers (50..250, 50..150)
        // The offset can run from (200 - 600, 100 - 300) = (-400, -200) up to (0, 0). At zero the
        // content's lower left corner is in view, at the minimum its upper right.
        view->setContentSize({600, 300});
        scene->addChild(view);
    }
    RefPtr<ScrollView> view;
};

TEST_F(ScrollViewTest, DraggingMovesTheContentByTheFingersWay) {
    view->setContentOffset({-100, -100});
    // The press only starts the drag. The offset then follows the finger: the move of (-10, 20)
    // takes (-100, -100) to (-110, -80).
    driver->touchDown({100, 100});
    EXPECT_TRUE(view->isDragging());
    driver->touchMove({90, 120});
    EXPECT_EQ(view->getContentOffset(), Vec2(-110, -80));
    // Lifting the finger at a new place counts as a last move, here by another (-10, 10).
    driver->touchUp({80, 130});
    EXPECT_EQ(view->getContentOffset(), Vec2(-120, -70));
    EXPECT_FALSE(view->isDragging());
}

// A notch up shows more of the content's top (its left end sideways), within bounds.
TEST_F(ScrollViewTest, TheWheelScrollsTheViewUnderThePointer) {
    struct Case {
        ScrollViewDirection direction;
        Vec2 start;
        float notches;
        Vec2 after;
    };
    // Taking the step from the class lets it change without touching the table, as long as it
    // stays between 10 and 100: two notches must cover the 20 points to the bottom, and one must
    // not pass a bound from -100 or -300.
    const float step = ScrollView::kWheelStep;
    const Case cases[] = {
        {ScrollViewDirection::Vertical, {0, -100}, 1, {0, -100 - step}},
        {ScrollViewDirection::Vertical, {0, -100}, -1, {0, -100 + step}},
        {ScrollViewDirection::Both, {0, -190}, 3, {0, -200}},   // kept at the top
        {ScrollViewDirection::Vertical, {0, -20}, -2, {0, 0}},  // kept at the bottom
        {ScrollViewDirection::Horizontal, {-300, 0}, 1, {-300 + step, 0}},
        {ScrollViewDirection::Horizontal, {-300, 0}, -1, {-300 - step, 0}},
    };
    for (const Case& c : cases) {
        view->setDirection(c.direction);
        view->setContentOffset(c.start);
        EXPECT_TRUE(driver->wheel({100, 100}, c.notches));
        EXPECT_EQ(view->getContentOffset(), c.after) << c.start.x << " " << c.notches;
    }
    // A known offset, so that the last check shows neither refused turn of the wheel moved the
    // content.
    view->setContentOffset({-100, -100});
    EXPECT_FALSE(driver->wheel({300, 100}, 1)) << "beside the view";
    view->setVisible(false);
    EXPECT_FALSE(driver->wheel({100, 100}, 1)) << "a hidden view";
    EXPECT_EQ(view->getContentOffset(), Vec2(-100, -100));
}

// Of two views under the pointer, the one drawn on top scrolls.
TEST_F(ScrollViewTest, TheWheelScrollsTheTopmostView) {
    // It covers (60..160, 60..110), so the pointer at (80, 80) is over both views and the order of
    // 5 decides.
    RefPtr<ScrollView> above = ScrollView::create({100, 50});
    above->setPosition(60, 60);
    above->setContentSize({100, 500});
    above->setContentOffset({0, -200});
    scene->addChild(above, 5);
    view->setContentOffset({0, -100});
    EXPECT_TRUE(driver->wheel({80, 80}, -1));
    EXPECT_EQ(above->getContentOffset(), Vec2(0, -200 + ScrollView::kWheelStep));
    // The lower view had room to scroll, so its unchanged offset shows that the wheel went to one
    // view only.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -100));
}

TEST_F(ScrollViewTest, OffsetsStayBetweenTheContentsCornersAndZero) {
    struct Case {
        Vec2 asked;
        Vec2 kept;
    };
    // Each axis is limited on its own: in the last case x keeps its -50 while y is brought back
    // from -250 to -200.
    for (const Case& c : {Case{{10, 10}, {0, 0}}, Case{{-1000, -1000}, {-400, -200}},
                          Case{{-50, -250}, {-50, -200}}}) {
        view->setContentOffset(c.asked);
        EXPECT_EQ(view->getContentOffset(), c.kept) << c.asked.x << "," << c.asked.y;
    }
    EXPECT_EQ(view->minContainerOffset(), Vec2(-400, -200));
}

TEST_F(ScrollViewTest, ContentSmallerThanTheViewDoesNotMove) {
    // View less content is now (100, 50), above zero, so there is no range to move in and the
    // offset rests at zero.
    view->setContentSize({100, 50});
    driver->touchDown({100, 100});
    driver->touchMove({150, 140});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, AVerticalViewIgnoresSidewaysMoves) {
    view->setDirection(ScrollViewDirection::Vertical);
    view->setContentOffset({-100, -100});
    driver->touchDown({100, 100});
    // The finger goes (-40, 30); only the 30 is added to the offset.
    driver->touchMove({60, 130});
    EXPECT_EQ(view->getContentOffset(), Vec2(-100, -70));
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewAreNotTaken) {
    view->setContentOffset({-100, -100});
    // The view ends at x = 250. The press decides who gets the touch, so moving into the view
    // afterwards does not start a drag.
    driver->touchDown({260, 100});
    driver->touchMove({200, 100});
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(view->getContentOffset(), Vec2(-100, -100));
}

TEST_F(ScrollViewTest, ReplacingTheContentNodeKeepsTheViewAndDropsTheOld) {
    // Holding a reference keeps the old container alive after the view lets go of it, so its
    // parent can still be asked for.
    RefPtr<Node> old = view->getContainer();
    RefPtr<Node> page = Node::create();
    page->setContentSize({200, 400});
    view->setContainer(page);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(view->getContentSize(), Size(200, 400));
    // The top of a page at the top of the view.
    view->setContentOffset({0, view->getViewSize().height - 400});
    // 100 - 400 = -300 is also the lowest offset allowed for the new page, so the bounds follow
    // the replaced content.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));
    EXPECT_EQ(view->getViewSize(), Size(200, 100));
}

TEST_F(ScrollViewTest, AnimatedOffsetsSlideThere) {
    view->setContentOffset({-200, 0}, true);
    // The slide must be over within nine frames, and end exactly on the offset asked for; a longer
    // slide needs more frames here.
    driver->stepFrames(9);
    EXPECT_EQ(view->getContentOffset(), Vec2(-200, 0));
}

}  // namespace
}  // namespace stage::testing
