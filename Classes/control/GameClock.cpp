/*
 * Gives the time from one optional fixed value shared by the whole program, falling back to the
 * system clock when it is empty.
 */
#include "control/GameClock.h"

#include <ctime>
#include <optional>

namespace {

constexpr int64_t kSecondsPerDay = 86400;

std::optional<int64_t>& fixedTime() {
    static std::optional<int64_t> seconds;
    return seconds;
}

}  // namespace

int64_t GameClock::now() {
    // Tests whether a time is set, not its value, so a time set to 0 still counts.
    if (fixedTime()) return *fixedTime();
    return static_cast<int64_t>(std::time(nullptr));
}

int64_t GameClock::today() {
    return now() / kSecondsPerDay;
}

void GameClock::set(int64_t seconds) {
    fixedTime() = seconds;
}

void GameClock::advance(int64_t seconds) {
    if (fixedTime()) *fixedTime() += seconds;
}

void GameClock::useSystemTime() {
    fixedTime().reset();
}
