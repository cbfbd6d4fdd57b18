// Seat 0's chips in the simulator go through the table's own checks; computer
// chips are booked without checks, as the table books them.
#pragma once

#include <cstdint>

#include "control/BetLimits.h"

class BaccaratControl;

// Books one chip of kind `chip` on `area` for seat 0 when the table would take
// it; otherwise books nothing and says why.
ChipRefusal placeHumanChip(BaccaratControl& control, int area, int chip);

// The bet ceiling of the match being played ("highestPay" of its level).
int64_t currentCeiling(BaccaratControl& control);
