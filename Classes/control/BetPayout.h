// What a stake brings back after a round at the payout table. Settlement and
// the designers' tools share this one rule.
#pragma once

#include <cstdint>

struct roundResult;

// The money a stake on `area` brings back after the round, stake included:
// stake x (rate + 100) / 100 truncated when it wins, the stake itself for
// Player and Banker on a tie, 0 when it loses.
int64_t betPayBack(int area, int64_t stake, const roundResult& round);
