// The game's entry on Android, inside SDL2's Android project: SDLActivity
// loads this library (whose load entry, JNI_OnLoad of the bridge, keeps the
// virtual machine) and calls SDL_main on its thread once the drawing surface
// exists. The surface's size goes to the renderer entry, which starts the
// game once; the driver then runs the frames until the activity ends.
#include <SDL.h>
#include <SDL_main.h>

#include "stage/application/Driver.h"
#include "startup/RendererEntry.h"

namespace {

// The surface in pixels, landscape (the longer side is the width).
void surfaceSize(int& width, int& height) {
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0) return;
    width = mode.w > mode.h ? mode.w : mode.h;
    height = mode.w > mode.h ? mode.h : mode.w;
}

}  // namespace

extern "C" int SDL_main(int, char*[]) {
    // --- set-up: the surface, the game
    SDL_Init(SDL_INIT_VIDEO);
    stage::DriverOptions options;
    surfaceSize(options.width, options.height);
    options.headless = false;
    options.openAudioDevice = true;
    stage::Driver driver(options);
    if (!driver.isOpen()) return 1;
    const auto launch = [&driver](stage::Application& app) { return driver.launch(app); };
    if (!baccaratRendererInit(options.width, options.height, launch)) return 1;

    // --- update and draw, until the activity goes
    return driver.runMainLoop();
}
