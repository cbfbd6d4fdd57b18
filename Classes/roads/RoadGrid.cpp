#include "roads/RoadGrid.h"

#include <algorithm>

// Seven wins in a row fill column 0 down to row 5, then (1, 5). The next streak starts at (1, 0),
// reaches row 4, finds (1, 5) taken and turns to (2, 4).
RoadCell RoadGrid::next(bool newStreak) const {
    if (newStreak || streakStartCol < 0) {
        int col = streakStartCol + 1;
        while (isTaken({col, 0})) ++col;
        return {col, 0};
    }
    const RoadCell below{last.col, last.row + 1};
    if (!turned && below.row < kRows && !isTaken(below)) return below;
    RoadCell right{last.col + 1, last.row};
    while (isTaken(right)) ++right.col;
    return right;
}

RoadCell RoadGrid::place(bool newStreak) {
    const bool starts = newStreak || streakStartCol < 0;
    const RoadCell cell = next(newStreak);
    if (starts) {
        streakStartCol = cell.col;
        turned = false;
    } else if (cell.row == last.row) {
        // Staying in the row means a turn; from then on free cells below are ignored.
        turned = true;
    }
    taken.insert({cell.col, cell.row});
    columns = std::max(columns, cell.col + 1);
    last = cell;
    return cell;
}

void RoadGrid::clear() {
    *this = RoadGrid();
}
