// What the desktop program sets up before the game starts: where the bundle
// and the player's records are, the language, and the driver's window.
#pragma once

#include <string>

#include "CommandLine.h"
#include "stage/application/Driver.h"

namespace desktop {

// The bundle beside the program: installed, <program dir>/../share/baccarat;
// in the build tree, <program dir>/../../Resources.
std::string defaultResourcesDir();
// The bundle found from `program` (the program file's path) as above.
std::string resourcesDirFor(const std::string& program);

// The window's icon for the bundle at `bundleRoot`: the hicolor theme's
// 64-pixel picture in <bundle>/../icons (share/icons when installed).
std::string windowIconFor(const std::string& bundleRoot);

// Bundle root, writable directory and language from the options.
void configureFiles(const DesktopOptions& options);

// Driver options for a window or a headless run of the options' size; the
// window may be resized, the game's picture letterboxed into it, and has the
// game's name in the device language (configureFiles first).
stage::DriverOptions driverOptionsFor(const DesktopOptions& options);

}  // namespace desktop
