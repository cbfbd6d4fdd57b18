// The share call-back reaches only a registering object that still exists.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "bridge/ShareCallback.h"

namespace {

// The call-back keeps a pointer to this object, so a Screen must stay at its address after
// share(). The registration is a member, so destroying the Screen also ends the call-back.
struct Screen {
    int shares = 0;
    ShareRegistration registration;
    void onShared() { ++shares; }
    void share() {
        // The new call-back is registered before the assignment lets go of the previous
        // registration, so dropping a replaced one must not clear its successor.
        registration =
            ShareRegistration::registerCallback(shareCallbackOf(this, &Screen::onShared));
    }
};

TEST(ShareCallback, CalledWhileTheRegisteringObjectLives) {
    auto screen = std::make_unique<Screen>();
    screen->share();
    EXPECT_TRUE(ShareRegistration::callRegistered());
    // A call does not use up the registration.
    EXPECT_TRUE(ShareRegistration::callRegistered());
    EXPECT_EQ(screen->shares, 2);
    screen.reset();
    EXPECT_FALSE(ShareRegistration::callRegistered());
}

TEST(ShareCallback, ALaterShareReplacesAndTheOlderObjectLeavesItAlone) {
    Screen first;
    first.share();
    {
        Screen second;
        second.share();
        EXPECT_FALSE(first.registration.isCurrent());
        first.registration = ShareRegistration();  // the older one going away changes nothing
        EXPECT_TRUE(ShareRegistration::callRegistered());
        EXPECT_EQ(second.shares, 1);
    }
    // Ending the second registration does not bring the first call-back back.
    EXPECT_FALSE(ShareRegistration::callRegistered());
    EXPECT_EQ(first.shares, 0);
}

TEST(ShareCallback, MovedRegistrationStaysCurrentAndEmptyOneIsNot) {
    int calls = 0;
    std::optional<ShareRegistration> held =
        ShareRegistration::registerCallback([&calls] { ++calls; });
    ShareRegistration moved = std::move(*held);
    // This destroys the moved-from registration, which must no longer end the call-back now owned
    // by moved.
    held.reset();
    EXPECT_TRUE(moved.isCurrent());
    EXPECT_TRUE(ShareRegistration::callRegistered());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ShareRegistration().isCurrent());
    // Assigning an empty registration over the current one ends it.
    moved = ShareRegistration();
    EXPECT_FALSE(ShareRegistration::callRegistered());
}

TEST(ShareCallback, ACallBackMayEndItsOwnRegistration) {
    auto screen = std::make_unique<Screen>();
    Screen* raw = screen.get();
    // The registration is held here, not in the Screen, whose own stays empty. The call-back uses
    // the copied pointer first and destroys the Screen last, since the pointer dangles after that.
    std::optional<ShareRegistration> registration =
        ShareRegistration::registerCallback([&screen, raw] {
            raw->onShared();
            screen.reset();
        });
    EXPECT_TRUE(ShareRegistration::callRegistered());
    registration.reset();
    EXPECT_FALSE(ShareRegistration::callRegistered());
    EXPECT_EQ(screen, nullptr);
}

}  // namespace
