// What the desktop program sets up before the game starts: where the bundle
// and the player's records are, the language, and the driver's window.
#pragma once

#include <string>

#include "CommandLine.h"
#include "stage/application/Driver.h"

namespace desktop {

// The build's Resources folder beside the program: <program dir>/../../Resources.
std::string defaultResourcesDir();

// Bundle root, writable directory and language from the options.
void configureFiles(const DesktopOptions& options);

// Driver options for a window or a headless run of the options' size; the
// window may be resized, the game's picture letterboxed into it.
stage::DriverOptions driverOptionsFor(const DesktopOptions& options);

}  // namespace desktop
