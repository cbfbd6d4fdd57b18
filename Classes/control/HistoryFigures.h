// The figures the statistics pop-up shows, worked out from the history: the
// shoe's outcome counts and streaks (the rounds of the match in play) and the
// player's lifetime figures over the kept matches.
#pragma once

#include <cstdint>

#include "control/MatchHistory.h"

namespace historyFigures {

struct Shoe {
    int rounds = 0;
    int wins[3] = {};     // by BaccaratPlayer, BaccaratBanker, BaccaratTie
    int longest[3] = {};  // the longest run of each outcome in a row
    int playerPairs = 0;
    int bankerPairs = 0;
    int naturals = 0;  // rounds where either hand's first two cards make 8 or 9
};

struct Lifetime {
    int matches = 0;
    int rounds = 0;
    int staked[kBaccaratAreaNum] = {};  // rounds with money on each area
    int won[kBaccaratAreaNum] = {};     // of those, rounds the area won
    int64_t biggestWin = 0;             // the best round net, 0 when none won
};

Shoe shoeOf(const matchHistory::Match& match);
Lifetime lifetimeOf(const matchHistory::PlayerHistory& history);
// `part` of `whole` in whole percent, rounded; 0 when `whole` is 0.
int percent(int part, int whole);

}  // namespace historyFigures
