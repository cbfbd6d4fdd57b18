// The exact odds as a readable table: per bet, the winning sequences, the
// probability, the expected return and the house edge.
#pragma once

#include <string>

#include "odds/ExactOdds.h"

std::string oddsTable(const ExactOdds& odds);

// Level by level from 1 to `levels`, the odds of a main bet on Player and on
// Banker against the table's re-deal rule, for a shoe of `decks` decks.
std::string redealTable(int decks, int levels);
