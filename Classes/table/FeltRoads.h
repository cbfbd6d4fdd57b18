// The roads on the felt: a strip at the top of the table, always in sight,
// with the bead plate (columns of six, first round at the top left) and the
// Big Road, each showing its newest columns, and the Banker, Player and Tie
// counts of the match. A tap on it opens the full roads view; the table
// hands it each round as the result is revealed. Its nodes are members of the
// table's scene file: the strip's backing "feltRoads", two road strips of the
// stems "feltBead" and "feltBigRoad", and the counts "feltBankerCount",
// "feltPlayerCount" and "feltTieCount" beside marks of the winners' colours.
#pragma once

#include "baccarat/BaccaratType.h"
#include "frame/BindingConvention.h"
#include "roads/BigRoad.h"
#include "stage/nodes/Label.h"
#include "table/RoadStrip.h"

class FeltRoads {
public:
    static const MemberTable<FeltRoads>& memberTable();

    // Empty roads and counts of 0.
    void clear();
    // The round's bead, its Big Road entry or tie, and the counts.
    void addRound(BaccaratType winner, bool playerPair, bool bankerPair);
    // Whether the scene point `point` lies on the strip.
    bool contains(stage::Vec2 point) const;

    const RoadStrip& beadPlate() const { return bead; }
    const RoadStrip& bigRoadStrip() const { return big; }
    int rounds() const { return roundCount; }

private:
    void redrawBigRoad();
    void showCounts();

    BigRoad road;
    RoadStrip bead;
    RoadStrip big;
    stage::RefPtr<stage::Node> backing;  // "feltRoads": the strip's area, taps included
    stage::RefPtr<stage::Label> bankerCount, playerCount, tieCount;
    int counts[3] = {};  // rounds won by Player, Banker, Tie
    int roundCount = 0;
};
