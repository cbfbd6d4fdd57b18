/*
 * Turns rounds into entries, keeping the logical position (streak, depth) apart from the drawn
 * cell that the grid picks.
 */
#include "roads/BigRoad.h"

void BigRoad::addRound(const RoadRound& round) {
    if (round.winner == RoadWinner::Tie) {
        if (roadEntries.empty()) {
            ++leadingTies;
        } else {
            ++roadEntries.back().ties;
        }
        return;
    }
    BigRoadEntry entry;
    entry.banker = round.winner == RoadWinner::Banker;
    entry.playerPair = round.playerPair;
    entry.bankerPair = round.bankerPair;
    const bool newStreak = roadEntries.empty() || roadEntries.back().banker != entry.banker;
    if (newStreak) {
        lengths.push_back(0);
    }
    entry.streak = static_cast<int>(lengths.size()) - 1;
    // Post-increment: a third straight win gets depth 2 and leaves the length at 3.
    entry.depth = lengths.back()++;
    entry.cell = grid.place(newStreak);
    // Tested before the push, so only the first entry takes the leading ties.
    if (roadEntries.empty()) {
        entry.ties = leadingTies;
        leadingTies = 0;
    }
    roadEntries.push_back(entry);
}

void BigRoad::clear() {
    *this = BigRoad();
}
