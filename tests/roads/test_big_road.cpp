// The Big Road worked by hand: where each entry goes (a streak down its
// column, the dragon tail along the bottom and under an earlier tail, a new
// streak after a tail along the top row), and ties and pairs on the entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoadFixtures.h"

using namespace roadtest;

namespace {

// Cells (col, fromRow) to (col, toRow) down a column.
std::vector<RoadCell> down(int col, int fromRow, int toRow) {
    std::vector<RoadCell> cells;
    for (int row = fromRow; row <= toRow; ++row) cells.push_back({col, row});
    return cells;
}

// Cells (fromCol, row) to (toCol, row) along a row.
std::vector<RoadCell> along(int row, int fromCol, int toCol) {
    std::vector<RoadCell> cells;
    for (int col = fromCol; col <= toCol; ++col) cells.push_back({col, row});
    return cells;
}

std::vector<RoadCell> joined(std::initializer_list<std::vector<RoadCell>> parts) {
    std::vector<RoadCell> cells;
    for (const auto& part : parts) cells.insert(cells.end(), part.begin(), part.end());
    return cells;
}

struct PlacementCase {
    const char* what;
    std::string sequence;
    std::vector<RoadCell> cells;
};

TEST(BigRoad, PlacesEveryEntryByTheStreakAndTheDragonTail) {
    const PlacementCase cases[] = {
        {"alternating sides: one column each", "BPBP", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"a streak of six fills its column", repeat('B', 6) + "P",
         joined({down(0, 0, 5), {{1, 0}}})},
        {"the seventh turns right along the bottom; the next streak starts in the next column",
         repeat('B', 8) + "PPB", joined({down(0, 0, 5), along(5, 1, 2), down(1, 0, 1), {{2, 0}}})},
        {"a streak meeting an earlier tail turns right above it",
         repeat('B', 8) + repeat('P', 7) + repeat('B', 6),
         joined({down(0, 0, 5), along(5, 1, 2), down(1, 0, 4), along(4, 2, 3), down(2, 0, 3),
                 along(3, 3, 4)})},
        {"a tail along the top row pushes the next streak past it",
         repeat('B', 11) + repeat('P', 9) + repeat('B', 7) + repeat('P', 5) + "BBBPPPB",
         joined({down(0, 0, 5),
                 along(5, 1, 5),  // B x 11
                 down(1, 0, 4),
                 along(4, 2, 5),  // P x 9
                 down(2, 0, 3),
                 along(3, 3, 5),  // B x 7
                 down(3, 0, 2),
                 along(2, 4, 5),  // P x 5
                 down(4, 0, 1),
                 along(1, 5, 5),  // B x 3
                 along(0, 5, 7),  // P x 3: row 1 below is taken at once
                 {{8, 0}}})},     // B: columns 6 and 7 are taken on row 0
    };
    for (const PlacementCase& c : cases) {
        ShoeRoads roads = roadsOf(c.sequence);
        EXPECT_EQ(cellsOf(roads.bigRoad()), c.cells) << c.what;
    }
}

TEST(BigRoad, EntriesKnowTheirStreakSideAndPlaceInIt) {
    ShoeRoads roads = roadsOf("BBPBBB");
    const auto& entries = roads.bigRoad().entries();
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(roads.bigRoad().streakLengths(), (std::vector<int>{2, 1, 3}));
    const int streaks[] = {0, 0, 1, 2, 2, 2};
    const int depths[] = {0, 1, 0, 0, 1, 2};
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].streak, streaks[i]) << i;
        EXPECT_EQ(entries[i].depth, depths[i]) << i;
        EXPECT_EQ(entries[i].banker, i != 2) << i;
    }
    EXPECT_EQ(roads.bigRoad().columnCount(), 3);
}

struct TieCase {
    const char* what;
    std::string sequence;
    std::vector<int> ties;  // per entry
    int pendingTies;
};

TEST(BigRoad, TiesAreCountedOnTheLatestEntry) {
    const TieCase cases[] = {
        {"no round", "", {}, 0},
        {"ties alone make no entry", "TTT", {}, 3},
        {"leading ties go on the first entry", "TTP", {2}, 0},
        {"ties after an entry, and more later", "TTBTTTPPT", {5, 0, 1}, 0},
        {"a tie does not break a streak", "BTB", {1, 0}, 0},
    };
    for (const TieCase& c : cases) {
        ShoeRoads roads = roadsOf(c.sequence);
        std::vector<int> ties;
        for (const BigRoadEntry& entry : roads.bigRoad().entries()) ties.push_back(entry.ties);
        EXPECT_EQ(ties, c.ties) << c.what;
        EXPECT_EQ(roads.bigRoad().pendingTies(), c.pendingTies) << c.what;
    }
    // A tie between two Banker wins keeps them in one column.
    EXPECT_EQ(cellsOf(roadsOf("BTB").bigRoad()), (std::vector<RoadCell>{{0, 0}, {0, 1}}));
}

TEST(BigRoad, EachEntryKeepsItsOwnRoundsPairs) {
    // The tie's pairs (pb) are shown nowhere; the entry before it keeps its own.
    ShoeRoads roads = roadsOf("TpBbTpbPpbP");
    const auto& entries = roads.bigRoad().entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_FALSE(entries[0].playerPair);
    EXPECT_TRUE(entries[0].bankerPair);
    EXPECT_EQ(entries[0].ties, 2);
    EXPECT_TRUE(entries[1].playerPair);
    EXPECT_TRUE(entries[1].bankerPair);
    EXPECT_FALSE(entries[2].playerPair);
    EXPECT_FALSE(entries[2].bankerPair);
}

TEST(BigRoad, ClearStartsAnEmptyShoe) {
    ShoeRoads roads = roadsOf(repeat('B', 8) + "PPTT");
    roads.clear();
    EXPECT_TRUE(roads.bigRoad().entries().empty());
    EXPECT_EQ(roads.bigRoad().columnCount(), 0);
    EXPECT_EQ(roads.roundCount(), 0);
    roads.addRound({RoadWinner::Player, false, false});
    EXPECT_EQ(cellsOf(roads.bigRoad()), (std::vector<RoadCell>{{0, 0}}));
    EXPECT_EQ(roads.bigRoad().streakLengths(), (std::vector<int>{1}));
}

}  // namespace
