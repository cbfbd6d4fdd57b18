/*
 * Works out, from the rectangles of an area and its plates, where chips may lie and how far they
 * may scatter there.
 */
#include "table/ChipZone.h"

#include <algorithm>

#include "frame/TouchHelpers.h"

stage::Rect chipZoneOf(stage::Node* area, std::initializer_list<stage::Node*> plates) {
    if (!area) return {};
    const stage::Rect box = getTrueArea(area);
    float right = box.getMaxX();
    for (stage::Node* plate : plates) {
        if (!plate) continue;
        const stage::Rect shown = getTrueArea(plate);
        // A plate counts only if its middle is inside the area; with plates starting at 80 and 90,
        // the zone ends at 80.
        if (shown.getMidX() < box.getMinX() || shown.getMidX() > box.getMaxX() ||
            shown.getMidY() < box.getMinY() || shown.getMidY() > box.getMaxY())
            continue;
        right = std::min(right, shown.getMinX());
    }
    return {box.getMinX(), box.getMinY(), right - box.getMinX(), box.size.height};
}

int chipScatterRange(float side, float chipSize) {
    return std::max(0, static_cast<int>(side - chipSize));
}
