// Big Eye Boy, Small Road and Cockroach Pig worked by hand: where each road
// starts, its two colour rules, its own grid with the dragon tail, and the
// ask-road.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoadFixtures.h"

using namespace roadtest;

namespace {

struct ColourCase {
    DerivedRoadKind kind;
    std::string sequence;
    std::string colours;  // R red, b blue, in order
    const char* why;
};

TEST(DerivedRoads, StartAtTheSecondEntryOfStreakKOrTheStartOfStreakKPlusOne) {
    using enum DerivedRoadKind;
    const ColourCase cases[] = {
        {BigEyeBoy, "BP", "", "streak 1 has no second entry yet"},
        {BigEyeBoy, "BPP", "b", "starts at streak 1, row 1"},
        {BigEyeBoy, "BPB", "R", "streak 1 ended after one: starts at streak 2, row 0"},
        {BigEyeBoy, "BBBP", "", "the first entry of streak 1 adds nothing"},
        {SmallRoad, "BPB", "", "two streaks back are needed"},
        {SmallRoad, "BBPPP", "", "streak 1's length does not matter"},
        {SmallRoad, "BPBB", "b", "starts at streak 2, row 1"},
        {SmallRoad, "BPBP", "R", "starts at streak 3, row 0"},
        {CockroachPig, "BPBP", "", "three streaks back are needed"},
        {CockroachPig, "BPBPP", "b", "starts at streak 3, row 1"},
        {CockroachPig, "BPBPB", "R", "starts at streak 4, row 0"},
        {CockroachPig, "TTBTPBTPTBT", "R", "ties add nothing to any road"},
    };
    for (const ColourCase& c : cases) {
        EXPECT_EQ(coloursOf(roadsOf(c.sequence).derived(c.kind)), c.colours)
            << c.sequence << ": " << c.why;
    }
}

TEST(DerivedRoads, ColourRulesOfANewStreakAndOfAContinuedOne) {
    using enum DerivedRoadKind;
    // |n| is the length of streak n; an entry is (streak, row).
    const ColourCase cases[] = {
        // A new streak c: red when streaks c - 1 and c - 1 - k are as long.
        {BigEyeBoy, "BBPPB", "RR", "(1,1) L = |0| = 2 > 1 red; (2,0) |1| = |0| = 2 red"},
        {BigEyeBoy, "BBPB", "b", "(2,0) |1| = 1, |0| = 2: blue"},
        {SmallRoad, "BBPBPB", "bR", "(3,0) |2| = 1, |0| = 2 blue; (4,0) |3| = |1| = 1 red"},
        {CockroachPig, "BBPBPBB", "bb", "(4,0) |3| = 1, |0| = 2 blue; (4,1) L = |1| = 1 blue"},
        // Going on down at row r: with L = |c - k|, blue only when L = r.
        {BigEyeBoy, "BBBPP", "R", "(1,1) L = 3 > 1: the cell beside is taken"},
        {BigEyeBoy, "BPPP", "bR", "(1,1) L = 1 = r; (1,2) L = 1 < 2: beside and above empty"},
        {SmallRoad, "BPBPPB", "Rbb", "(3,0) |2| = |0| red; (3,1) L = |1| = 1 blue; (4,0) blue"},
        {CockroachPig, "BBPBPP", "R", "(3,1) L = |0| = 2 > 1"},
    };
    for (const ColourCase& c : cases) {
        EXPECT_EQ(coloursOf(roadsOf(c.sequence).derived(c.kind)), c.colours)
            << c.sequence << ": " << c.why;
    }
}

// Streaks B2 P1 B3 P2 B1: entries (streak, row) (0,0) (0,1) (1,0) (2,0) (2,1)
// (2,2) (3,0) (3,1) (4,0).
const std::string kFixture = "BBPBBBPPB";

TEST(DerivedRoads, AShoeWorkedByHandOnAllThreeRoads) {
    ShoeRoads roads = roadsOf(kFixture);
    // Big Eye Boy from (2,0): |1|=1 vs |0|=2 blue; (2,1) L=1=1 blue; (2,2) L=1<2
    // red; (3,0) |2|=3 vs |1|=1 blue; (3,1) L=3>1 red; (4,0) |3|=2 vs |2|=3 blue.
    const DerivedRoad& eye = roads.derived(DerivedRoadKind::BigEyeBoy);
    EXPECT_EQ(coloursOf(eye), "bbRbRb");
    EXPECT_EQ(cellsOf(eye),
              (std::vector<RoadCell>{{0, 0}, {0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
    // Small Road from (2,1): L=|0|=2>1 red; (2,2) L=2=2 blue; (3,0) |2|=3 vs
    // |0|=2 blue; (3,1) L=|1|=1=1 blue; (4,0) |3|=2 vs |1|=1 blue.
    const DerivedRoad& small = roads.derived(DerivedRoadKind::SmallRoad);
    EXPECT_EQ(coloursOf(small), "Rbbbb");
    EXPECT_EQ(cellsOf(small), (std::vector<RoadCell>{{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}}));
    // Cockroach Pig from (3,1): L=|0|=2>1 red; (4,0) |3|=2 vs |0|=2 red.
    const DerivedRoad& pig = roads.derived(DerivedRoadKind::CockroachPig);
    EXPECT_EQ(coloursOf(pig), "RR");
    EXPECT_EQ(cellsOf(pig), (std::vector<RoadCell>{{0, 0}, {0, 1}}));
}

TEST(DerivedRoads, MarksTakeTheDragonTailOfTheirOwnGrid) {
    // Alternating wins: every new streak repeats the one-long streaks before
    // it, so Big Eye Boy is red from the third round on: eight reds.
    ShoeRoads roads = roadsOf("BPBPBPBPBP");
    const DerivedRoad& eye = roads.derived(DerivedRoadKind::BigEyeBoy);
    EXPECT_EQ(coloursOf(eye), "RRRRRRRR");
    EXPECT_EQ(cellsOf(eye), (std::vector<RoadCell>{
                                {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 5}, {2, 5}}));
    EXPECT_EQ(eye.columnCount(), 3);
}

TEST(AskRoad, WhatEachRoadWouldShowAfterABankerOrAPlayerWin) {
    ShoeRoads roads = roadsOf(kFixture);
    // Banker: (4,1). Big Eye Boy L=|3|=2>1 red, Small Road L=|2|=3 red,
    // Cockroach Pig L=|1|=1=1 blue.
    AskRoad banker = roads.ask(true);
    EXPECT_TRUE(banker.bigRoad.banker);
    EXPECT_EQ(banker.bigRoad.cell, (RoadCell{4, 1}));
    EXPECT_EQ(banker.bigRoad.ties, 0);
    ASSERT_TRUE(banker.derived[0] && banker.derived[1] && banker.derived[2]);
    EXPECT_EQ(banker.derived[0]->colour, RoadColour::Red);
    EXPECT_EQ(banker.derived[0]->cell, (RoadCell{5, 0}));  // after blue: a new column
    EXPECT_EQ(banker.derived[1]->colour, RoadColour::Red);
    EXPECT_EQ(banker.derived[1]->cell, (RoadCell{2, 0}));
    EXPECT_EQ(banker.derived[2]->colour, RoadColour::Blue);
    EXPECT_EQ(banker.derived[2]->cell, (RoadCell{1, 0}));
    // Player: (5,0). |4|=1 against |3|=2, |2|=3 and |1|=1: blue, blue, red.
    AskRoad player = roads.ask(false);
    EXPECT_FALSE(player.bigRoad.banker);
    EXPECT_EQ(player.bigRoad.cell, (RoadCell{5, 0}));
    ASSERT_TRUE(player.derived[0] && player.derived[1] && player.derived[2]);
    EXPECT_EQ(player.derived[0]->colour, RoadColour::Blue);
    EXPECT_EQ(player.derived[0]->cell, (RoadCell{4, 1}));
    EXPECT_EQ(player.derived[1]->colour, RoadColour::Blue);
    EXPECT_EQ(player.derived[1]->cell, (RoadCell{1, 4}));
    EXPECT_EQ(player.derived[2]->colour, RoadColour::Red);
    EXPECT_EQ(player.derived[2]->cell, (RoadCell{0, 2}));
    // Asking changes nothing.
    EXPECT_EQ(coloursOf(roads.derived(DerivedRoadKind::BigEyeBoy)), "bbRbRb");
    EXPECT_EQ(roads.bigRoad().entries().size(), 9u);
}

TEST(AskRoad, NothingOnARoadThatHasNotStarted) {
    struct Case {
        std::string sequence;
        int started;  // roads with an answer: Big Eye Boy, then Small Road, then Cockroach Pig
    };
    const Case cases[] = {{"", 0}, {"TT", 0}, {"B", 0}, {"BP", 1}, {"BPB", 2}, {"BPBP", 3}};
    for (const Case& c : cases) {
        ShoeRoads roads = roadsOf(c.sequence);
        for (bool banker : {true, false}) {
            AskRoad answer = roads.ask(banker);
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(answer.derived[k].has_value(), k < c.started)
                    << c.sequence << " road " << k + 1 << (banker ? " banker" : " player");
        }
    }
    // On an empty road the answer is the first entry, with the ties waiting.
    AskRoad first = roadsOf("TT").ask(false);
    EXPECT_EQ(first.bigRoad.cell, (RoadCell{0, 0}));
    EXPECT_EQ(first.bigRoad.ties, 2);
}

}  // namespace
