// Easing curves of timeline keys: how far along the way from one key to the
// next a property is, for a share of the time between them.
#pragma once

#include "stage/reader/SceneDescription.h"

namespace stage {

// Progress from 0 to 1 for the time share `t` (clamped to 0..1). Every curve
// gives exactly 0 at t = 0 and 1 at t = 1; back and elastic curves leave that
// range in between. Instant stays 0 until t reaches 1.
float easeProgress(const Easing& easing, float t);

}  // namespace stage
