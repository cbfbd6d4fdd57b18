/*
 * Computes an interval that keeps a sensible width even at 0 hits, where a plain error margin
 * around the frequency would shrink to nothing.
 */
#include "sim/Confidence.h"

#include <algorithm>
#include <cmath>

Interval wilsonInterval95(int64_t hits, int64_t trials) {
    if (trials <= 0) return {0.0, 1.0};
    constexpr double z = 1.959963984540054;
    const double n = static_cast<double>(trials);
    const double p = static_cast<double>(hits) / n;
    const double denominator = 1 + z * z / n;
    const double centre = (p + z * z / (2 * n)) / denominator;
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / denominator;
    // 0 hits in 100 trials give 0 to about 0.037.
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}
