/*
 * Hosts the director on SDL: opens a window or an off-screen picture, turns events into touches,
 * keys and background changes, and calls Director::mainLoop once per step. Drawing goes to a
 * surface in memory when headless, straight to the window, or into the `frame` texture, which
 * present scales into a resizable window. Headless runs advance by a fixed interval without
 * waiting or reading events, while window runs measure real time and sleep off the rest of each
 * frame. Pictures read back have the frame's size, whatever the window's.
 */
#include "stage/application/Driver.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "stage/application/Application.h"
#include "stage/application/Director.h"
#include "stage/audio/AudioEngine.h"
#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"
#include "stage/input/Keyboard.h"
#include "stage/input/SecondaryClick.h"
#include "stage/internal/FontCache.h"
#include "stage/internal/Renderer.h"
#include "stage/nodes/ScrollView.h"

namespace stage {

Color4B Picture::at(int x, int y) const {
    // Points outside the picture read as fully transparent black, so callers need no bounds check.
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // RGBA32 names the order of the bytes in memory, so reading bytes gives red first on little-
    // and big-endian machines alike. In a picture 10 wide, (3, 2) is pixel 23.
    const auto* bytes =
        reinterpret_cast<const std::uint8_t*>(&pixels[static_cast<std::size_t>(y) * width + x]);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

namespace {

// `picture` as PNG into `out` (closed here, which flushes it); false, logged, on failure.
bool writePng(const Picture& picture, const std::string& path, SDL_RWops* out) {
    // A null stream is accepted so that callers can pass the result of opening a file straight in.
    if (!out) {
        log("stage: cannot save %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    // The surface borrows the picture's pixels and is only read from, which is why casting away
    // const does no harm. Freeing it leaves the pixels with the picture.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(picture.pixels.data()), picture.width, picture.height, 32,
        picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    // The 0 keeps the stream open after writing, so that it is closed once, below.
    const bool written = surface && IMG_SavePNG_RW(surface, out, 0) == 0;
    SDL_FreeSurface(surface);
    // Closing stands first in the condition so that it happens even after a failed write. Its
    // result counts too: a full disk may show only when the last bytes are flushed.
    const bool saved = SDL_RWclose(out) == 0 && written;
    if (!saved) log("stage: cannot save %s: %s", path.c_str(), IMG_GetError());
    return saved;
}

// Pictures are megabytes each and come and go with the screens. glibc raises
// its mapping threshold after the first large free, so later pictures would
// come from its heap and their memory stay with the process once freed; with
// the threshold fixed, every picture is mapped on its own and given back.
void releaseLargeBlocksAtOnce() {
#if defined(__GLIBC__)
    // Setting the threshold by hand also switches off glibc's own raising of it. At four bytes a
    // pixel, a 256 by 256 picture is exactly 256 KiB, so pictures from that size up get a mapping
    // of their own.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace

Driver::Driver(const DriverOptions& opts) : options(opts) {
    releaseLargeBlocksAtOnce();
    // Headless runs start no SDL subsystem at all, so they work on machines without a display.
    if (SDL_Init(options.headless ? 0 : SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log("stage: SDL cannot start: %s", SDL_GetError());
        return;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    open = options.headless ? openHeadless() : openWindow();
    if (!open) return;
    renderer = new Renderer(sdlRenderer);
    Director& director = Director::shared();
    // Must follow openWindow, which may replace the width and height in the options with the
    // drawable's.
    director.getView().setFrameSize(static_cast<float>(options.width),
                                    static_cast<float>(options.height));
    director.setRenderer(renderer);
    AudioEngine& audio = AudioEngine::shared();
    audio.setRecording(options.headless);
    // Opened before the second frame: looking for a sound device that is not
    // there can take long, and the first picture should not wait for it.
    audioDeviceWanted = options.openAudioDevice;
}

// Software rendering into a picture in memory: no display needed.
bool Driver::openHeadless() {
    // SDL looks at this hint when a texture is created, so it is set before there is a renderer to
    // create one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // The software renderer draws into this surface, so readPicture can copy the pixels straight
    // out of it.
    target = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32,
                                            SDL_PIXELFORMAT_RGBA32);
    sdlRenderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!sdlRenderer) log("stage: cannot make the off-screen picture: %s", SDL_GetError());
    return sdlRenderer != nullptr;
}

bool Driver::openWindow() {
    const Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    const auto place = [](int at) {
        return at == DriverOptions::kCentred ? SDL_WINDOWPOS_CENTERED : at;
    };
    // A window size of zero or less means the frame's own size.
    window =
        SDL_CreateWindow(options.title.c_str(), place(options.windowX), place(options.windowY),
                         options.windowWidth > 0 ? options.windowWidth : options.width,
                         options.windowHeight > 0 ? options.windowHeight : options.height, flags);
    if (!window) {
        log("stage: cannot open a window: %s", SDL_GetError());
        return false;
    }
    // Nothing is typed until a text field takes the focus.
    SDL_StopTextInput();
    // Smooth scaling on screen; off-screen pictures keep exact pixels for tests.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    sdlRenderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The second choice has no vertical sync; the delay in runMainLoop then sets the pace.
    if (!sdlRenderer) sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer) {
        log("stage: cannot draw in the window: %s", SDL_GetError());
        return false;
    }
    // On a high-density display the drawable has more pixels than the window has units: an 800 by
    // 600 window at double density gives a 1600 by 1200 frame. This comes before the letterboxed
    // frame, which is made at that size.
    if (options.frameFromDrawable)
        SDL_GetRendererOutputSize(sdlRenderer, &options.width, &options.height);
    if (options.resizable && !openLetterboxedFrame()) return false;
    // Comes after the frame is made, because toggleFullScreen sets the logical size itself when
    // there is none.
    if (options.fullScreen) toggleFullScreen();
    return true;
}

// SDL's logical size scales the frame into the window with borders and maps
// mouse events back to frame pixels; drawing into a texture of the frame's
// size keeps pictures read back at that size whatever the window's.
bool Driver::openLetterboxedFrame() {
    // For example, a 960 by 640 frame in a 1200 by 640 window keeps its scale and gets a 120 pixel
    // border left and right. Blending is off so that the frame replaces what is in the window
    // instead of mixing with it by its alpha.
    frame = SDL_CreateTexture(sdlRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              options.width, options.height);
    const bool ready = frame && SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE) == 0 &&
                       SDL_RenderSetLogicalSize(sdlRenderer, options.width, options.height) == 0;
    if (!ready) log("stage: cannot letterbox the window: %s", SDL_GetError());
    if (ready) aimDrawing();
    return ready;
}

bool Driver::drawsIntoFrame() const {
    // Asks SDL for the current target instead of keeping a flag, so the answer follows each change
    // of target made in this class.
    return frame && SDL_GetRenderTarget(sdlRenderer) == frame;
}

void Driver::aimDrawing() {
    if (!frame) return;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(sdlRenderer, &width, &height);
    // When the window has exactly the frame's pixels, drawing goes straight to it and present has
    // nothing to copy. step asks again before each frame because the window may have been resized.
    const bool oneToOne = width == options.width && height == options.height;
    SDL_SetRenderTarget(sdlRenderer, oneToOne ? nullptr : frame);
}

bool Driver::setWindowIcon(const std::string& file) {
    // Without a window there is nothing to put an icon on, and that counts as success.
    if (!window) return true;
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) {
        log("stage: no window icon: %s", IMG_GetError());
        return false;
    }
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
    return true;
}

void Driver::present() {
    if (drawsIntoFrame()) {
        // The target goes back to the window before anything else, or the frame would be copied
        // onto itself. Clearing covers the whole window and so paints the borders black; the copy
        // then fills the logical area between them.
        SDL_SetRenderTarget(sdlRenderer, nullptr);
        SDL_SetRenderDrawColor(sdlRenderer, 0, 0, 0, 255);
        SDL_RenderClear(sdlRenderer);
        SDL_RenderCopy(sdlRenderer, frame, nullptr, nullptr);
    }
    SDL_RenderPresent(sdlRenderer);
}

// The order matters: scenes and textures go while the renderer they were drawn with still exists,
// and fonts are closed before SDL_ttf shuts down. Our renderer goes before SDL's, and SDL's before
// the surface or window it draws into.
Driver::~Driver() {
    Director& director = Director::shared();
    director.reset();
    director.setRenderer(nullptr);
    AudioEngine::shared().end();
    AudioEngine::shared().closeDevice();
    FontCache::shared().clear();
    if (TTF_WasInit()) TTF_Quit();
    delete renderer;
    if (frame) SDL_DestroyTexture(frame);
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    if (target) SDL_FreeSurface(target);
    if (window) SDL_DestroyWindow(window);
    IMG_Quit();
    SDL_Quit();
}

bool Driver::launch(Application& app) {
    // Only the address is kept, so the application must outlive the last background or foreground
    // change. It is set first so that such a change during launch already reaches it.
    application = &app;
    return app.applicationDidFinishLaunching();
}

void Driver::enterBackground() {
    if (application) application->applicationDidEnterBackground();
}

void Driver::enterForeground() {
    if (application) application->applicationWillEnterForeground();
}

void Driver::step(float dt) {
    syncTextInput();
    if (audioDeviceWanted && framesShown) {
        audioDeviceWanted = false;
        AudioEngine::shared().openDevice();
    }
    Director& director = Director::shared();
    aimDrawing();
    // A step of zero or less stands for one animation interval, which keeps headless runs
    // repeatable.
    director.mainLoop(dt > 0 ? dt : static_cast<float>(director.getAnimationInterval()));
    if (sdlRenderer) {
        if (window) {
            present();
        } else {
            // Off screen nothing is presented, so the queued drawing is carried out here and the
            // surface holds the finished frame.
            SDL_RenderFlush(sdlRenderer);
        }
    }
    framesShown = true;
}

void Driver::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) step();
}

void Driver::stepSeconds(float seconds) {
    const double interval = Director::shared().getAnimationInterval();
    // Rounds to the nearest whole frame: at 1/60 second, 0.5 seconds gives 30 frames and 0.01
    // gives 1, while less than half an interval runs none.
    const auto frames = static_cast<int>(seconds / interval + 0.5);
    stepFrames(frames);
}

void Driver::touchDown(Vec2 point, int id) {
    // A finger (or the mouse) takes over from the keys: the ring goes.
    Director::shared().getMenuFocus().hide();
    Director::shared().getTouchDispatcher().touchBegan(id, point);
}
void Driver::touchMove(Vec2 point, int id) {
    Director::shared().getTouchDispatcher().touchMoved(id, point);
}
void Driver::touchUp(Vec2 point, int id) {
    Director::shared().getTouchDispatcher().touchEnded(id, point);
}

// Down and up come in the same frame, with no step between them, so no scene time passes during
// the tap.
void Driver::tap(Vec2 point, int id) {
    touchDown(point, id);
    touchUp(point, id);
}

bool Driver::wheel(Vec2 point, float notches) {
    return ScrollView::scrollWheelAt(Director::shared().getRunningScene(), point, notches);
}

Vec2 Driver::pixelToDesign(int x, int y) const {
    return Director::shared().getView().pixelToDesign(
        {static_cast<float>(x), static_cast<float>(y)});
}

std::uint32_t Driver::getWindowId() const {
    // SDL gives no window the number 0, so it can stand for having none.
    return window ? SDL_GetWindowID(window) : 0;
}

void Driver::windowedSize(int& width, int& height) const {
    width = options.width;
    height = options.height;
    if (!window) return;
    // In full screen SDL would report the screen's size, so the size saved by toggleFullScreen is
    // given instead.
    if (fullScreen) {
        width = windowedWidth;
        height = windowedHeight;
        return;
    }
    SDL_GetWindowSize(window, &width, &height);
}

void Driver::setWindowSize(int width, int height) {
    if (window && options.resizable) SDL_SetWindowSize(window, width, height);
}

void Driver::touchDownAtPixel(int x, int y, int id) {
    touchDown(pixelToDesign(x, y), id);
}
void Driver::touchMoveAtPixel(int x, int y, int id) {
    touchMove(pixelToDesign(x, y), id);
}
void Driver::touchUpAtPixel(int x, int y, int id) {
    touchUp(pixelToDesign(x, y), id);
}

// Never more than the frame, whatever the window's size.
void Driver::readDrawnPixels(Picture& picture) const {
    const SDL_Rect whole{0, 0, options.width, options.height};
    // Reads whatever target is set at the moment, into a buffer the caller has already sized to
    // the whole frame.
    SDL_RenderReadPixels(sdlRenderer, &whole, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                         options.width * 4);
}

// Takes the frame from where it still exists: the surface when headless, a fresh drawing when a
// shown window no longer holds it, or else the current target. Without a renderer the picture
// stays empty, which both save methods treat as failure.
Picture Driver::readPicture() const {
    Picture picture;
    if (!sdlRenderer) return picture;
    picture.width = options.width;
    picture.height = options.height;
    picture.pixels.resize(static_cast<std::size_t>(options.width) * options.height);
    if (target) {
        SDL_RenderFlush(sdlRenderer);
        // Copied row by row because a surface's rows may be padded: its pitch can be larger than
        // width times 4.
        for (int y = 0; y < target->h; ++y) {
            std::memcpy(&picture.pixels[static_cast<std::size_t>(y) * options.width],
                        static_cast<const std::uint8_t*>(target->pixels) +
                            static_cast<std::size_t>(y) * target->pitch,
                        static_cast<std::size_t>(options.width) * 4);
        }
    } else if (frame && !drawsIntoFrame()) {
        // What a window holds once shown is the driver's no longer: the scene
        // is drawn again, as it stands, into the frame's picture.
        SDL_SetRenderTarget(sdlRenderer, frame);
        // drawScene rather than mainLoop, so that taking a picture advances no time and changes no
        // scene.
        Director::shared().drawScene();
        readDrawnPixels(picture);
        SDL_SetRenderTarget(sdlRenderer, nullptr);
    } else {
        readDrawnPixels(picture);
    }
    return picture;
}

bool Driver::savePng(const std::string& path) const {
    const Picture picture = readPicture();
    // The file is opened only once there are pixels to write, so an empty picture does not wipe
    // out an existing file.
    return !picture.pixels.empty() && writePng(picture, path, SDL_RWFromFile(path.c_str(), "wb"));
}

bool Driver::savePngAsNewFile(const std::string& path) const {
    const Picture picture = readPicture();
    if (picture.pixels.empty()) return false;
    const int descriptor = FileUtils::createNewFile(path);
    std::FILE* file = descriptor < 0 ? nullptr : ::fdopen(descriptor, "wb");
    if (!file) {
        // Logged before the close below, which could overwrite errno.
        log("stage: cannot create %s: %s", path.c_str(), std::strerror(errno));
        // When fdopen fails the descriptor is still ours and has to be closed here; when it
        // succeeds the descriptor belongs to the file.
        if (descriptor >= 0) ::close(descriptor);
        return false;
    }
    // SDL_TRUE hands the file over to the stream, so writePng's close ends it too. After a failure
    // the partial file is removed, which takes away nothing older because this call created it.
    if (writePng(picture, path, SDL_RWFromFP(file, SDL_TRUE))) return true;
    ::unlink(path.c_str());
    return false;
}

bool Driver::handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Quitting ends the loop at once and leaves later events in the queue.
        if (!handleEvent(event)) return false;
    }
    return true;
}

