// Rewards in time: the casino gift after a countdown, days played and the
// daily sign-in, all on the game clock and shared by every player on the device.
#include <algorithm>
#include <climits>

#include "control/BaccaratControl.h"
#include "control/ControlData.h"
#include "control/GameClock.h"
#include "control/Saturating.h"
#include "storage/GameData.h"

namespace {

namespace markerKey = gamedata::UserInfo;
namespace systemKey = gamedata::System;

// Money up to which a player may ask for the casino gift.
constexpr int64_t giftMoneyLimit = 100;

int32_t clampedSeconds(int64_t seconds) {
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, INT_MIN, INT_MAX));
}

}  // namespace

int32_t BaccaratControl::giftTimeLeft() {
    const int64_t started = controlData::userInfoInt(markerKey::kGiftTime);
    const int64_t wait = controlData::systemInt(systemKey::kGiftWait);
    const int64_t now = GameClock::now();
    if (started != 0) {
        const int64_t elapsed = saturating::subtract(now, started);
        if (elapsed < wait) return clampedSeconds(saturating::subtract(wait, elapsed));
        BaccaratUser& player = users[0];
        if (player.totalScore < 0) player.totalScore = 0;
        player.totalScore =
            saturating::add(player.totalScore, controlData::systemInt(systemKey::kGiftEach));
        controlData::writeUserInfo(markerKey::kGiftTime, int64_t{0});
        saveUserInfo();
        return 0;
    }
    if (users[0].totalScore > giftMoneyLimit) return -1;
    controlData::writeUserInfo(markerKey::kGiftTime, now);
    return clampedSeconds(wait);
}

void BaccaratControl::judgeUserDays() {
    const int64_t today = GameClock::today();
    if (controlData::userInfoInt(markerKey::kPlayDate) >= today) return;
    controlData::writeUserInfo(markerKey::kPlayDate, today);
    users[0].prestige = saturating::add(users[0].prestige, 1);
    saveUserInfo();
}

bool BaccaratControl::signIn() {
    const int64_t today = GameClock::today();
    if (controlData::userInfoInt(markerKey::kSignInDate) >= today) return false;
    controlData::writeUserInfo(markerKey::kSignInDate, today);
    return true;
}
