#include "roads/DerivedRoad.h"

std::optional<RoadColour> derivedMarkColour(const std::vector<int>& streakLengths, int streak,
                                            int depth, int k) {
    // The road starts at depth 1 of streak k or at the start of streak k + 1.
    if (streak < k || (streak == k && depth < 1)) return std::nullopt;
    if (depth == 0) {
        const bool same = streakLengths[streak - 1] == streakLengths[streak - 1 - k];
        return same ? RoadColour::Red : RoadColour::Blue;
    }
    // Blue when the streak k to the left ends exactly beside the one above.
    return streakLengths[streak - k] == depth ? RoadColour::Blue : RoadColour::Red;
}

void DerivedRoad::addEntry(const std::vector<int>& streakLengths, int streak, int depth) {
    const std::optional<RoadColour> colour =
        derivedMarkColour(streakLengths, streak, depth, static_cast<int>(roadKind));
    if (!colour) return;
    const bool newStreak = roadMarks.empty() || roadMarks.back().colour != *colour;
    roadMarks.push_back({grid.place(newStreak), *colour});
}

void DerivedRoad::clear() {
    roadMarks.clear();
    grid.clear();
}