bool Driver::handleEvent(const SDL_Event& event) {
    Keyboard& keyboard = Keyboard::shared();
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                // Remembered so that motion counts as a drag only while the button is held, and a
                // release without a press seen here is not passed on as the end of a touch.
                mouseDown = true;
                touchDownAtPixel(event.button.x, event.button.y);
            } else if (event.button.button == SDL_BUTTON_RIGHT) {
                SecondaryClick::click();
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown) touchMoveAtPixel(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0;
            int y = 0;
            SDL_GetMouseState(&x, &y);
            // A wheel set to natural scrolling reports its direction reversed. Turning the sign
            // back makes -1 from such a wheel count as 1, the same as from an ordinary one.
            const bool flipped = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED;
            wheel(pixelToDesign(x, y),
                  static_cast<float>(flipped ? -event.wheel.y : event.wheel.y));
            break;
        }
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && mouseDown) {
                mouseDown = false;
                touchUpAtPixel(event.button.x, event.button.y);
            }
            break;
        case SDL_KEYDOWN:
            handleKey(event);
            break;
        case SDL_TEXTINPUT:
            keyboard.typeText(event.text.text);
            break;
        case SDL_TEXTEDITING:
            keyboard.composeText(event.edit.text);
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event);
            break;
        default:
            break;
    }
    return true;
}

