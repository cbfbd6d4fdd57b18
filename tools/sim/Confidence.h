// Confidence intervals for the frequencies the simulator reports.
#pragma once

#include <cstdint>

struct Interval {
    double low = 0;
    double high = 0;
};

// The Wilson score interval at 95 % for `hits` in `trials`; [0, 1] with no trials.
Interval wilsonInterval95(int64_t hits, int64_t trials);
