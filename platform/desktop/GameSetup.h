// What the desktop program sets up before the game starts: where the bundle
// and the player's records are, the language, and the window's letterboxed
// resizing.
#pragma once

#include <string>

#include "CommandLine.h"
#include "stage/Driver.h"

namespace desktop {

// The build's Resources folder beside the program: <program dir>/../../Resources.
std::string defaultResourcesDir();

// Bundle root, writable directory and language from the options.
void configureFiles(const DesktopOptions& options);

// Driver options for a window or a headless run of the options' size.
stage::DriverOptions driverOptionsFor(const DesktopOptions& options);

// Lets the window be resized: the game's picture keeps its size in pixels
// and is scaled into the window with borders, the mouse mapped back.
void makeWindowResizable(int width, int height);

}  // namespace desktop
