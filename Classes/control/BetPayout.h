// The payout table, and what a stake brings back after a round at it.
// Settlement and the designers' tools share this one rule.
#pragma once

#include <cstdint>

#include "baccarat/BaccaratType.h"

struct roundResult;

// Profit in percent of a winning stake per area: a win of b returns b x (rate + 100) / 100.
constexpr int32_t betPayRate[kBaccaratAreaNum] = {100, 95, 800, 1100, 1100};

// The money a stake on `area` brings back after the round, stake included:
// stake x (rate + 100) / 100 truncated when it wins, the stake itself for
// Player and Banker on a tie, 0 when it loses.
int64_t betPayBack(int area, int64_t stake, const roundResult& round);
