// The shared random source and the draws built on it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "cards/PublicRandom.h"
#include "cards/RandomDraws.h"

namespace {

// The value the next lrand48() will give after seeding with `seed`.
long firstDraw(long seed) {
    // Leaves the stream one number further on, so the tests seed again before the call they check.
    srand48(seed);
    return lrand48();
}

}  // namespace

// myPublicRandom has to take exactly one lrand48 number and reduce it modulo n, or fixed seeds
// would give other results.
TEST(RandomSource, DrawsBelowNFromTheSeededStream) {
    for (long seed = 1; seed < 50; ++seed) {
        const long expected = firstDraw(seed) % 37;
        myPublicRandomize(seed);
        EXPECT_EQ(myPublicRandom(37), expected);
    }
}

TEST(RandomSource, NonPositiveRangeDrawsNothing) {
    const long next = firstDraw(7);
    myPublicRandomize(7);
    EXPECT_EQ(myPublicRandom(0), -1);
    EXPECT_EQ(myPublicRandom(-3), -1);
    EXPECT_EQ(lrand48(), next);
}

// The running sums are 0, 5 and 10, and the first one that is at least the draw wins. Draw 0
// therefore picks index 0 despite its zero weight, 1 to 5 pick index 1, and 6 to 9 pick index 2.
TEST(Roulette, AtLeastComparisonGivesTheFirstIndexTheZeroDraw) {
    const int weights[3] = {0, 5, 5};
    for (long seed = 0; seed < 100; ++seed) {
        const long r = firstDraw(seed) % 10;
        const int expected = r == 0 ? 0 : (r <= 5 ? 1 : 2);
        myPublicRandomize(seed);
        EXPECT_EQ(PublicRoulette(3, weights), expected) << "draw " << r;
    }
}

TEST(Roulette, ZeroWeightsDrawNothingAndGiveZero) {
    const int weights[2] = {0, 0};
    const long next = firstDraw(11);
    myPublicRandomize(11);
    EXPECT_EQ(PublicRoulette(2, weights), 0);
    // The next number is still the first of seed 11, so the index 0 above did not come from a
    // draw.
    EXPECT_EQ(lrand48(), next);
}

TEST(Roulette, NegativeSumWithNoIndexReachingTheDrawGivesZero) {
    // The sum -2 draws nothing (-1), and no running sum reaches -1.
    const int weights[2] = {-5, 3};
    // The running sums are -5 and -2, both below -1, so the result is the fallback 0.
    const long next = firstDraw(13);
    myPublicRandomize(13);
    EXPECT_EQ(PublicRoulette(2, weights), 0);
    EXPECT_EQ(lrand48(), next);
}

// The digits form a number in the given base, most significant first, and the call subtracts one
// with borrow: 100 becomes 011 in base 2, and 40 becomes 39 in base 10. At zero it returns 0 and
// leaves the digits alone.
TEST(CombineCountdown, StepsDownAndStopsAtZero) {
    int digits[3] = {1, 0, 0};
    EXPECT_EQ(findPrevCombineNum(3, 2, digits), 1);
    EXPECT_EQ(digits[0], 0);
    EXPECT_EQ(digits[1], 1);
    EXPECT_EQ(digits[2], 1);

    int zeros[3] = {0, 0, 0};
    EXPECT_EQ(findPrevCombineNum(3, 2, zeros), 0);
    EXPECT_EQ(zeros[2], 0);

    int decimal[2] = {4, 0};
    EXPECT_EQ(findPrevCombineNum(2, 10, decimal), 1);
    EXPECT_EQ(decimal[0], 3);
    EXPECT_EQ(decimal[1], 9);

    EXPECT_EQ(findPrevCombineNum(0, 2, digits), 0);
    EXPECT_EQ(findPrevCombineNum(3, 0, digits), 0);
}

TEST(CombineCountdown, VisitsEveryBitPatternInDescendingOrder) {
    int bits[4] = {1, 1, 1, 1};
    int expected = 15;
    // The check runs before each step down, so the all-zero pattern is covered too: sixteen passes
    // take expected from 15 to -1.
    do {
        EXPECT_EQ(bits[0] * 8 + bits[1] * 4 + bits[2] * 2 + bits[3], expected--);
    } while (findPrevCombineNum(4, 2, bits));
    EXPECT_EQ(expected, -1);
}
