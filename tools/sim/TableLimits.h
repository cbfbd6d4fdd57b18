// The checks the table applies to every chip the human player puts down, in
// the table's order: at most 30 chips, the level's bet ceiling, the player's
// money, and never Player and Banker together. Computer chips are booked
// without checks, as the table books them.
#pragma once

#include <cstdint>

class BaccaratControl;

enum class ChipRefusal : int { accepted = 0, tooManyChips, ceiling, money, bothSides };
constexpr int chipRefusalKinds = 5;
constexpr int tableChipLimit = 30;

// Books one chip of kind `chip` on `area` for seat 0 when the table would take
// it; otherwise books nothing and says why.
ChipRefusal placeHumanChip(BaccaratControl& control, int64_t ceiling, int area, int chip);

// The bet ceiling of the match being played ("highestPay" of its level).
int64_t currentCeiling(BaccaratControl& control);
