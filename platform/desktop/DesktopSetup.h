// What the desktop program sets up before the game starts: where the bundle
// and the player's records are, the language, and the driver's window.
#pragma once

#include <string>

#include "DesktopOptions.h"
#include "stage/application/Driver.h"

namespace desktop {

// The bundle beside the program: installed (in /usr/games),
// <program dir>/../share/games/baccarat; in the build tree,
// <program dir>/../../Resources.
std::string defaultResourcesDir();
// The bundle found from `program` (the program file's path) as above.
std::string resourcesDirFor(const std::string& program);

// The window's icon of the program at `program`: the hicolor theme's 64-pixel
// picture in <program dir>/../share/icons when installed, else in the build
// tree's icons folder beside its Resources.
std::string windowIconFor(const std::string& program);
// The same for the program running.
std::string defaultWindowIcon();

// Gives the window the desktop id as its class (X11) or application id
// (Wayland), so desktops tie it to its launcher.
void nameTheWindowClass();

// Bundle root, writable directory and language from the options.
void configureFiles(const DesktopOptions& options);

// Driver options for a window or a headless run of the options' size; the
// window may be resized, the game's picture letterboxed into it, and has the
// game's name in the device language (configureFiles first).
stage::DriverOptions driverOptionsFor(const DesktopOptions& options);

}  // namespace desktop
