// The roads of one shoe together: the Big Road and its three derived roads,
// fed one round at a time, and the ask-road, what each road would show if
// Banker or Player won the next round.
#pragma once

#include <array>
#include <optional>

#include "roads/BigRoad.h"
#include "roads/DerivedRoad.h"
#include "roads/RoadRound.h"

// What one more win by one side would add to each road.
struct AskRoad {
    BigRoadEntry bigRoad;                               // the entry it would make
    std::array<std::optional<DerivedMark>, 3> derived;  // by kind - 1; none if not started
};

class ShoeRoads {
public:
    ShoeRoads();

    void addRound(const RoadRound& round);
    // Empty roads, as at the start of a shoe.
    void clear();

    const BigRoad& bigRoad() const { return big; }
    const DerivedRoad& derived(DerivedRoadKind kind) const {
        return derivedRoads[static_cast<int>(kind) - 1];
    }
    // The ask-road for a win by Banker (`banker`) or Player; no pairs.
    AskRoad ask(bool banker) const;
    int roundCount() const { return rounds; }

private:
    BigRoad big;
    std::array<DerivedRoad, 3> derivedRoads;
    int rounds = 0;
};
