/*
 * Tests one more chip against seat 0's limits from the controller's current bets and money; the
 * first test that fails decides the answer.
 */
#include "control/BetLimits.h"

#include "control/BaccaratControl.h"

ChipRefusal humanChipRefusal(BaccaratControl& control, int area, int chip) {
    if (control.getBetJetton(0, -1, -1) >= kTableChipLimit) return ChipRefusal::tooManyChips;
    // Counts the new chip in: 900 staked and a chip worth 100 are tested as 1000.
    const int64_t staked = int64_t{control.getBetScore(0, -1)} + control.getBetJettonScore(chip);
    if (control.getHighestPay() < staked) return ChipRefusal::ceiling;
    if (control.readUserInfo(0).totalScore < staked) return ChipRefusal::money;
    const bool bothSides =
        (area == BaccaratPlayer && control.getBetJetton(0, BaccaratBanker, -1) > 0) ||
        (area == BaccaratBanker && control.getBetJetton(0, BaccaratPlayer, -1) > 0);
    return bothSides ? ChipRefusal::bothSides : ChipRefusal::accepted;
}
