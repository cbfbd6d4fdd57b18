// The exact odds as a readable table: per bet, the winning sequences, the
// probability, the expected return and the house edge.
#pragma once

#include <string>

#include "designer/ExactOdds.h"

std::string oddsTable(const ExactOdds& odds);
