// The places of the table that answer a tap by opening a view: the roads
// strip (the full roads view), the rank plate (the rank ladder) and the days
// plate (what the days count). A tap counts where it both began and ended.
#pragma once

#include "stage/drawing/Geometry.h"
#include "stage/nodes/Node.h"

class FeltRoads;

class TableTaps {
public:
    enum Place { None, Roads, Rank, Days };

    struct Nodes {
        const FeltRoads* roads = nullptr;
        stage::Node* rank = nullptr;
        stage::Node* days = nullptr;
    };

    void attach(const Nodes& places);

    // The place at the scene point `point`, or None.
    Place placeAt(stage::Vec2 point) const;
    // A touch begins at `point`: true when it is on a place, which it holds.
    bool begin(stage::Vec2 point);
    // Whether the touch under way began on a place.
    bool isHeld() const { return held != None; }
    // The touch ends at `point`: the place tapped, None when it moved off.
    Place end(stage::Vec2 point);

private:
    Nodes nodes;
    Place held = None;
};