namespace {

// The key as the game's key handler sees it; nothing for keys it does not know.
std::optional<KeyPress> keyPressOf(const SDL_Keysym& keysym) {
    KeyPress press;
    press.shift = (keysym.mod & KMOD_SHIFT) != 0;
    const SDL_Keycode key = keysym.sym;
    // SDL's codes for these keys are their ASCII characters, so the cast is enough. Letters come
    // out in lower case even with Shift held, which is carried separately.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) {
        press.character = static_cast<char>(key);
        return press;
    }
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        // The keypad codes run on from 1 to 9, so keypad 3 gives '1' + 2, which is '3'.
        press.character = static_cast<char>('1' + (key - SDLK_KP_1));
        return press;
    }
    switch (key) {
        case SDLK_TAB:
            press.key = Key::Tab;
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            press.key = Key::Enter;
            break;
        case SDLK_SPACE:
            press.key = Key::Space;
            break;
        case SDLK_UP:
            press.key = Key::Up;
            break;
        case SDLK_DOWN:
            press.key = Key::Down;
            break;
        case SDLK_LEFT:
            press.key = Key::Left;
            break;
        case SDLK_RIGHT:
            press.key = Key::Right;
            break;
        case SDLK_PAGEUP:
            press.key = Key::PageUp;
            break;
        case SDLK_PAGEDOWN:
            press.key = Key::PageDown;
            break;
        case SDLK_BACKSPACE:
            press.key = Key::Backspace;
            break;
        case SDLK_F1:
            press.key = Key::F1;
            break;
        default:
            return std::nullopt;
    }
    return press;
}

}  // namespace

