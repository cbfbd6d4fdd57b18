// The value of one keyframed property at a time of its timeline. Keys hold
// their values already resolved to numbers (points, factors, degrees,
// opacity, colour channels, 0/1 for visibility) or, for frames, a name.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "stage/reader/SceneDescription.h"

namespace stage {

struct ResolvedKey {
    float time = 0;
    std::array<float, 3> numbers{};  // as many as the property has; the rest 0
    std::string frame;               // frame tracks only
    Easing easing;                   // shapes the way to the next key
};

struct TrackSample {
    std::array<float, 3> numbers{};
    std::string frame;
};

// The value at `time`: the first key's before it, the last key's after the
// last, eased between two keys by the earlier key's easing. `stepped` tracks
// (visibility, frames) take the value of the last key reached. `keys` holds
// at least one key, in time order.
TrackSample sampleTrack(const std::vector<ResolvedKey>& keys, float time, bool stepped);

}  // namespace stage
