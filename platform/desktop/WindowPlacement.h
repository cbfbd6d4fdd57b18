// Where the desktop window opens and how large: within the usable area of
// the screen (without panels and docks), in the design's shape, its title
// bar on screen. Pure, so that tests can ask about any screen.
#pragma once

#include <optional>
#include <string>

namespace desktop {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// A screen's usable area in the desktop's coordinates.
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The part of the usable area a window may take at most, in percent.
inline constexpr int kLargestWindowPercent = 90;

// The largest size of `shape`'s proportions within kLargestWindowPercent of `usable`.
WindowSize largestWithin(WindowSize shape, const ScreenArea& usable);

// `wanted` when it fits within kLargestWindowPercent of `usable`, else
// largestWithin(wanted, usable).
WindowSize fitted(WindowSize wanted, const ScreenArea& usable);

struct WindowPlan {
    WindowSize window;  // in screen points
    int x = 0;          // top-left corner
    int y = 0;
    bool frameFromDrawable;  // the game is laid out at the window's pixel size
    std::string note;        // for the log when a wanted size was scaled down; empty otherwise
};

// The window for a game `design` pixels large by default. `given` is the
// --size (drawn at that size, the window scaled down when it does not fit),
// `remembered` the window's size of the last run; without either, the
// largest design-shaped window. Centred on the usable area, never above or
// left of it.
WindowPlan planWindow(WindowSize design, const std::optional<WindowSize>& given,
                      const std::optional<WindowSize>& remembered, const ScreenArea& usable);

}  // namespace desktop
