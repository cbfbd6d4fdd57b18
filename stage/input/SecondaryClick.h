// The secondary click: the right mouse button on a desktop, which a phone
// has no touch for. The driver hands each press to the one handler a screen
// installs; the screen takes it out again before it goes. Main thread only.
#pragma once

#include <functional>

namespace stage {

class SecondaryClick {
public:
    // `owner` installs `handler` in place of any other.
    static void install(const void* owner, std::function<void()> handler);
    // Takes the handler out if `owner` installed it.
    static void remove(const void* owner);
    // From the driver: a secondary click; false when no handler took it.
    static bool click();
};

}  // namespace stage
