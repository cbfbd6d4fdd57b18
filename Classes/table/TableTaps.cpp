/*
 * Remembers the place where a touch began and reports a tap only if the touch ends on that same
 * place; attach and end both drop the hold.
 */
#include "table/TableTaps.h"

#include "frame/TouchHelpers.h"
#include "table/FeltRoads.h"

void TableTaps::attach(const Nodes& places) {
    nodes = places;
    held = None;
}

TableTaps::Place TableTaps::placeAt(stage::Vec2 point) const {
    // The order settles overlaps: roads first, then rank, then days; a hidden plate takes no tap.
    if (nodes.roads && nodes.roads->contains(point)) return Roads;
    if (nodes.rank && nodes.rank->isVisible() && isInTapTarget(point, nodes.rank)) return Rank;
    if (nodes.days && nodes.days->isVisible() && isInTapTarget(point, nodes.days)) return Days;
    return None;
}

bool TableTaps::begin(stage::Vec2 point) {
    held = placeAt(point);
    return held != None;
}

TableTaps::Place TableTaps::end(stage::Vec2 point) {
    const Place began = held;
    held = None;
    return placeAt(point) == began ? began : None;
}
