/*
 * Turns a share of time into progress along a curve. easeProgress settles both ends, curve picks
 * the formula and its parameter for the easing kind, and shaped derives the out and in-out forms,
 * so a family of curves needs just its in-curve. The in-curves share one signature for that
 * reason, and those without a parameter ignore the second argument.
 */
#include "stage/reader/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stage {
namespace {

constexpr float kDefaultPower = 2;
constexpr float kDefaultPeriod = 0.3f;
constexpr float kBackOvershoot = 1.70158f;

enum class Shape { In, Out, InOut };

float powerIn(float t, float rate) {
    return std::pow(t, rate);
}

float backIn(float t, float) {
    // Negative at first, which gives the pull backwards: t = 0.4 yields about -0.1.
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

// A ball dropped on the floor: four arcs, each lower than the one before.
float bounceOutCurve(float t) {
    // As k equals d * d, the arcs meet at height 1, at t = 1/d, 2/d and 2.5/d; changing one
    // constant alone breaks the joins. At t = 0.5 the second arc gives 0.0156 + 0.75, about 0.766.
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) return k * (t - 1.5f / d) * (t - 1.5f / d) + 0.75f;
    if (t < 2.5f / d) return k * (t - 2.25f / d) * (t - 2.25f / d) + 0.9375f;
    return k * (t - 2.625f / d) * (t - 2.625f / d) + 0.984375f;
}

float bounceIn(float t, float) {
    return 1 - bounceOutCurve(1 - t);
}

float elasticIn(float t, float period) {
    // u runs from -1 to 0, so the swing grows from about 0.001 to 1. With period 0.3, t = 0.5
    // gives about -0.016.
    const float u = t - 1;
    return -std::pow(2.0f, 10 * u) *
           std::sin((u - period / 4) * 2 * std::numbers::pi_v<float> / period);
}

// Out is the in-curve turned round; in-out is the in-curve, then the out-curve.
float shaped(float (*in)(float, float), float t, float parameter, Shape shape) {
    switch (shape) {
        case Shape::In:
            return in(t, parameter);
        case Shape::Out:
            return 1 - in(1 - t, parameter);
        case Shape::InOut:
            // Both halves meet at 0.5. For a power of 2, t = 0.25 gives 0.25 / 2 = 0.125 and t =
            // 0.75 gives 1 - 0.125 = 0.875.
            return t < 0.5f ? in(2 * t, parameter) / 2 : 1 - in(2 - 2 * t, parameter) / 2;
    }
    return t;
}

float curve(const Easing& easing, float t) {
    // The one optional rate is the exponent for power curves and the period for elastic ones;
    // back, bounce, linear and instant ignore it.
    const float power = easing.rate.value_or(kDefaultPower);
    const float period = easing.rate.value_or(kDefaultPeriod);
    switch (easing.kind) {
        case EasingKind::Linear:
            return t;
        case EasingKind::Instant:
            return 0;
        case EasingKind::EaseIn:
            return shaped(powerIn, t, power, Shape::In);
        case EasingKind::EaseOut:
            return shaped(powerIn, t, power, Shape::Out);
        case EasingKind::EaseInOut:
            return shaped(powerIn, t, power, Shape::InOut);
        case EasingKind::BackIn:
            return shaped(backIn, t, 0, Shape::In);
        case EasingKind::BackOut:
            return shaped(backIn, t, 0, Shape::Out);
        case EasingKind::BackInOut:
            return shaped(backIn, t, 0, Shape::InOut);
        case EasingKind::BounceIn:
            return shaped(bounceIn, t, 0, Shape::In);
        case EasingKind::BounceOut:
            return shaped(bounceIn, t, 0, Shape::Out);
        case EasingKind::BounceInOut:
            return shaped(bounceIn, t, 0, Shape::InOut);
        case EasingKind::ElasticIn:
            return shaped(elasticIn, t, period, Shape::In);
        case EasingKind::ElasticOut:
            return shaped(elasticIn, t, period, Shape::Out);
        case EasingKind::ElasticInOut:
            return shaped(elasticIn, t, period, Shape::InOut);
    }
    return t;
}

}  // namespace

float easeProgress(const Easing& easing, float t) {
    // The ends are fixed here because the formulas may miss them: elasticIn at 0 is near -0.0005
    // for the default period, and Instant would never reach 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return curve(easing, t);
}

}  // namespace stage
