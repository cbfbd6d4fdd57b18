/*
 * Widens boxes that are too small to tap, using one least size shared by the whole program.
 */
#include "stage/input/TapTarget.h"

#include <algorithm>

namespace stage {

namespace {

float least = 0;

}  // namespace

void setLeastTapPoints(float points) {
    least = std::max(0.0f, points);
}

float leastTapPoints() {
    return least;
}

Rect tapTarget(const Rect& box) {
    const float width = std::max(box.size.width, least);
    const float height = std::max(box.size.height, least);
    // With a least size of 44, a box 20 wide at x = 100 becomes 44 wide from x = 88.
    return {box.getMidX() - width / 2, box.getMidY() - height / 2, width, height};
}

}  // namespace stage
