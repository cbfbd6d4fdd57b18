// The one clock the controller reads for the casino gift, the days played and
// the daily sign-in: the system time by default, a fixed time when set.
#pragma once

#include <cstdint>

class GameClock {
public:
    // Seconds since 1970-01-01 UTC: the set time, or the system time when none is set.
    static int64_t now();

    // The day number of now(): seconds divided by 86400, truncated.
    static int64_t today();

    // Makes now() return `seconds` until set again or cleared.
    static void set(int64_t seconds);

    // Moves a set time on by `seconds`; does nothing while the system time is used.
    static void advance(int64_t seconds);

    // Goes back to the system time.
    static void useSystemTime();
};
