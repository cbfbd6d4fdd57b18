// The roads over many random shoes, plain and streaky (long streaks bring
// out the dragon tails): what must hold whatever the shoe.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "RoadFixtures.h"

using namespace roadtest;

namespace {

// A shoe of 40 to 110 rounds. Streakiness is the chance that a win goes to
// the side that won the round before.
std::vector<RoadRound> randomShoe(std::mt19937& random, double streakiness) {
    // Both bounds are inclusive, so shoes of exactly 40 and 110 rounds can come up.
    std::uniform_int_distribution<int> length(40, 110);
    std::uniform_real_distribution<double> chance(0, 1);
    std::vector<RoadRound> shoe;
    RoadWinner lastSide = RoadWinner::Banker;
    const int rounds = length(random);
    for (int i = 0; i < rounds; ++i) {
        RoadRound round;
        // Each draw is made only if the one before it failed, so streakiness applies to rounds
        // that are not ties. At 0.85 such a round follows the last side with chance 0.85 + 0.15 *
        // 0.5 = 0.925. At 0.0 the second test never passes, as no draw is below 0, and the two
        // sides fall evenly.
        if (chance(random) < 0.095) {
            round.winner = RoadWinner::Tie;
        } else if (chance(random) < streakiness) {
            round.winner = lastSide;
        } else {
            round.winner = chance(random) < 0.5 ? RoadWinner::Banker : RoadWinner::Player;
        }
        round.playerPair = chance(random) < 0.075;
        round.bankerPair = chance(random) < 0.075;
        // A tie leaves lastSide alone, so a streak can run on across ties.
        if (round.winner != RoadWinner::Tie) lastSide = round.winner;
        shoe.push_back(round);
    }
    return shoe;
}

// Cells all distinct, each streak (or colour run) starting on row 0 right of
// the one before, going on straight down or, once turned, straight right.
template <typename Mark, typename SameRun>
void expectWellPlaced(const std::vector<Mark>& marks, SameRun sameRun, const std::string& what) {
    std::set<std::pair<int, int>> cells;
    // Minus one lets the first run start in column 0. Only the column where a run starts is
    // remembered, not how far its tail reaches, so a later run may start above an earlier tail:
    // after a run from (0, 0) with a tail out to (2, 5), a start at (1, 0) passes.
    int runStart = -1;
    bool turned = false;
    for (size_t i = 0; i < marks.size(); ++i) {
        const RoadCell cell = marks[i].cell;
        EXPECT_TRUE(cells.insert({cell.col, cell.row}).second) << what << " mark " << i;
        EXPECT_GE(cell.row, 0) << what;
        EXPECT_LT(cell.row, RoadGrid::kRows) << what;
        // The test for i == 0 comes first because marks[i - 1] does not exist for the first mark.
        if (i == 0 || !sameRun(marks[i - 1], marks[i])) {
            EXPECT_EQ(cell.row, 0) << what << " mark " << i;
            EXPECT_GT(cell.col, runStart) << what << " mark " << i;
            runStart = cell.col;
            turned = false;
            continue;
        }
        const RoadCell before = marks[i - 1].cell;
        const bool below = cell.col == before.col && cell.row == before.row + 1;
        const bool right = cell.row == before.row && cell.col > before.col;
        EXPECT_TRUE((below && !turned) || right) << what << " mark " << i;
        // Stays set until the next run, so a step down after a step right fails: (0, 4), (0, 5),
        // (1, 5), (2, 5) passes, while (0, 2), (1, 2), (1, 3) does not.
        turned = turned || right;
    }
}

// Runs 900 shoes, 300 fixed seeds at each of three streakiness values. Every round is first asked
// about, then added and compared with the answer; the shape of the finished roads is checked once
// the shoe is complete.
TEST(RoadProperties, HoldOverManyRandomShoes) {
    for (double streakiness : {0.0, 0.6, 0.85}) {
        for (unsigned seed = 1; seed <= 300; ++seed) {
            std::mt19937 random(seed);
            const std::vector<RoadRound> shoe = randomShoe(random, streakiness);
            const std::string context = "shoe " + roundSequenceText(shoe);
            ShoeRoads roads;
            for (const RoadRound& round : shoe) {
                const bool decisive = round.winner != RoadWinner::Tie;
                // Must come before addRound, as the answer describes the next entry. For a tie
                // this asks about a Player win, and the answer is dropped below.
                const AskRoad asked = roads.ask(round.winner == RoadWinner::Banker);
                roads.addRound(round);
                if (!decisive) continue;
                // The ask-road foretells what the win then adds.
                EXPECT_EQ(asked.bigRoad.cell, roads.bigRoad().entries().back().cell) << context;
                for (DerivedRoadKind kind : kDerivedRoadKinds) {
                    const auto& marks = roads.derived(kind).marks();
                    // The kinds count from 1 and the array from 0, hence the minus one.
                    const auto& foretold = asked.derived[static_cast<int>(kind) - 1];
                    // No answer means there is no mark to compare yet; the count of marks further
                    // down catches a road that starts too early or too late.
                    if (foretold) {
                        ASSERT_FALSE(marks.empty()) << context;
                        EXPECT_EQ(foretold->cell, marks.back().cell) << context;
                        EXPECT_EQ(foretold->colour, marks.back().colour) << context;
                    }
                }
            }
            const BigRoad& big = roads.bigRoad();
            const auto& entries = big.entries();
            // No round may get lost: each one is either an entry, a tie counted on an entry, or a
            // tie still pending. A shoe of "TT" gives 0 entries and 2 pending ties, which add up
            // to 2.
            int ties = big.pendingTies();
            for (const BigRoadEntry& entry : entries) ties += entry.ties;
            EXPECT_EQ(static_cast<int>(entries.size()) + ties, static_cast<int>(shoe.size()))
                << context;
            expectWellPlaced(
                entries, [](const auto& a, const auto& b) { return a.streak == b.streak; },
                "Big Road, " + context);
            // Streak order: the entries run through the streaks one after another.
            for (size_t i = 1; i < entries.size(); ++i) {
                // For "BBP" the streaks are 0, 0, 1 and the depths 0, 1, 0.
                const bool sameSide = entries[i].banker == entries[i - 1].banker;
                EXPECT_EQ(entries[i].streak, entries[i - 1].streak + (sameSide ? 0 : 1)) << context;
                EXPECT_EQ(entries[i].depth, sameSide ? entries[i - 1].depth + 1 : 0) << context;
            }
            for (DerivedRoadKind kind : kDerivedRoadKinds) {
                const int k = static_cast<int>(kind);
                const DerivedRoad& road = roads.derived(kind);
                const std::string what = "road " + std::to_string(k) + ", " + context;
                // One mark per entry from the starting point on.
                size_t start = 0;
                // With k = 1, "BBPPB" first matches at streak 1, depth 1, which is index 3 of 5
                // entries, so two marks are due. "BPB" has no such entry and matches at streak 2,
                // depth 0, index 2, so one is due. Without a match start ends at the entry count
                // and the road must be empty.
                while (start < entries.size() &&
                       !(entries[start].streak == k && entries[start].depth == 1) &&
                       !(entries[start].streak == k + 1 && entries[start].depth == 0))
                    ++start;
                EXPECT_EQ(road.marks().size(), entries.size() - start) << what;
                expectWellPlaced(
                    road.marks(), [](const auto& a, const auto& b) { return a.colour == b.colour; },
                    what);
                // Once started, a Banker and a Player win always foretell opposite colours.
                const AskRoad banker = roads.ask(true);
                const AskRoad player = roads.ask(false);
                ASSERT_EQ(banker.derived[k - 1].has_value(), player.derived[k - 1].has_value());
                if (banker.derived[k - 1]) {
                    // Let the running streak c have length r. Going on puts an entry at row r,
                    // blue only when streak c - k is also r long; a new streak compares those same
                    // two lengths and is red only when they are equal. One condition therefore
                    // decides both colours, in opposite senses.
                    EXPECT_NE(banker.derived[k - 1]->colour, player.derived[k - 1]->colour) << what;
                }
            }
        }
    }
}

}  // namespace
