// The bead plate: one bead per round in the order played, in columns of six
// read as casino players read them: the first round at the top left, down the
// column, then the next column to the right.
#pragma once

#include "roads/RoadGrid.h"

// The cell of the round `round` (from 0); a negative round goes to the first cell.
constexpr RoadCell beadPlateCell(int round) {
    if (round < 0) round = 0;
    return {round / RoadGrid::kRows, round % RoadGrid::kRows};
}

// Columns taken by `rounds` beads.
constexpr int beadPlateColumns(int rounds) {
    return rounds > 0 ? (rounds + RoadGrid::kRows - 1) / RoadGrid::kRows : 0;
}
