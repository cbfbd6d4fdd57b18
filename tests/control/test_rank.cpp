// Rank borders: rank r needs r^3 x 2000.
#include <gtest/gtest.h>

#include <climits>

#include "control/RankShow.h"

namespace {

// Rank 4 starts at 64 x 2000 = 128000, so 127999 is still rank 3; scores below 2000, negative ones
// included, are rank 0.
TEST(RankShow, RankAtItsBorders) {
    // clang-format off
    const struct {
        long long score;
        int rank;
    } cases[] = {
        {LLONG_MIN, 0}, {-1, 0},       {0, 0},         {1999, 0},
        {2000, 1},      {15999, 1},    {16000, 2},     {4 * 4 * 4 * 2000 - 1, 3},
        {4 * 4 * 4 * 2000, 4},         {31LL * 31 * 31 * 2000, 31},
        {LLONG_MAX, 166451},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(RankShow::getRank(c.score), c.rank) << c.score;
}

TEST(RankShow, RankScoreIsTheCubeTimes2000In64Bits) {
    EXPECT_EQ(RankShow::getRankScore(0), 0);
    EXPECT_EQ(RankShow::getRankScore(4), 128000);
    EXPECT_EQ(RankShow::getRankScore(2000), 16000000000000LL);
    // The two functions must invert each other: a rank's own score gives that rank, and one point
    // less gives the rank before.
    for (int rank = 1; rank < 40; ++rank) {
        EXPECT_EQ(RankShow::getRank(RankShow::getRankScore(rank)), rank);
        EXPECT_EQ(RankShow::getRank(RankShow::getRankScore(rank) - 1), rank - 1);
    }
}

}  // namespace
