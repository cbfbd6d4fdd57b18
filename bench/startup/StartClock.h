// The start-up benchmark's clock: the script hands each program the moment
// it launched it (BENCH_LAUNCH_NS, CLOCK_REALTIME nanoseconds); the program
// prints the milliseconds from then to its first frame on the screen.
#pragma once

#include <time.h>

#include <cstdio>
#include <cstdlib>

inline void reportFirstFrame(const char* program) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const char* launched = std::getenv("BENCH_LAUNCH_NS");
    if (launched == nullptr) return;
    const double nowNs = static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
    std::printf("%s first frame %.2f ms\n", program, (nowNs - std::atof(launched)) / 1e6);
    std::fflush(stdout);
}
