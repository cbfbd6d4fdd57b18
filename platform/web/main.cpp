// The Baccarat game in a web browser: the canvas is the window, the mouse and
// touch are the finger, the browser's animation frames drive the loop, and
// the player's records live in IndexedDB.
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>

#include "WebHost.h"
#include "WebPage.h"
#include "stage/application/Director.h"
#include "stage/application/Driver.h"
#include "stage/audio/AudioEngine.h"
#include "stage/base/DeviceLanguage.h"
#include "stage/base/FileUtils.h"
#include "stage/base/StorageSync.h"
#include "stage/nodes/Label.h"
#include "startup/RendererEntry.h"
#include "storage/Localisation.h"

namespace {

// Where the page's packed bundle and the records' IndexedDB folder are.
constexpr const char* kBundleRoot = "/Resources/";
constexpr const char* kRecordsDir = "/records/";
// Where the full font's package puts it (platform/web/CMakeLists.txt).
constexpr const char* kFullFont = "/fonts/full/wqy-microhei.ttc";

struct WebGame {
    stage::Driver* driver = nullptr;
    int width = 1136;
    int height = 640;
    bool launched = false;
    bool drawn = false;  // the first frame is on the canvas
    bool fullFontInUse = false;
    double lastFrame = 0;
};

WebGame& game() {
    static WebGame* state = new WebGame;
    return *state;
}

// The game starts once the records of earlier visits are read.
void launch() {
    WebGame& state = game();
    const auto run = [&state](stage::Application& app) { return state.driver->launch(app); };
    state.launched = baccaratRendererInit(state.width, state.height, run) != nullptr;
    state.lastFrame = emscripten_get_now();
}

// One animation frame: the page's events as the desktop window takes them
// (the mouse, and touches as SDL turns them into the mouse, are the finger;
// keys and typed text as on the desktop), then the game's frame of the time
// that passed (at most 0.1 s, as after a hidden tab).
void frame() {
    WebGame& state = game();
    if (!state.launched) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) state.driver->handleEvent(event);
    if (stage::Director::shared().isEnded()) {
        emscripten_cancel_main_loop();
        const bool chinese = stage::getCurrentLanguage() == stage::LanguageType::Chinese;
        web::showStatus(chinese ? "重新载入本页即可再玩。" : "Reload the page to play again.");
        return;
    }
    const double now = emscripten_get_now();
    const double dt = std::clamp((now - state.lastFrame) / 1000.0, 0.001, 0.1);
    state.lastFrame = now;
    state.driver->step(static_cast<float>(dt));
    if (!state.drawn) web::noteFirstFrame();
    state.drawn = true;
}

}  // namespace

// The page calls this whenever a package it fetched after the first frame is
// in place: the music asked for meanwhile starts, and the full font, once
// there, draws every label (names typed or kept have letters the first
// frame's font lacks).
extern "C" EMSCRIPTEN_KEEPALIVE void webPackagesArrived() {
    stage::AudioEngine::shared().filesArrived();
    WebGame& state = game();
    if (state.fullFontInUse || !stage::FileUtils::isFileExist(kFullFont)) return;
    stage::Label::setDefaultFontFile(kFullFont);
    state.fullFontInUse = true;
}

extern "C" EMSCRIPTEN_KEEPALIVE int webFullFontInUse() {
    return game().fullFontInUse ? 1 : 0;
}

int main() {
    // --- set-up: the files, the language, the canvas, the sound
    WebGame& state = game();
    stage::FileUtils& files = stage::FileUtils::shared();
    files.setBundleRoot(kBundleRoot);
    files.setAppName("baccarat");
    files.setWritablePath(kRecordsDir);
    stage::setDeviceLanguage(web::pageLanguage());
    web::pageFrameSize(state.width, state.height);

    stage::DriverOptions options;
    options.width = state.width;
    options.height = state.height;
    options.headless = false;
    options.openAudioDevice = true;
    options.title = TRANS("皇家百家乐");  // the page's title, as the desktop window's
    // The canvas holds the frame's points times the device's pixel ratio, and
    // the game is laid out at that size, so a dense screen draws it sharp.
    options.frameFromDrawable = true;
    state.driver = new stage::Driver(options);
    state.width = state.driver->frameWidth();
    state.height = state.driver->frameHeight();
    if (!state.driver->isOpen()) {
        web::showStatus("This browser cannot draw the game (it needs WebGL).");
        return 1;
    }
    stage::AudioEngine::shared().setRecording(web::pageTestMode());
    desktop::installDesktopHost(web::WebHost::shared());

    // --- the records: one tab at a time reads them; every save is copied to IndexedDB; the
    // game starts once they are read
    stage::setStorageSync(web::syncRecords);
    web::lockRecords([](bool held) {
        if (!held) {
            web::showStatus(
                TRANS("游戏已经在另一个标签页中打开了。请回到那一页，或关闭它后在这里继续。"));
            return;
        }
        web::mountRecords(kRecordsDir, [](bool) { launch(); });
    });

    // --- update and draw: the browser calls frame() before every repaint; main returns at once
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
