#include "control/RewardClock.h"

#include <algorithm>
#include <climits>

#include "control/DataFiles.h"
#include "control/GameClock.h"
#include "control/Saturating.h"
#include "storage/GameData.h"

namespace {

namespace markerKey = gamedata::UserInfo;
namespace systemKey = gamedata::System;

// Money up to which a player may ask for the casino gift.
constexpr int64_t kGiftMoneyLimit = 100;

int32_t clampedSeconds(int64_t seconds) {
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, INT_MIN, INT_MAX));
}

// A marker stamped in the future (saved while the clock ran ahead) counts as
// stamped `now`, and is stored so: what it starts runs from the corrected clock.
int64_t markerUpTo(const char* key, int64_t now) {
    const int64_t stamped = dataFiles::userInfoInt(key);
    if (stamped <= now) return stamped;
    dataFiles::writeUserInfo(key, now);
    return now;
}

}  // namespace

namespace rewardClock {

int32_t giftTimeLeft(BaccaratUser& player, bool& paid) {
    paid = false;
    const int64_t now = GameClock::now();
    const int64_t started = markerUpTo(markerKey::kGiftTime, now);
    const int64_t wait = dataFiles::systemInt(systemKey::kGiftWait);
    if (started != 0) {
        const int64_t elapsed = saturating::subtract(now, started);
        if (elapsed < wait) return clampedSeconds(saturating::subtract(wait, elapsed));
        if (player.totalScore < 0) player.totalScore = 0;
        player.totalScore =
            saturating::add(player.totalScore, dataFiles::systemInt(systemKey::kGiftEach));
        dataFiles::writeUserInfo(markerKey::kGiftTime, int64_t{0});
        paid = true;
        return 0;
    }
    if (player.totalScore > kGiftMoneyLimit) return -1;
    dataFiles::writeUserInfo(markerKey::kGiftTime, now);
    return clampedSeconds(wait);
}

bool countDayPlayed(BaccaratUser& player) {
    const int64_t today = GameClock::today();
    if (markerUpTo(markerKey::kPlayDate, today) >= today) return false;
    dataFiles::writeUserInfo(markerKey::kPlayDate, today);
    player.prestige = saturating::add(player.prestige, 1);
    return true;
}

bool signIn() {
    const int64_t today = GameClock::today();
    if (markerUpTo(markerKey::kSignInDate, today) >= today) return false;
    dataFiles::writeUserInfo(markerKey::kSignInDate, today);
    return true;
}

}  // namespace rewardClock
