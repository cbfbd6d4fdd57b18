/*
 * Finds the keys around a time by binary search and blends their numbers, or holds one key's value
 * where there is nothing to blend.
 */
#include "stage/reader/TrackSampling.h"

#include <algorithm>

#include "stage/reader/Easing.h"

namespace stage {
namespace {

TrackSample sampleOf(const ResolvedKey& key) {
    return TrackSample{key.numbers, key.frame};
}

}  // namespace

TrackSample sampleTrack(const std::vector<ResolvedKey>& keys, float time, bool stepped) {
    // The first key later than `time`; the one before it is the key reached.
    const auto later =
        std::upper_bound(keys.begin(), keys.end(), time,
                         [](float t, const ResolvedKey& key) { return t < key.time; });
    if (later == keys.begin()) return sampleOf(keys.front());
    const ResolvedKey& from = *(later - 1);
    if (later == keys.end() || stepped) return sampleOf(from);
    const ResolvedKey& to = *later;
    // The divisor is above 0, since `to` is later than `time` and `from` is not. Keys at 1 and 3
    // with values 10 and 20 give 0.5 at time 2, so 15 when linear.
    const float progress = easeProgress(from.easing, (time - from.time) / (to.time - from.time));
    TrackSample sample;
    for (std::size_t i = 0; i < sample.numbers.size(); ++i) {
        sample.numbers[i] = from.numbers[i] + (to.numbers[i] - from.numbers[i]) * progress;
    }
    return sample;
}

}  // namespace stage
