// The game's side of the start-up benchmark: the desktop program's start
// (files, driver, the game launched on its main menu) up to the first frame
// on the screen, then quits as the program does.
//   bench_first_frame [--window] [--size WxH] [--data-dir DIR]
#include <cstdio>
#include <cstring>

#include "DesktopSetup.h"
#include "StartClock.h"
#include "stage/application/Driver.h"
#include "startup/RendererEntry.h"

int main(int argc, char** argv) {
    desktop::DesktopOptions options;
    options.headless = true;
    options.language = "en";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--window") == 0) options.headless = false;
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &options.width, &options.height);
        if (std::strcmp(argv[i], "--data-dir") == 0 && i + 1 < argc) options.dataDir = argv[++i];
    }
    desktop::configureFiles(options);
    stage::Driver driver(desktop::driverOptionsFor(options));
    if (!driver.isOpen()) return 1;
    const auto launch = [&driver](stage::Application& app) { return driver.launch(app); };
    if (!baccaratRendererInit(options.width, options.height, launch)) return 1;
    driver.step();
    reportFirstFrame("game");
    return 0;
}
