// The bead plate's cells: columns of six, first round top left, down then right.
#include <gtest/gtest.h>

#include "roads/BeadPlate.h"

namespace {

TEST(BeadPlate, FillsColumnsOfSixFromTheTopLeft) {
    struct Case {
        int round;
        RoadCell cell;
        int columnsAfter;  // columns taken once this round is in
    };
    const Case cases[] = {{0, {0, 0}, 1},  {1, {0, 1}, 1},  {5, {0, 5}, 1},   {6, {1, 0}, 2},
                          {11, {1, 5}, 2}, {12, {2, 0}, 3}, {79, {13, 1}, 14}};
    for (const Case& c : cases) {
        EXPECT_EQ(beadPlateCell(c.round), c.cell) << "round " << c.round;
        EXPECT_EQ(beadPlateColumns(c.round + 1), c.columnsAfter) << "round " << c.round;
    }
    EXPECT_EQ(beadPlateColumns(0), 0);
    EXPECT_EQ(beadPlateCell(-3), (RoadCell{0, 0}));
}

}  // namespace
