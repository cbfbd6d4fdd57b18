// The right mouse button from the driver's events to the one handler a screen
// installed: a left press is a touch, not a secondary click; a handler is
// taken out only by its owner.
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "stage/input/SecondaryClick.h"

namespace stage::testing {
namespace {

class SecondaryClickTest : public StageTest {
protected:
    void TearDown() override {
        SecondaryClick::remove(this);
        StageTest::TearDown();
    }
    void press(Uint8 button) {
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = button;
        driver->handleEvent(event);
        event.type = SDL_MOUSEBUTTONUP;
        driver->handleEvent(event);
    }
};

TEST_F(SecondaryClickTest, TheRightButtonReachesTheHandlerOfItsOwner) {
    int clicks = 0;
    EXPECT_FALSE(SecondaryClick::click());
    SecondaryClick::install(this, [&] { ++clicks; });
    press(SDL_BUTTON_RIGHT);
    press(SDL_BUTTON_LEFT);
    EXPECT_EQ(clicks, 1);
    const int stranger = 0;
    SecondaryClick::remove(&stranger);
    press(SDL_BUTTON_RIGHT);
    EXPECT_EQ(clicks, 2);
    SecondaryClick::remove(this);
    press(SDL_BUTTON_RIGHT);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace stage::testing
