/*
 * Works out what one area's stake returns from the round's result.
 */
#include "control/BetPayout.h"

#include "baccarat/TBaccaratDestop.h"

int64_t betPayBack(int area, int64_t stake, const roundResult& round) {
    const bool wins = area == round.winner || (area == BaccaratPlayerPair && round.playerPair) ||
                      (area == BaccaratBankerPair && round.bankerPair);
    // Multiplying before dividing loses only the final fraction: 10 at rate 95 gives 1950 / 100 =
    // 19.
    if (wins) return stake * (betPayRate[area] + 100) / 100;
    const bool tieReturnsStake =
        round.winner == BaccaratTie && (area == BaccaratPlayer || area == BaccaratBanker);
    return tieReturnsStake ? stake : 0;
}
