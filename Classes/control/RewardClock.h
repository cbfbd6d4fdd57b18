// Rewards in time, on the game clock and shared by every player on the
// device: the casino gift after a countdown, days played and the daily
// sign-in. The markers live in custom.dat; saving the player is the caller's.
// A marker in the future (saved while the clock ran ahead) counts as now.
#pragma once

#include <cstdint>

#include "control/BaccaratUser.h"

namespace rewardClock {

// Casino gift: seconds left of a running countdown; 0 when it has just been
// paid into `player` (a debt is first forgiven; `paid` set: save the player);
// -1 when the player has too much money for one; a broke player starts one
// and gets "giftWait".
int32_t giftTimeLeft(BaccaratUser& player, bool& paid);
// Counts a new day played into `player` once per UTC day; true when counted
// (save the player).
bool countDayPlayed(BaccaratUser& player);
// True on the first call of each UTC day.
bool signIn();

}  // namespace rewardClock
