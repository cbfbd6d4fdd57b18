// Menus and image menu items: pressed, dragged off and released; a release
// on the item activates it once; disabled items and menus; image states; a
// modal layer at -128 that claims everything still lets its own menu work;
// items smaller than the least tap size take taps over a grown target.
#include "StageFixture.h"
#include "stage/input/TapTarget.h"
#include "stage/nodes/Layer.h"
#include "stage/nodes/Menu.h"
#include "stage/nodes/Sprite.h"

namespace stage::testing {
namespace {

class MenuTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        writeSolidPicture("button.png", 40, 20, {200, 0, 0, 255});
        menu = Menu::create();
        menu->setPosition(0, 0);
        item = MenuItemImage::create("button.png", "button.png", "button.png", [this](Ref* sender) {
            ++activations;
            lastSender = sender;
        });
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs with a null item.
        ASSERT_TRUE(item);
        item->setPosition(100, 100);  // centre; covers (80..120, 90..110)
        menu->addChild(item);
        scene->addChild(menu);
    }

    RefPtr<Menu> menu;
    RefPtr<MenuItemImage> item;
    int activations = 0;
    int lowerActivations = 0;
    Ref* lastSender = nullptr;
};

TEST_F(MenuTest, PressSelectsAndReleaseOnTheItemActivatesOnce) {
    driver->touchDown({100, 100});
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    driver->touchUp({105, 95});
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(lastSender, item.get());
}

TEST_F(MenuTest, DraggedOffUnselectsAndReleasingOffDoesNothing) {
    driver->touchDown({100, 100});
    driver->touchMove({200, 100});
    EXPECT_FALSE(item->isSelected());
    driver->touchUp({200, 100});
    EXPECT_EQ(activations, 0);
}

TEST_F(MenuTest, DraggedOffAndBackOnActivates) {
    driver->touchDown({100, 100});
    driver->touchMove({200, 100});
    // One point inside the right and top edges, so the touch that left the item selects it again.
    driver->touchMove({119, 109});
    EXPECT_TRUE(item->isSelected());
    driver->touchUp({119, 109});
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuTest, BordersCountAndOutsideIsNotClaimed) {
    struct Case {
        Vec2 point;
        int activations;
    };
    // Two opposite corners count as inside; one point past the left edge (79) or the top edge
    // (111) does not.
    for (const Case& c :
         {Case{{80, 90}, 1}, Case{{120, 110}, 1}, Case{{79, 100}, 0}, Case{{100, 111}, 0}}) {
        // The fixture's counter adds up over taps, so each case starts it from zero; the expected
        // count is c.activations.
        activations = 0;
        driver->tap(c.point);
        EXPECT_EQ(activations, c.activations) << c.point.x << "," << c.point.y;
    }
}

// With a least tap size, an item smaller than it takes taps over a box grown
// about its centre; its own box wins over a neighbour's grown one, and where
// two grown boxes meet the nearer item does.
TEST_F(MenuTest, ASmallItemTakesTapsOverItsGrownTargetAndTheNearerOneWins) {
    setLeastTapPoints(40);
    RefPtr<MenuItemImage> below = MenuItemImage::create("button.png", "button.png", "button.png",
                                                        [this](Ref*) { ++lowerActivations; });
    below->setPosition(100, 76);  // covers (80..120, 66..86); grown (56..96)
    menu->addChild(below);
    struct Tap {
        Vec2 at;
        int upper, lower;  // activations after it
    };
    const Tap taps[] = {
        {{100, 115}, 1, 0},  // above the item's box, in its grown target (80..120)
        {{100, 89}, 2, 0},   // between: nearer the upper item
        {{100, 86}, 2, 1},   // the lower item's own border
        {{100, 70}, 2, 2},   // the lower item's own box
        {{100, 121}, 2, 2},  // beyond every target
        {{60, 100}, 2, 2},   // beside: only the height grows
    };
    for (const Tap& tap : taps) {
        driver->touchDown(tap.at);
        driver->touchUp(tap.at);
        EXPECT_EQ(activations, tap.upper) << tap.at.x << "," << tap.at.y;
        EXPECT_EQ(lowerActivations, tap.lower) << tap.at.x << "," << tap.at.y;
    }
    setLeastTapPoints(0);
}

TEST_F(MenuTest, DisabledItemsAndMenusAndHiddenMenusClaimNothing) {
    // Each obstacle is lifted before the next is set, so every tap meets just one of them.
    item->setEnabled(false);
    EXPECT_TRUE(item->getDisabledImage()->isVisible());
    driver->tap({100, 100});
    item->setEnabled(true);
    menu->setEnabled(false);
    driver->tap({100, 100});
    menu->setEnabled(true);
    menu->setVisible(false);
    driver->tap({100, 100});
    EXPECT_EQ(activations, 0);
    menu->setVisible(true);
    // With everything restored the same tap works, so the zero above came from the three obstacles
    // and not from a missed point.
    driver->tap({100, 100});
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuTest, ItemsFollowTheirParentsTransform) {
    menu->setPosition(50, 0);
    menu->setScale(2);  // item centre now at (250, 200), 80 x 40
    driver->tap({100, 100});
    EXPECT_EQ(activations, 0);
    // The item now covers 210..290 by 180..220, so this is one point inside its far corner, while
    // the old centre (100, 100) lies outside.
    driver->tap({289, 219});
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuTest, ACallBackThatRemovesTheMenuIsSafe) {
    item->setCallback([this](Ref*) {
        ++activations;
        menu->removeFromParent();
        // The scene's reference is gone by now and the fixture's go here, while the item is still
        // inside its own call-back. The second tap then finds nothing to activate.
        menu.reset();
        item.reset();
    });
    driver->tap({100, 100});
    driver->tap({100, 100});
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuTest, AModalLayerThatClaimsEverythingLetsItsOwnMenuWork) {
    struct Modal : Layer {
        int claimed = 0;
        bool onTouchBegan(Touch&) override {
            // Counts the touches that get as far as the layer itself; returning true claims them.
            ++claimed;
            return true;
        }
    };
    RefPtr<Modal> modal(new Modal());
    modal->setTouchPriority(-128);
    modal->setTouchEnabled(true);
    RefPtr<Menu> dialogMenu = Menu::create();
    int dialogButton = 0;
    RefPtr<MenuItemImage> ok =
        MenuItemImage::create("button.png", "", "", [&](Ref*) { ++dialogButton; });
    ok->setPosition(300, 200);
    dialogMenu->addChild(ok);
    modal->addChild(dialogMenu);
    scene->addChild(modal);

    driver->tap({100, 100});  // the table's button underneath
    EXPECT_EQ(activations, 0);
    EXPECT_EQ(modal->claimed, 1);
    // The dialog's button gets this touch ahead of the layer that holds it, so claimed stays at 1
    // from the tap before.
    driver->tap({300, 200});
    EXPECT_EQ(dialogButton, 1);
    EXPECT_EQ(modal->claimed, 1);
}

}  // namespace
}  // namespace stage::testing
