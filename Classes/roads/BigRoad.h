// The Big Road: one entry per round won by Banker or Player, a column per
// streak of one side's wins, six rows with the dragon tail. Ties are not
// entries: each adds one to the latest entry's tie count (ties before the
// first entry go on the first entry when it comes).
#pragma once

#include <vector>

#include "roads/RoadGrid.h"
#include "roads/RoadRound.h"

struct BigRoadEntry {
    RoadCell cell;            // where the entry is drawn
    int streak = 0;           // index of its streak (logical column), from 0
    int depth = 0;            // its place within the streak (logical row), from 0
    bool banker = false;      // won by Banker; else by Player
    int ties = 0;             // ties counted on this entry
    bool playerPair = false;  // its own round's pairs (a tie's pairs are not shown)
    bool bankerPair = false;
};

class BigRoad {
public:
    // Adds a round: an entry for a Banker or Player win, a tie on the latest entry.
    void addRound(const RoadRound& round);
    void clear();

    const std::vector<BigRoadEntry>& entries() const { return roadEntries; }
    // Length of each streak, in order; every streak but the last is complete.
    const std::vector<int>& streakLengths() const { return lengths; }
    // Ties seen before the first entry, not yet on any entry.
    int pendingTies() const { return leadingTies; }
    int columnCount() const { return grid.columnCount(); }

private:
    std::vector<BigRoadEntry> roadEntries;
    std::vector<int> lengths;
    RoadGrid grid;
    int leadingTies = 0;
};
