#include "screens/ProgressGeometry.h"

namespace {

// Moves [low, high] back inside [0, 1]: a part below 0 goes to the top, a
// part above 1 comes off the bottom.
void moveInside(float& low, float& high) {
    if (low < 0) {
        high -= low;
        low = 0;
    }
    if (high > 1) {
        low -= high - 1;
        high = 1;
    }
}

}  // namespace

BarRanges barRanges(float percentage, stage::Vec2 rate, stage::Vec2 midpoint) {
    const float a = percentage / 100;
    const float halfX = (1 - rate.x + rate.x * a) / 2;
    const float halfY = (1 - rate.y + rate.y * a) / 2;
    BarRanges r;
    r.minY = midpoint.y - halfY;
    r.maxY = midpoint.y + halfY;
    moveInside(r.minY, r.maxY);

    float width = 2 * halfX;
    r.minX = 0;
    r.maxX = width;
    if (width < 0) r.maxX = -width;
    if (r.maxX > 1) {
        r.minX -= r.maxX - 1;
        r.maxX = 1;
    }
    return r;
}
