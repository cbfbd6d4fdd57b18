// Where the chips on a bet area lie: the area less the column of its stake
// plates, so that a chip never lands under the figures a player reads.
#pragma once

#include <initializer_list>

#include "stage/drawing/Geometry.h"
#include "stage/nodes/Node.h"

// The area's rectangle in scene coordinates, cut off at the left edge of the
// leftmost of `plates` that lie inside it; the whole area when none does,
// and an empty rectangle with no area.
stage::Rect chipZoneOf(stage::Node* area, std::initializer_list<stage::Node*> plates);

// The range, in points, over which a chip `chipSize` across may scatter in a
// zone side of `side` points: what is left once the chip fits, never below 0.
int chipScatterRange(float side, float chipSize);
