// The renderer's initialisation entry, as every host drives it: when the
// drawing surface first exists, the view gets its frame size, the application
// delegate is made and launched; a surface made again later changes nothing.
#pragma once

#include <functional>

#include "startup/AppDelegate.h"

// How the host runs a launched application (the desktop driver, or a plain call).
using ApplicationRunner = std::function<bool(stage::Application&)>;

// On the first call: frame size (pixels), delegate, `run`. Returns the one
// delegate (it lives for the process) or null when the launch failed.
AppDelegate* baccaratRendererInit(int width, int height, const ApplicationRunner& run);

// The delegate made by the first call, or null.
AppDelegate* runningAppDelegate();
