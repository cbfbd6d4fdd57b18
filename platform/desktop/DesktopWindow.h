// The desktop window between runs: it opens within the usable area of the
// screen (WindowPlacement.h), at the size it had when the game was last left
// and in full screen if it was; both are kept in the player's settings.
#pragma once

#include <optional>

#include "DesktopOptions.h"
#include "WindowPlacement.h"
#include "stage/application/Driver.h"

namespace desktop {

// The window as the last run left it.
struct RememberedWindow {
    std::optional<WindowSize> size;  // nothing: never kept, or not a size a window can have
    bool fullScreen = false;
};

// Read from and written into the "setting" section of the player's document
// (configureFiles first).
RememberedWindow rememberedWindow();
void rememberWindow(const RememberedWindow& window);

// The usable area of the first screen; nothing when there is no display to ask.
std::optional<ScreenArea> usableScreenArea();

// Sets the window of `driver` (options from driverOptionsFor) for a windowed
// run: placed on `usable` when known, at the remembered size unless --size
// gave one, in full screen when it was left so. Logs a --size scaled down.
void placeWindow(const DesktopOptions& options, const std::optional<ScreenArea>& usable,
                 const RememberedWindow& remembered, stage::DriverOptions& driver);

// What `driver`'s window is now, to remember.
RememberedWindow windowOf(const stage::Driver& driver);

}  // namespace desktop
