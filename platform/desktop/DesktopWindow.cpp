/*
 * Carries the window's size and full-screen state from one run to the next. What rememberedWindow
 * reads goes into placeWindow with the area from usableScreenArea, and windowOf takes from the
 * driver what rememberWindow then stores. Lengths outside 16 to 8192 are dropped both on reading
 * and in windowOf, so neither hands on a size a window cannot have.
 */
#include "DesktopWindow.h"

#include <SDL.h>

#include "stage/base/Log.h"
#include "storage/GameData.h"
#include "storage/fileOperation.h"

namespace desktop {

namespace {

constexpr char kWindowWidth[] = "windowWidth";
constexpr char kWindowHeight[] = "windowHeight";
constexpr char kFullScreen[] = "fullScreen";
// The sizes --size accepts.
constexpr int kSmallest = 16;
constexpr int kLargest = 8192;

bool readSetting(const char* key, int& value) {
    return fileOperation::readDocConfig(gamedata::Setting::kSection, key, &value,
                                        gamedata::kCustomFile, gamedata::passphrase());
}

bool isWindowLength(int length) {
    return length >= kSmallest && length <= kLargest;
}

}  // namespace

RememberedWindow rememberedWindow() {
    RememberedWindow window;
    int width = 0;
    int height = 0;
    // Both lengths must be present and in range, or neither is used: a stored 1280 by 10 leaves
    // the size empty.
    if (readSetting(kWindowWidth, width) && readSetting(kWindowHeight, height) &&
        isWindowLength(width) && isWindowLength(height))
        window.size = WindowSize{width, height};
    int fullScreen = 0;
    // A missing flag, or a value other than 1, means a windowed start.
    window.fullScreen = readSetting(kFullScreen, fullScreen) && fullScreen == 1;
    return window;
}

void rememberWindow(const RememberedWindow& window) {
    const auto write = [](const char* key, int value) {
        fileOperation::writeDocConfig(gamedata::Setting::kSection, key, value,
                                      gamedata::kCustomFile, gamedata::passphrase());
    };
    // Without a size the stored lengths stay as they were, while the full-screen flag is still
    // updated.
    if (window.size) {
        write(kWindowWidth, window.size->width);
        write(kWindowHeight, window.size->height);
    }
    write(kFullScreen, window.fullScreen ? 1 : 0);
}

std::optional<ScreenArea> usableScreenArea() {
    // SDL counts these starts, so the matching quit below leaves video running if it was already
    // up.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::nullopt;
    SDL_Rect area{};
    const bool known = SDL_GetDisplayUsableBounds(0, &area) == 0 && area.w > 0 && area.h > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!known) return std::nullopt;
    return ScreenArea{area.x, area.y, area.w, area.h};
}

void placeWindow(const DesktopOptions& options, const std::optional<ScreenArea>& usable,
                 const RememberedWindow& remembered, stage::DriverOptions& driver) {
    // A size given on the command line overrides a remembered full screen.
    driver.fullScreen = !options.sizeGiven && remembered.fullScreen;
    const std::optional<WindowSize> given =
        options.sizeGiven ? std::optional<WindowSize>({options.width, options.height})
                          : std::nullopt;
    if (!usable) {
        // No screen to fit: the size given, else the last one, else the design's.
        const WindowSize size =
            given ? *given : remembered.size.value_or(WindowSize{options.width, options.height});
        driver.windowWidth = size.width;
        driver.windowHeight = size.height;
        // Only --size fixes the drawn frame here; a remembered or default size lets it follow the
        // drawable.
        driver.frameFromDrawable = !given;
        return;
    }
    const WindowPlan plan =
        planWindow({options.width, options.height}, given, remembered.size, *usable);
    if (!plan.note.empty()) stage::log("baccarat: %s", plan.note.c_str());
    driver.windowWidth = plan.window.width;
    driver.windowHeight = plan.window.height;
    driver.windowX = plan.x;
    driver.windowY = plan.y;
    driver.frameFromDrawable = plan.frameFromDrawable;
}

RememberedWindow windowOf(const stage::Driver& driver) {
    RememberedWindow window;
    WindowSize size;
    driver.windowedSize(size.width, size.height);
    // An out-of-range size stays empty, so rememberWindow keeps the older one.
    if (isWindowLength(size.width) && isWindowLength(size.height)) window.size = size;
    window.fullScreen = driver.isFullScreen();
    return window;
}

}  // namespace desktop
