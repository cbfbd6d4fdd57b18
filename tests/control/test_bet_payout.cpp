// What a bet brings back after a round, at the game's payouts.
#include <gtest/gtest.h>

#include "baccarat/TBaccaratDestop.h"
#include "control/BetPayout.h"

namespace {

// Fields not set here stay zero from r{}, so a case differs only in its winner and pair flags.
roundResult round(int winner, bool playerPair, bool bankerPair) {
    roundResult r{};
    r.winner = winner;
    r.playerPair = playerPair;
    r.bankerPair = bankerPair;
    return r;
}

// payBack includes the stake: a lost bet is 0, a returned one equals the stake, and a win is stake
// plus profit.
struct PayoutCase {
    int area;
    int64_t stake;
    roundResult result;
    int64_t payBack;
};

}  // namespace

TEST(BetPayout, PaysBackStakeAndProfitByArea) {
    // Banker 1000 brings back 1000 + 950; on 10 the profit of 9.5 is cut to 9, giving 19. Tie 100
    // brings back 100 + 800 and a pair 100 + 1100. Pair areas look at their own flag, whoever won.
    const PayoutCase cases[] = {
        {BaccaratPlayer, 1000, round(BaccaratPlayer, false, false), 2000},
        {BaccaratBanker, 1000, round(BaccaratBanker, false, false), 1950},
        {BaccaratBanker, 10, round(BaccaratBanker, false, false), 19},  // truncated
        {BaccaratPlayer, 1000, round(BaccaratTie, false, false), 1000},
        {BaccaratBanker, 1000, round(BaccaratTie, false, false), 1000},
        {BaccaratTie, 100, round(BaccaratTie, false, false), 900},
        {BaccaratTie, 100, round(BaccaratBanker, false, false), 0},
        {BaccaratPlayer, 500, round(BaccaratBanker, true, true), 0},
        {BaccaratPlayerPair, 100, round(BaccaratBanker, true, false), 1200},
        {BaccaratBankerPair, 100, round(BaccaratPlayer, true, true), 1200},
        {BaccaratBankerPair, 100, round(BaccaratTie, true, false), 0},
        {BaccaratPlayerPair, 0, round(BaccaratPlayer, true, true), 0},
    };
    for (const PayoutCase& c : cases) {
        EXPECT_EQ(betPayBack(c.area, c.stake, c.result), c.payBack)
            << "area " << c.area << ", stake " << c.stake << ", winner " << c.result.winner;
    }
}
