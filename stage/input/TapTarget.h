// How large a finger's target is: a control smaller than the least tap size
// takes taps over a box grown about its centre to that size, on each side
// it lacks. The size is in points; the application sets it from the
// screen's pixels per point (so that a target is as many device pixels
// wide on every screen). 0, the default, grows nothing.
#pragma once

#include "stage/drawing/Geometry.h"

namespace stage {

void setLeastTapPoints(float points);
float leastTapPoints();

// `box` grown about its centre to at least leastTapPoints() wide and high.
Rect tapTarget(const Rect& box);

}  // namespace stage
