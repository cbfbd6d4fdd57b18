// The Baccarat game on the desktop: in a window with the mouse as the finger,
// or headless for tests and screenshots (see --help), with the desktop host
// answering the game's sign-in, leaderboard and share.
#include <SDL.h>

#include <cstdio>
#include <iostream>

#include "DataFolderLock.h"
#include "DesktopHost.h"
#include "DesktopOptions.h"
#include "DesktopSetup.h"
#include "DesktopWindow.h"
#include "HeadlessRun.h"
#include "stage/application/Driver.h"
#include "stage/base/CommandLine.h"
#include "stage/base/FileUtils.h"
#include "startup/RendererEntry.h"

int main(int argc, char** argv) {
    // --- set-up: the command line, the files, the window (or picture), the game
    const desktop::ParsedCommandLine parsed = desktop::parseCommandLine(argc, argv);
    if (!parsed.error.empty())
        return stage::CommandLine::refuse("baccarat", parsed.error, std::cerr);
    const desktop::DesktopOptions& options = parsed.options;
    if (options.help) {
        std::fputs(desktop::usageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts(stage::CommandLine::versionLine("baccarat").c_str());
        return 0;
    }
    desktop::configureFiles(options);
    // Before anything reads the records: a second copy would save over the first's progress.
    const desktop::DataFolderLock lock(stage::FileUtils::shared().getWritablePath());
    if (lock.state() == desktop::DataFolderLock::State::heldElsewhere) {
        desktop::tellAlreadyOpen(!options.headless);
        return 3;
    }
    desktop::nameTheWindowClass();
    stage::DriverOptions driverOptions = desktop::driverOptionsFor(options);
    // A window fits the screen and opens as the player last left it.
    const bool keepsItsWindow = !options.headless && !options.sizeGiven;
    if (!options.headless) {
        desktop::placeWindow(options, desktop::usableScreenArea(), desktop::rememberedWindow(),
                             driverOptions);
    }
    stage::Driver driver(driverOptions);
    if (!driver.isOpen()) return 1;
    driver.setWindowIcon(desktop::defaultWindowIcon());
    desktop::DesktopHost host(
        {[](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
         [&driver](const std::string& path) { return driver.savePngAsNewFile(path); }});
    desktop::installDesktopHost(host);
    const auto launch = [&driver](stage::Application& app) { return driver.launch(app); };
    if (!baccaratRendererInit(driver.frameWidth(), driver.frameHeight(), launch)) return 1;

    // --- update and draw: frame after frame until the window closes (or the frames run out)
    const int exitCode =
        options.headless ? desktop::runHeadless(driver, options) : driver.runMainLoop();

    // --- tear-down: the host goes first, then the driver closes the window, the sound and the
    // caches
    if (keepsItsWindow) desktop::rememberWindow(desktop::windowOf(driver));
    installGameHost(nullptr);
    return exitCode;
}
