// The fill geometry of the game's bars: which part of the bar's picture
// (in its unit square) a percentage shows, for a bar-change rate and a
// midpoint. The bars use rate (1, 0): the left part of the picture, from its
// left edge to the percentage of its width, over its full height.
#pragma once

#include "stage/drawing/Geometry.h"

// The shown part of the unit square, lower-left (minX, minY) to upper-right.
struct BarRanges {
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
};

// `percentage` 0 to 100. The y range is centred on the midpoint and moved back
// inside [0, 1]; the x range starts at 0 whatever the midpoint.
BarRanges barRanges(float percentage, stage::Vec2 rate, stage::Vec2 midpoint);
