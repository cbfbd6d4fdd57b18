/*
 * Works out a window's size and corner by integer arithmetic alone. planWindow prefers the given
 * size, then the remembered one, then the design. The first two pass through fitted, which turns
 * to largestWithin when either side is too long, and the result is centred on the usable area.
 */
#include "WindowPlacement.h"

#include <algorithm>
#include <cstdint>

namespace desktop {

namespace {

int percentOf(int length) {
    // The product is taken in 64 bits so that a large length cannot overflow; the division drops
    // the fraction, so 1366 gives 1229.
    return static_cast<int>(static_cast<std::int64_t>(length) * kLargestWindowPercent / 100);
}

// Where a window of `length` starts on a usable stretch: centred, never before its start.
int centredStart(int start, int room, int length) {
    return start + std::max(0, (room - length) / 2);
}

}  // namespace

// Cross products compare the proportions without rounding: 1136x640 on a usable 1440x900 has room
// for 1296x810, and 829440 <= 920160 makes it 1296x730.
WindowSize largestWithin(WindowSize shape, const ScreenArea& usable) {
    const std::int64_t roomWidth = percentOf(usable.width);
    const std::int64_t roomHeight = percentOf(usable.height);
    // An empty or negative shape gives 0x0, before the divisions below could divide by zero.
    if (shape.width <= 0 || shape.height <= 0) return {};
    // Width-bound when the room is relatively taller than the shape.
    if (roomWidth * shape.height <= roomHeight * shape.width)
        return {static_cast<int>(roomWidth),
                static_cast<int>(roomWidth * shape.height / shape.width)};
    return {static_cast<int>(roomHeight * shape.width / shape.height),
            static_cast<int>(roomHeight)};
}

WindowSize fitted(WindowSize wanted, const ScreenArea& usable) {
    if (wanted.width <= percentOf(usable.width) && wanted.height <= percentOf(usable.height))
        return wanted;
    return largestWithin(wanted, usable);
}

WindowPlan planWindow(WindowSize design, const std::optional<WindowSize>& given,
                      const std::optional<WindowSize>& remembered, const ScreenArea& usable) {
    WindowPlan plan;
    plan.frameFromDrawable = !given;
    if (given) {
        plan.window = fitted(*given, usable);
        if (plan.window != *given)
            plan.note = "the window of " + std::to_string(given->width) + "x" +
                        std::to_string(given->height) + " does not fit the screen's " +
                        std::to_string(usable.width) + "x" + std::to_string(usable.height) +
                        ": it opens at " + std::to_string(plan.window.width) + "x" +
                        std::to_string(plan.window.height) + ", the game drawn at the size given";
    } else {
        plan.window = remembered ? fitted(*remembered, usable) : largestWithin(design, usable);
    }
    plan.x = centredStart(usable.x, usable.width, plan.window.width);
    plan.y = centredStart(usable.y, usable.height, plan.window.height);
    return plan;
}

}  // namespace desktop
