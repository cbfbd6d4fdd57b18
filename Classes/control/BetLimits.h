// The checks every chip of the human player passes before the table takes it,
// in the table's order: at most 30 chips, the level's bet ceiling (which may
// be reached exactly), the player's money (which may be staked exactly), and
// never Player and Banker together. The table scene words the refusals; the
// designers' simulator counts them.
#pragma once

#include <cstdint>

class BaccaratControl;

enum class ChipRefusal : int { accepted = 0, tooManyChips, ceiling, money, bothSides };
constexpr int kChipRefusalKinds = 5;
constexpr int kTableChipLimit = 30;  // chips seat 0 may have down in one round

// Why a chip of kind `chip` on `area` for seat 0 would be refused now, or
// accepted. Books nothing.
ChipRefusal humanChipRefusal(BaccaratControl& control, int area, int chip);
// Why seat 0's stake could not grow by `chips` more chips worth `money`
// (the count, the ceiling, the money), or accepted. Books nothing.
ChipRefusal stakeGrowthRefusal(BaccaratControl& control, int chips, int64_t money);
