/*
 * Weighs each outcome's pay-back by the number of sequences that lead to it, keeps the sum in
 * integers and divides last.
 */
#include "odds/ExpectedReturn.h"

#include <initializer_list>

#include "baccarat/TBaccaratDestop.h"

namespace {

// A round with the given winner and pair flags.
roundResult outcome(int winner, bool pairs) {
    roundResult round{};
    round.winner = winner;
    round.playerPair = pairs;
    round.bankerPair = pairs;
    return round;
}

}  // namespace

double expectedReturn(const ExactOdds& odds, int area) {
    // Without sequences the staked sum is zero too, and the division below would be 0 / 0.
    if (odds.total == 0) return 0.0;
    constexpr int64_t stake = 100;
    // Up to 2^53 sequences times a pay-back of 1200: beyond 64 bits.
    __int128 backSum = 0;
    // Sequences without the pair bring nothing back and enter through staked alone: a pair in 1 of
    // 16 sequences gives 1200 / 1600 - 1 = -0.25.
    if (area == BaccaratPlayerPair || area == BaccaratBankerPair) {
        backSum =
            static_cast<__int128>(odds.counts[area]) * betPayBack(area, stake, outcome(0, true));
    } else {
        for (int winner : {BaccaratPlayer, BaccaratBanker, BaccaratTie}) {
            backSum += static_cast<__int128>(odds.counts[winner]) *
                       betPayBack(area, stake, outcome(winner, false));
        }
    }
    __int128 staked = static_cast<__int128>(odds.total) * stake;
    return static_cast<double>(static_cast<long double>(backSum - staked) /
                               static_cast<long double>(staked));
}