void Driver::handleKey(const SDL_Event& event) {
    Keyboard& keyboard = Keyboard::shared();
    const SDL_Keycode key = event.key.keysym.sym;
    const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    // Tested before the general keys, or Alt+Enter would also press the ring's button or submit
    // the text. A held key repeats, and the repeats are swallowed so that the window does not flip
    // back and forth.
    if (key == SDLK_F11 || (enter && alt)) {
        if (!event.key.repeat) toggleFullScreen();
    } else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        if (!event.key.repeat) keyboard.back();
    } else if (const std::optional<KeyPress> press = keyPressOf(event.key.keysym)) {
        handleKeyPress(*press, event.key.repeat != 0);
    }
}

// A text field with the focus takes Backspace, Enter (unless the ring is on
// a button) and what is typed; the focus ring takes Tab, the arrows, Enter
// and Space on its button; the game's key handler the rest.
void Driver::handleKeyPress(const KeyPress& press, bool repeated) {
    Keyboard& keyboard = Keyboard::shared();
    Director& director = Director::shared();
    MenuFocus& focus = director.getMenuFocus();
    const TouchDispatcher& dispatcher = director.getTouchDispatcher();
    const bool typing = keyboard.focus() != nullptr;
    using Direction = MenuFocus::Direction;
    switch (press.key) {
        case Key::Tab:
            // No test for repeats here or at the arrows and page keys: holding one keeps moving.
            return press.shift ? focus.previous(dispatcher) : focus.next(dispatcher);
        case Key::Up:
            return focus.move(Direction::Up, dispatcher);
        case Key::Down:
            return focus.move(Direction::Down, dispatcher);
        case Key::Left:
            return focus.move(Direction::Left, dispatcher);
        case Key::Right:
            return focus.move(Direction::Right, dispatcher);
        case Key::PageUp:
            return focus.scrollPage(Direction::Up, dispatcher);
        case Key::PageDown:
            return focus.scrollPage(Direction::Down, dispatcher);
        case Key::Backspace:
            // Repeats are let through so that a held Backspace goes on deleting. With no field in
            // focus the key goes on to the game's handler below.
            if (typing) return keyboard.deleteBackward();
            break;
        case Key::Space:
            // Typed into the field, not pressing the ring's button.
            if (typing || repeated) return;
            // press tells whether the ring took the key; if not, it falls through to the game's
            // handler.
            if (focus.press(dispatcher)) return;
            break;
        case Key::Enter:
            // Repeats stop here so that holding Enter presses a button or submits the text once.
            if (repeated) return;
            if (focus.press(dispatcher)) return;
            if (typing) return keyboard.submitText();
            break;
        default:
            break;
    }
    // While a field has the focus, letters reach it as SDL_TEXTINPUT events, so they must not act
    // as game keys as well.
    if (!typing && !repeated) keyboard.press(press);
}

