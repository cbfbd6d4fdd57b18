// The sizes of a match: seats at the table, chip kinds of a level, levels
// that keep stars.
#pragma once

constexpr int kBaccaratSeatNum = 6;    // seat 0 the human player, 1-5 computer players
constexpr int kBaccaratChipKinds = 3;  // the level's three chips, smallest first
constexpr int kBaccaratStarLevels = 40;
