// What each bet brings back at the game's payouts (the controller's profit
// table: Player 1 to 1, Banker 0.95 to 1, Tie 8 to 1, pairs 11 to 1, the
// Player and Banker stakes returned on a tie), for one round and on average.
#pragma once

#include <cstdint>

#include "designer/ExactOdds.h"

struct roundResult;

// The money a stake on `area` brings back after the round, stake included:
// stake x (rate + 100) / 100 truncated when it wins, the stake itself for
// Player and Banker on a tie, 0 when it loses.
int64_t betPayBack(int area, int64_t stake, const roundResult& round);

// The expected net return per unit staked on `area` (the house edge is its
// negative), from the exact odds. Stakes are taken in multiples of 100, so
// no truncation enters.
double expectedReturn(const ExactOdds& odds, int area);
