// The placement of a road's marks on its grid of six rows, with the dragon
// tail: a mark either starts a new streak or continues the latest one, and
// the grid finds its cell. Shared by the Big Road and the derived roads.
#pragma once

#include <set>
#include <utility>

// A cell of a road's grid: column from the left, row from the top.
struct RoadCell {
    int col = 0;
    int row = 0;
    bool operator==(const RoadCell&) const = default;
};

class RoadGrid {
public:
    static constexpr int kRows = 6;

    // The cell of the next mark. A new streak starts at row 0 of the first
    // column after the previous streak's first column whose row 0 is free; a
    // streak goes down while the cell below exists and is free, else turns
    // right and keeps to that row, skipping taken cells.
    RoadCell place(bool newStreak);

    void clear();
    bool isTaken(RoadCell cell) const { return taken.count({cell.col, cell.row}) != 0; }
    // Columns in use: the rightmost taken column + 1 (0 when empty).
    int columnCount() const { return columns; }

private:
    RoadCell next(bool newStreak) const;

    std::set<std::pair<int, int>> taken;  // (col, row) of every placed mark
    RoadCell last;                        // the latest mark's cell
    int streakStartCol = -1;              // first column of the latest streak; -1 when empty
    bool turned = false;                  // the latest streak has turned right
    int columns = 0;
};
