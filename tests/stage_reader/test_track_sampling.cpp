// Sampling a keyframed property between, on and beyond its keys.
#include <gtest/gtest.h>

#include "stage/reader/TrackSampling.h"

namespace stage {
namespace {

ResolvedKey key(float time, float value, EasingKind easing = EasingKind::Linear) {
    ResolvedKey k;
    k.time = time;
    k.numbers = {value, value * 2, 0};
    k.easing.kind = easing;
    return k;
}

TEST(TrackSampling, EasedTrack) {
    const std::vector<ResolvedKey> keys = {key(1, 10), key(2, 20, EasingKind::Instant),
                                           key(3, 40, EasingKind::EaseIn), key(4, 80), key(4, 100)};
    struct Case {
        float time;
        float expected;
    };
    const Case cases[] = {
        {0, 10},  // before the first key: its value
        {1, 10},  {1.5f, 15}, {1.75f, 17.5f},
        {2, 20},  {2.9f, 20},  // instant holds until the next key
        {3, 40},  {3.5f, 50},  // ease-in: a quarter of the way at half time
        {4, 100}, {9, 100},    // two keys at one time: the later one wins
    };
    for (const Case& c : cases) {
        const TrackSample sample = sampleTrack(keys, c.time, false);
        EXPECT_FLOAT_EQ(sample.numbers[0], c.expected) << c.time;
        EXPECT_FLOAT_EQ(sample.numbers[1], c.expected * 2) << c.time;
    }
}

TEST(TrackSampling, SteppedTrackTakesTheLastKeyReached) {
    std::vector<ResolvedKey> keys = {key(0.5f, 1), key(1, 0), key(2, 1)};
    keys[0].frame = "a.png";
    keys[1].frame = "b.png";
    keys[2].frame = "c.png";
    struct Case {
        float time;
        float visible;
        const char* frame;
    };
    const Case cases[] = {{0, 1, "a.png"},    {0.99f, 1, "a.png"}, {1, 0, "b.png"},
                          {1.5f, 0, "b.png"}, {2, 1, "c.png"},     {5, 1, "c.png"}};
    for (const Case& c : cases) {
        const TrackSample sample = sampleTrack(keys, c.time, true);
        EXPECT_EQ(sample.numbers[0], c.visible) << c.time;
        EXPECT_EQ(sample.frame, c.frame) << c.time;
    }
}

}  // namespace
}  // namespace stage