void Driver::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            setBackground(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setBackground(false);
            break;
        default:
            break;
    }
}

void Driver::setBackground(bool background) {
    // Minimizing can bring both a focus loss and a minimize event. The second finds the state
    // unchanged and stops here, so the application hears of each change once.
    if (background == inBackground) return;
    inBackground = background;
    if (background) {
        enterBackground();
    } else {
        enterForeground();
    }
}

void Driver::toggleFullScreen() {
    fullScreen = !fullScreen;
    if (!window) return;
    // Saved before the switch, since afterwards SDL reports the full-screen size.
    if (fullScreen) SDL_GetWindowSize(window, &windowedWidth, &windowedHeight);
    if (SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log("stage: cannot change to full screen: %s", SDL_GetError());
        // The window stayed as it was, so the flag goes back; windowedSize relies on it to choose
        // between the saved and the live size.
        fullScreen = !fullScreen;
        return;
    }
    // Without a frame of its own, the renderer letterboxes the frame's size.
    if (!frame) SDL_RenderSetLogicalSize(sdlRenderer, options.width, options.height);
}

// Asks for text input (an input method, an on-screen keyboard) while a field has the focus.
void Driver::syncTextInput() {
    if (!window) return;
    const bool wanted = Keyboard::shared().focus() != nullptr;
    // Runs at every step, but SDL is called only when the focus appears or goes.
    if (wanted == textInputOn) return;
    textInputOn = wanted;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

int Driver::runMainLoop(long maxFrames) {
    if (!open) return 1;
    Director& director = Director::shared();
    if (!window) {
        // A negative maxFrames means no limit. Nothing waits between the steps: at 1/60 second,
        // 120 frames are two seconds of scene time, run as fast as the machine can.
        for (long frame = 0; (maxFrames < 0 || frame < maxFrames) && !director.isEnded(); ++frame)
            step();
        return 0;
    }
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!director.isEnded() && handleEvents()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        // Limited to a tenth of a second, so after a three second stall the scene moves on by 0.1
        // seconds instead of jumping.
        const double dt = std::clamp((now - last) / frequency, 0.0, 0.1);
        last = now;
        step(static_cast<float>(dt > 0 ? dt : director.getAnimationInterval()));
        // Measured from the start of the step, so time spent waiting for vertical sync inside
        // present counts and is not waited for twice.
        const double spent = (SDL_GetPerformanceCounter() - now) / frequency;
        const double wait = director.getAnimationInterval() - spent;
        // Cut down to whole milliseconds: at 1/60 second with 4 ms spent, 12.67 ms remain and the
        // delay is 12. The next pass measures the real time, so the lost fraction does not slow
        // the scene.
        if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
    return 0;
}

}  // namespace stage
