#include "sim/TableLimits.h"

#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "control/ControlData.h"
#include "storage/GameData.h"

ChipRefusal placeHumanChip(BaccaratControl& control, int64_t ceiling, int area, int chip) {
    if (control.getBetJetton(0, -1, -1) >= tableChipLimit) return ChipRefusal::tooManyChips;
    const int64_t staked = control.getBetScore(0, -1) + control.getBetJettonScore(chip);
    if (ceiling < staked) return ChipRefusal::ceiling;
    if (control.getUserTotalScore(0) < staked) return ChipRefusal::money;
    const bool bothSides =
        (area == BaccaratPlayer && control.getBetJetton(0, BaccaratBanker, -1) > 0) ||
        (area == BaccaratBanker && control.getBetJetton(0, BaccaratPlayer, -1) > 0);
    if (bothSides) return ChipRefusal::bothSides;
    control.betJetton(area, chip);
    return ChipRefusal::accepted;
}

int64_t currentCeiling(BaccaratControl& control) {
    const int level = control.getBaccaratDesktop()->currentLevel();
    return controlData::intOf(controlData::levelSetting(level), gamedata::BaseScore::kHighestPay);
}
