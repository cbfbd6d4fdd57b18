/*
 * Puts seat 0's chip through the limit check before booking it, and looks up the bet ceiling in
 * the settings of the level now in play.
 */
#include "sim/TableLimits.h"

#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "control/DataFiles.h"
#include "storage/GameData.h"

ChipRefusal placeHumanChip(BaccaratControl& control, int area, int chip) {
    const ChipRefusal refusal = humanChipRefusal(control, area, chip);
    // A refused chip never reaches the controller.
    if (refusal == ChipRefusal::accepted) control.betJetton(area, chip);
    return refusal;
}

int64_t currentCeiling(BaccaratControl& control) {
    const int level = control.getBaccaratDesktop()->currentLevel();
    return dataFiles::int64Of(dataFiles::levelSetting(level), gamedata::BaseScore::kHighestPay);
}
