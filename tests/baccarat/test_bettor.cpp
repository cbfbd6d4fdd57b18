// The computer bettor: stake shapes, the greedy chip split and its 30-chip
// limit, areas and waves, all in the documented order of random draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "baccarat/BaccaratType.h"
#include "baccarat/TBaccaratAI.h"
#include "cards/PublicRandom.h"

namespace {

BacAIConfig defaultConfig() {
    return BacAIConfig{{100, 1000, 10000}, 100, 20000, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
}

// A configuration whose stake is always `stake` (maxBet = 2 x minBet).
BacAIConfig fixedStake(int stake, int small, int middle, int large) {
    BacAIConfig c = defaultConfig();
    c.jetton[0] = small;
    c.jetton[1] = middle;
    c.jetton[2] = large;
    c.minBet = stake;
    c.maxBet = 2 * stake;
    return c;
}

std::vector<int> chipKinds(const TBaccaratAI& ai) {
    std::vector<int> kinds;
    for (int i = 0; i < ai.getBetNum(); ++i) kinds.push_back(ai.getBet(i).chip);
    return kinds;
}

int64_t plannedMoney(const TBaccaratAI& ai) {
    int64_t sum = 0;
    for (int i = 0; i < ai.getBetNum(); ++i) sum += ai.config.jetton[ai.getBet(i).chip];
    return sum;
}

}  // namespace

TEST(Bettor, DrawOfZeroStakesTheSmallestBet) {
    long seed = 1;
    for (;; ++seed) {
        srand48(seed);
        if (lrand48() % 199 == 0) break;
    }
    TBaccaratAI ai(defaultConfig());
    myPublicRandomize(seed);
    ai.executeBet();
    EXPECT_EQ(chipKinds(ai), std::vector<int>{0});
}

TEST(Bettor, CourageIsInvertedInSinglePrecision) {
    // Courage 3 gives e = 1/3 in single precision, a little above a third:
    // a draw of 1 of R = 8 makes v = 3.9999999, three units. With e in
    // double precision v would be 4.
    long seed = 1;
    for (;; ++seed) {
        srand48(seed);
        if (lrand48() % 8 == 1) break;
    }
    BacAIConfig c = defaultConfig();
    c.maxBet = 900;
    c.courage = 3.0f;
    TBaccaratAI ai(c);
    myPublicRandomize(seed);
    ai.executeBet();
    EXPECT_EQ(plannedMoney(ai), 300);
}

TEST(Bettor, GreedySplitLargestChipsFirst) {
    TBaccaratAI ai(fixedStake(12300, 100, 1000, 10000));
    myPublicRandomize(3);
    ai.executeBet();
    EXPECT_EQ(chipKinds(ai), (std::vector<int>{2, 1, 1, 0, 0, 0}));
}

TEST(Bettor, StakeNeedingMoreThanThirtyChipsIsTruncated) {
    // 29300 = 29 x 1000 + 200 + 100: 31 chips; the plan keeps the first 30.
    TBaccaratAI ai(fixedStake(29300, 100, 200, 1000));
    myPublicRandomize(3);
    ai.executeBet();
    ASSERT_EQ(ai.getBetNum(), kBacAIBetCapacity);
    std::vector<int> expected(29, 2);
    expected.push_back(1);
    EXPECT_EQ(chipKinds(ai), expected);
    EXPECT_EQ(plannedMoney(ai), 29200);
}

TEST(Bettor, PlansFollowTheDrawOrder) {
    // Stake draw, one area draw per chip, the wave count, the wave starts,
    // then per chip its wave and its spread. Weights are truncated in single
    // precision: 4.2 x 1000 gives 4200, where double precision gives 4199.
    const int weights[5] = {44627, 45865, 9506, 4200, 4200};
    const int total = 44627 + 45865 + 9506 + 4200 + 4200;
    int wavesSeen[3] = {};
    // Enough seeds that some delay sums differ between double precision,
    // rounded once, and single precision.
    for (long seed = 1; seed <= 600; ++seed) {
        srand48(seed);
        lrand48();  // the stake (a single possible number of units)
        std::vector<int> areas;
        for (int i = 0; i < 5; ++i) {
            const long r = lrand48() % total;
            int a = 0, sum = weights[0];
            while (sum < r) sum += weights[++a];
            areas.push_back(a);
        }
        const long w = lrand48() % 1000;
        const int waves = w <= 600 ? 0 : (w <= 900 ? 1 : 2);
        ++wavesSeen[waves];
        float starts[2] = {};
        for (int i = 0; i < waves; ++i) starts[i] = static_cast<float>(lrand48() % 19);
        std::vector<float> delays;
        for (int i = 0; i < 5; ++i) {
            const float base = waves == 0 ? 0.0f : starts[lrand48() % waves];
            delays.push_back(static_cast<float>(base + (lrand48() % 400) / 1000.0));
        }

        TBaccaratAI ai(fixedStake(500, 100, 1000, 10000));
        myPublicRandomize(seed);
        ai.executeBet();
        ASSERT_EQ(ai.getBetNum(), 5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(ai.getBet(i).area, areas[i]) << "seed " << seed << " chip " << i;
            EXPECT_EQ(ai.getBet(i).delay, delays[i]) << "seed " << seed << " chip " << i;
        }
    }
    EXPECT_GT(wavesSeen[0], 0);
    EXPECT_GT(wavesSeen[1], 0);
    EXPECT_GT(wavesSeen[2], 0);
}

TEST(Bettor, ThreeChipsOrFewerShareOneWave) {
    TBaccaratAI ai(fixedStake(300, 100, 1000, 10000));
    for (long seed = 1; seed <= 100; ++seed) {
        myPublicRandomize(seed);
        ai.executeBet();
        ASSERT_EQ(ai.getBetNum(), 3);
        float low = 100.0f, high = -1.0f;
        for (int i = 0; i < 3; ++i) {
            low = std::min(low, ai.getBet(i).delay);
            high = std::max(high, ai.getBet(i).delay);
        }
        EXPECT_LT(high - low, 0.4f);
        EXPECT_GE(low, 0.0f);
        EXPECT_LT(high, 18.4f);
        EXPECT_LT(std::floor(high) - std::floor(low), 1.0f) << "one whole-second start";
    }
}

TEST(Bettor, ZeroTieWeightNeverBetsTie) {
    BacAIConfig c = defaultConfig();
    c.tieValue = 0.0f;
    TBaccaratAI ai(c);
    myPublicRandomize(17);
    for (int round = 0; round < 200; ++round) {
        ai.executeBet();
        for (int i = 0; i < ai.getBetNum(); ++i) ASSERT_NE(ai.getBet(i).area, BaccaratTie);
    }
}

TEST(Bettor, ZeroPlayerWeightStillTakesTheZeroDraw) {
    // One chip: the stake draw, then its area draw below the weights' sum.
    const long total = 0 + 45865 + 9506 + 4200 + 4200;
    long seed = 1;
    for (;; ++seed) {
        srand48(seed);
        lrand48();
        if (lrand48() % total == 0) break;
    }
    BacAIConfig c = fixedStake(100, 100, 1000, 10000);
    c.playerValue = 0.0f;
    TBaccaratAI ai(c);
    myPublicRandomize(seed);
    ai.executeBet();
    ASSERT_EQ(ai.getBetNum(), 1);
    EXPECT_EQ(ai.getBet(0).area, BaccaratPlayer);
}

TEST(Bettor, CourageShapesTheStake) {
    auto meanStake = [](float courage) {
        BacAIConfig c = defaultConfig();
        c.courage = courage;
        TBaccaratAI ai(c);
        myPublicRandomize(99);
        int64_t sum = 0;
        for (int round = 0; round < 400; ++round) {
            ai.executeBet();
            const int64_t money = plannedMoney(ai);
            EXPECT_GE(money, 100);
            EXPECT_LE(money, 19800);
            EXPECT_EQ(money % 100, 0);
            sum += money;
        }
        return sum / 400;
    };
    const int64_t timid = meanStake(0.5f);
    const int64_t even = meanStake(1.0f);
    const int64_t bold = meanStake(2.0f);
    EXPECT_LT(timid, even);
    EXPECT_LT(even, bold);
}

TEST(Bettor, PlacedFlagsAndANewPlan) {
    TBaccaratAI ai(fixedStake(500, 100, 1000, 10000));
    myPublicRandomize(8);
    ai.executeBet();
    ai.setBet(2);
    ai.setBet(2);
    EXPECT_TRUE(ai.getBet(2).placed);
    EXPECT_FALSE(ai.getBet(1).placed);
    ai.executeBet();
    for (int i = 0; i < ai.getBetNum(); ++i) EXPECT_FALSE(ai.getBet(i).placed);
}

TEST(Bettor, ConfigurationWithoutPositiveChipsPlansNothing) {
    BacAIConfig c = defaultConfig();
    c.minBet = 0;
    TBaccaratAI ai(c);
    ai.executeBet();
    EXPECT_EQ(ai.getBetNum(), 0);
    c = defaultConfig();
    c.jetton[1] = 0;
    ai.setConfig(c);
    ai.executeBet();
    EXPECT_EQ(ai.getBetNum(), 0);
    EXPECT_EQ(ai.getConfig().jetton[1], 0);
}
