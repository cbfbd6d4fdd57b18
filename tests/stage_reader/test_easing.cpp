// Easing curves: their ends, their middles and their shapes.
#include <gtest/gtest.h>

#include "stage/reader/Easing.h"

namespace stage {
namespace {

// Kept by hand: a new kind is tested for its ends only once it is added here.
const EasingKind kAllKinds[] = {
    EasingKind::Linear,     EasingKind::Instant,     EasingKind::EaseIn,      EasingKind::EaseOut,
    EasingKind::EaseInOut,  EasingKind::BackIn,      EasingKind::BackOut,     EasingKind::BackInOut,
    EasingKind::BounceIn,   EasingKind::BounceOut,   EasingKind::BounceInOut, EasingKind::ElasticIn,
    EasingKind::ElasticOut, EasingKind::ElasticInOut};

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (EasingKind kind : kAllKinds) {
        const Easing easing{kind, std::nullopt};
        // The ends are compared exactly, since an animation has to land on its key value without a
        // rounding error. Progress outside 0 to 1 gives the value of the nearer end.
        EXPECT_EQ(easeProgress(easing, 0), 0) << static_cast<int>(kind);
        EXPECT_EQ(easeProgress(easing, 1), 1) << static_cast<int>(kind);
        EXPECT_EQ(easeProgress(easing, -0.5f), 0) << static_cast<int>(kind);
        EXPECT_EQ(easeProgress(easing, 1.5f), 1) << static_cast<int>(kind);
    }
}

TEST(Easing, ValuesInBetween) {
    struct Case {
        Easing easing;
        float t;
        float expected;
    };
    // EaseIn squares by default, 0.5 giving 0.25, and the parameter replaces the exponent: with 3
    // it gives 0.125. EaseOut mirrors it, 1 - 0.25 = 0.75. BounceOut first touches 1 at 1 / 2.75,
    // so BounceIn, its mirror, is at 0 at 1 - 1 / 2.75.
    const Case cases[] = {
        {{EasingKind::Linear, {}}, 0.25f, 0.25f},    {{EasingKind::Instant, {}}, 0.99f, 0},
        {{EasingKind::EaseIn, {}}, 0.5f, 0.25f},     {{EasingKind::EaseIn, 3.0f}, 0.5f, 0.125f},
        {{EasingKind::EaseOut, {}}, 0.5f, 0.75f},    {{EasingKind::EaseInOut, {}}, 0.25f, 0.125f},
        {{EasingKind::EaseInOut, {}}, 0.5f, 0.5f},   {{EasingKind::EaseInOut, {}}, 0.75f, 0.875f},
        {{EasingKind::BounceOut, {}}, 1 / 2.75f, 1}, {{EasingKind::BounceIn, {}}, 1 - 1 / 2.75f, 0},
        {{EasingKind::BackInOut, {}}, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        // The tolerance is needed because 1 / 2.75 has no exact float value.
        EXPECT_NEAR(easeProgress(c.easing, c.t), c.expected, 1e-5f)
            << static_cast<int>(c.easing.kind) << " at " << c.t;
    }
}

TEST(Easing, BackAndElasticLeaveTheRange) {
    // Only the progress is limited to 0 to 1, not the result: these curves overshoot by design.
    EXPECT_LT(easeProgress({EasingKind::BackIn, {}}, 0.2f), 0);
    EXPECT_GT(easeProgress({EasingKind::BackOut, {}}, 0.8f), 1);
    float highest = 0;
    // The peak is searched for in steps of 0.01, so the test does not depend on where the curve
    // overshoots.
    for (float t = 0; t < 1; t += 0.01f)
        highest = std::max(highest, easeProgress({EasingKind::ElasticOut, {}}, t));
    EXPECT_GT(highest, 1);
}

}  // namespace
}  // namespace stage
