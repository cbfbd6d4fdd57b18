#include "GameSetup.h"

#include <SDL.h>

#include <filesystem>

#include "stage/base/DeviceLanguage.h"
#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"

namespace desktop {

std::string defaultResourcesDir() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "Resources";
    return (program.parent_path() / ".." / ".." / "Resources").lexically_normal().string();
}

void configureFiles(const DesktopOptions& options) {
    stage::FileUtils& files = stage::FileUtils::shared();
    files.setBundleRoot(options.resourcesDir.empty() ? defaultResourcesDir() : options.resourcesDir);
    files.setAppName("baccarat");
    if (!options.dataDir.empty()) files.setWritablePath(options.dataDir);
    if (!options.language.empty()) stage::setDeviceLanguage(options.language);
}

stage::DriverOptions driverOptionsFor(const DesktopOptions& options) {
    stage::DriverOptions driver;
    driver.width = options.width;
    driver.height = options.height;
    driver.headless = options.headless;
    driver.openAudioDevice = !options.headless;
    driver.title = "Baccarat";
    return driver;
}

void makeWindowResizable(int width, int height) {
    // The driver makes the process's one window, which SDL numbers 1.
    SDL_Window* window = SDL_GetWindowFromID(1);
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
    if (!renderer) {
        stage::log("baccarat: no window to make resizable");
        return;
    }
    SDL_SetWindowResizable(window, SDL_TRUE);
    SDL_RenderSetLogicalSize(renderer, width, height);
}

}  // namespace desktop
