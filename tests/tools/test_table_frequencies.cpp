// Rounds dealt by the Baccarat table itself, shoe after shoe from a fixed
// seed, against the exact odds of the game's rules, with and without a main
// bet for the re-deal rule to work against. The tolerance is five
// standard errors of each frequency, about 0.6 % of a main outcome here; the
// seed makes the run the same every time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "baccarat/TBaccaratDestop.h"
#include "cards/PublicRandom.h"
#include "odds/ExactOdds.h"

namespace {

constexpr int decks = 8;
constexpr int rounds = 200000;
constexpr double kStandardErrors = 5.0;

struct Tally {
    uint64_t won[kBaccaratAreaNum] = {};

    double frequency(int area) const {
        return static_cast<double>(won[area]) / static_cast<double>(rounds);
    }
};

// The table deals `rounds` rounds at `level` against `mainSide`, a new shoe
// whenever one runs out.
Tally dealRounds(int mainSide, int level) {
    TBaccaratDestop table;
    table.init(baccaratSetting());
    myPublicRandomize(20261223L);
    table.matchBegin(level, decks);
    Tally tally;
    for (int i = 0; i < rounds; ++i) {
        if (table.isMatchEnd()) table.matchBegin(level, decks);
        table.executeRound(mainSide);
        const roundResult& r = *table.currentResult();
        ++tally.won[r.winner];
        if (r.playerPair) ++tally.won[BaccaratPlayerPair];
        if (r.bankerPair) ++tally.won[BaccaratBankerPair];
    }
    return tally;
}

double tolerance(double p) {
    return kStandardErrors * std::sqrt(p * (1 - p) / rounds);
}

}  // namespace

TEST(TableFrequencies, RoundsDealtByTheTableAgreeWithTheExactOdds) {
    Tally tally = dealRounds(kBaccaratNoMainSide, 1);
    ExactOdds game = computeExactOdds(decks, false);
    for (int area = 0; area < kBaccaratAreaNum; ++area) {
        double p = game.probability(area);
        EXPECT_NEAR(tally.frequency(area), p, tolerance(p)) << "area " << area;
    }
    // The same tolerance tells the game's rules from the casino's: without the
    // natural rule ties come about one round in nine instead of one in ten.
    double casinoTie = computeExactOdds(decks, true).probability(BaccaratTie);
    EXPECT_GT(std::fabs(tally.frequency(BaccaratTie) - casinoTie), 3 * tolerance(casinoTie));
}

// Against a main bet on Banker at level 9 a tenth of its first wins are dealt
// again; the exact odds of that rule (the opening cards swapped between the
// hands) are what the table deals, several standard errors away from the
// odds without it.
TEST(TableFrequencies, RoundsAgainstAMainBetAgreeWithTheRedealOdds) {
    Tally tally = dealRounds(BaccaratBanker, 9);
    ExactOdds redeal = computeRedealOdds(decks, BaccaratBanker, 9);
    for (int area = 0; area < kBaccaratAreaNum; ++area) {
        double p = redeal.probability(area);
        EXPECT_NEAR(tally.frequency(area), p, tolerance(p)) << "area " << area;
    }
    double plain = computeExactOdds(decks, false).probability(BaccaratBanker);
    EXPECT_GT(std::fabs(tally.frequency(BaccaratBanker) - plain), 3 * tolerance(plain));
}
