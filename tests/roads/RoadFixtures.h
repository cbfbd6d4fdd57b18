// Shoes for the roads' tests, written as round sequences ("BBPT...").
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "roads/RoundSequence.h"
#include "roads/ShoeRoads.h"

namespace roadtest {

// The roads after the rounds of `sequence` (which must parse).
inline ShoeRoads roadsOf(const std::string& sequence) {
    std::string error;
    auto rounds = parseRoundSequence(sequence, error);
    EXPECT_TRUE(rounds.has_value()) << sequence << ": " << error;
    ShoeRoads roads;
    for (const RoadRound& round : rounds.value_or(std::vector<RoadRound>{})) roads.addRound(round);
    return roads;
}

// "n" wins in a row for one side: repeat('B', 3) is "BBB".
inline std::string repeat(char side, int n) {
    return std::string(static_cast<size_t>(n), side);
}

inline std::vector<RoadCell> cellsOf(const BigRoad& road) {
    std::vector<RoadCell> cells;
    for (const BigRoadEntry& entry : road.entries()) cells.push_back(entry.cell);
    return cells;
}

inline std::vector<RoadCell> cellsOf(const DerivedRoad& road) {
    std::vector<RoadCell> cells;
    for (const DerivedMark& mark : road.marks()) cells.push_back(mark.cell);
    return cells;
}

// The colours of a derived road as letters, "R" red and "b" blue: "RbbR".
inline std::string coloursOf(const DerivedRoad& road) {
    std::string text;
    for (const DerivedMark& mark : road.marks()) text += mark.colour == RoadColour::Red ? 'R' : 'b';
    return text;
}

}  // namespace roadtest

inline std::ostream& operator<<(std::ostream& out, const RoadCell& cell) {
    return out << "(" << cell.col << "," << cell.row << ")";
}
