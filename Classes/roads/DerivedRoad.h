// A road derived from the Big Road's streaks: Big Eye Boy compares each
// entry with the streak one to its left (k = 1), Small Road two (k = 2),
// Cockroach Pig three (k = 3). Red says the shoe repeats its pattern, blue
// that it breaks it. The marks are laid out like a Big Road of their own:
// a colour's run is a column, six rows, the same dragon tail.
#pragma once

#include <optional>
#include <vector>

#include "roads/RoadGrid.h"
#include "roads/RoadRound.h"

enum class DerivedRoadKind { BigEyeBoy = 1, SmallRoad = 2, CockroachPig = 3 };

constexpr DerivedRoadKind kDerivedRoadKinds[] = {
    DerivedRoadKind::BigEyeBoy, DerivedRoadKind::SmallRoad, DerivedRoadKind::CockroachPig};

struct DerivedMark {
    RoadCell cell;
    RoadColour colour = RoadColour::Red;
};

// The mark a derived road of distance `k` adds for the Big Road entry at
// `depth` of streak `streak`, given the streaks' lengths so far (the entry
// included); none before the road's starting point.
std::optional<RoadColour> derivedMarkColour(const std::vector<int>& streakLengths, int streak,
                                            int depth, int k);

class DerivedRoad {
public:
    explicit DerivedRoad(DerivedRoadKind kind) : roadKind(kind) {}

    // Adds the mark of the Big Road's newest entry, if the road has started.
    void addEntry(const std::vector<int>& streakLengths, int streak, int depth);
    void clear();

    DerivedRoadKind kind() const { return roadKind; }
    const std::vector<DerivedMark>& marks() const { return roadMarks; }
    int columnCount() const { return grid.columnCount(); }

private:
    DerivedRoadKind roadKind;
    std::vector<DerivedMark> roadMarks;
    RoadGrid grid;
};
