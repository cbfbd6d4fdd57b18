// The driver runs the stage: it opens SDL (a window, or headless with no
// window and software rendering into an off-screen picture), hands the frame
// size to the director's view, runs the application and steps the frame
// loop, and turns input into touches. Tests and the desktop program share it.
//
// A resizable window keeps the frame's size in pixels: while the window is of
// that size scenes are drawn straight into it; once it is not, they are drawn
// into a picture of the frame's size, scaled into the window with borders.
// The mouse is mapped back onto the frame either way.
//
// Headless runs step the loop with fixed time steps, inject touches at design
// points or at window pixels (through the show-all mapping), read or save the
// rendered picture, and use an audio engine that records every request
// without opening a sound device. One driver exists at a time; closing it
// resets the director and frees every texture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stage/drawing/Color.h"
#include "stage/drawing/Geometry.h"
#include "stage/input/Keyboard.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
union SDL_Event;

namespace stage {

class Application;
class Renderer;

struct DriverOptions {
    int width = 1136;  // window (frame) size in pixels
    int height = 640;
    bool headless = true;          // no window: software rendering off screen
    bool openAudioDevice = false;  // windowed runs open the sound device (after the first frame)
    std::string title = "stage";
    // Windowed runs: the user may resize the window; the frame keeps its size
    // and is letterboxed into it. Headless runs ignore it.
    bool resizable = false;
    // Windowed runs: the window's size in screen points (0: the frame's) and
    // its top-left corner (kCentred: centred on the screen).
    int windowWidth = 0;
    int windowHeight = 0;
    static constexpr int kCentred = -1;
    int windowX = kCentred;
    int windowY = kCentred;
    // Windowed runs: the frame takes the window's size in drawable pixels
    // (more than its points on a high-density screen), so that it is drawn
    // sharp; width and height are then only what a headless run uses.
    bool frameFromDrawable = false;
    // Windowed runs: open in full screen.
    bool fullScreen = false;
};

// A copy of the rendered picture.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // RGBA8888 in memory order r, g, b, a per pixel

    // The pixel at (x, y), origin top left; transparent black outside.
    Color4B at(int x, int y) const;
};

class Driver {
public:
    // Opens SDL as `options` say. Check isOpen; the reason is logged on failure.
    explicit Driver(const DriverOptions& options = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    bool isOpen() const { return open; }
    bool isHeadless() const { return options.headless; }
    // The frame scenes are drawn into, in pixels.
    int frameWidth() const { return options.width; }
    int frameHeight() const { return options.height; }
    // The window's size in screen points when it is not in full screen; the
    // frame's size headless.
    void windowedSize(int& width, int& height) const;

    // Calls the application's launch; false when it refuses.
    bool launch(Application& application);
    void enterBackground();
    void enterForeground();

    // Runs one frame of `dt` seconds (the director's animation interval when 0 or less).
    void step(float dt = 0);
    // Runs `frames` frames of the animation interval.
    void stepFrames(int frames);
    // Runs frames of the animation interval until `seconds` have passed.
    void stepSeconds(float seconds);

    // Touches at design points (origin lower left); they hide the menus' focus ring.
    void touchDown(Vec2 point, int id = 0);
    void touchMove(Vec2 point, int id = 0);
    void touchUp(Vec2 point, int id = 0);
    // Down and up at one point, with no frame between.
    void tap(Vec2 point, int id = 0);
    // The mouse wheel turned `notches` (up positive) with the pointer at
    // `point`: the topmost scroll view there scrolls; false when there is none.
    bool wheel(Vec2 point, float notches);
    // Touches at window pixels (origin top left), mapped by show-all.
    void touchDownAtPixel(int x, int y, int id = 0);
    void touchMoveAtPixel(int x, int y, int id = 0);
    void touchUpAtPixel(int x, int y, int id = 0);
    Vec2 pixelToDesign(int x, int y) const;

    // SDL's id of the window, for events meant for it; 0 when headless.
    std::uint32_t getWindowId() const;
    // Resizes a resizable window as its user would; nothing otherwise.
    void setWindowSize(int width, int height);

    // One event as the window gets it: mouse buttons and motion become touches;
    // Esc (or a phone's back button) is the
    // keyboard's back key; F11 and Alt+Enter toggle full screen; typed text,
    // Backspace and Enter go to the text field with the focus; Tab, Shift+Tab
    // and the arrows move the menus' focus ring, Enter and Space press its
    // button; other keys go to the keyboard's key handler; losing the focus or being minimised
    // sends the application to the background once, getting it back or being restored brings it to
    // the foreground. False when the window is to close.
    bool handleEvent(const SDL_Event& event);

    // Windowed runs: gives the window the picture in the PNG `file` as its
    // icon; false (logged) when it cannot be read, true and nothing done headless.
    bool setWindowIcon(const std::string& file);

    // Full screen on the window's display, the frame letterboxed as in a
    // resized window; back to the window. Headless runs only note it.
    void toggleFullScreen();
    bool isFullScreen() const { return fullScreen; }
    // Whether the application is in the background (minimised, or not focused).
    bool isInBackground() const { return inBackground; }

    // The last drawn frame.
    Picture readPicture() const;
    // Saves the last drawn frame as PNG; false, logged, on failure.
    bool savePng(const std::string& path) const;
    // The same into a new file (FileUtils::createNewFile): false, logged, when
    // anything stands at `path`, a link that leads nowhere included.
    bool savePngAsNewFile(const std::string& path) const;

    // Windowed: runs in real time, the mouse acting as one finger, until the
    // director ends or the window is closed; headless: steps until the director
    // ends or `maxFrames` frames have run. Returns the process exit code.
    int runMainLoop(long maxFrames = -1);

private:
    bool openHeadless();
    bool openWindow();
    bool openLetterboxedFrame();
    // Draws into the window itself when it shows the frame one to one (a
    // copy of the whole frame a frame saved), else into the frame's picture.
    void aimDrawing();
    bool drawsIntoFrame() const;
    void readDrawnPixels(Picture& picture) const;
    void present();
    bool handleEvents();
    void handleKey(const SDL_Event& event);
    void handleKeyPress(const KeyPress& press, bool repeated);
    void handleWindowEvent(const SDL_Event& event);
    void setBackground(bool background);
    void syncTextInput();

    DriverOptions options;
    bool open = false;
    bool audioDeviceWanted = false;  // the sound device opens before the second frame
    bool framesShown = false;        // a frame has been drawn
    SDL_Window* window = nullptr;
    SDL_Surface* target = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    SDL_Texture* frame = nullptr;  // resizable windows: the frame's picture when scaled
    Renderer* renderer = nullptr;
    Application* application = nullptr;
    bool mouseDown = false;
    bool fullScreen = false;
    int windowedWidth = 0;  // the window's size before it went full screen
    int windowedHeight = 0;
    bool inBackground = false;
    bool textInputOn = false;
};

}  // namespace stage
