// Sets a timeline track's value at a time on its node: position, scale,
// rotation, opacity, colour, visibility or a sprite's frame.
#pragma once

#include "stage/reader/AnimationManager.h"

namespace stage {

void applyTrack(const AnimatedTrack& track, float time);

}  // namespace stage
