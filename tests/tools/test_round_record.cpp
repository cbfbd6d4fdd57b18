// The simulator's balance check of one round catches every kind of imbalance.
#include <gtest/gtest.h>

#include <functional>

#include "sim/RoundRecord.h"

namespace {

// Seat 0: 1000 on Banker, seat 1: 300 on Player and 100 on Banker pair; the
// Banker wins with a Banker pair. Seat 0 +950, seat 1 -400 + 1200 = +800.
RoundRecord balancedRound() {
    RoundRecord round;
    round.result.winner = BaccaratBanker;
    round.result.bankerPair = true;
    round.staked[0][BaccaratBanker] = 1000;
    round.staked[1][BaccaratPlayer] = 300;
    round.staked[1][BaccaratBankerPair] = 100;
    round.result.seatNet[0] = 950;
    round.result.seatNet[1] = 800;
    for (int seat = 0; seat < kBaccaratSeatNum; ++seat) {
        round.moneyBefore[seat] = 5000;
        round.moneyAfter[seat] = 5000 + round.result.seatNet[seat];
    }
    round.houseResult = -1750;
    return round;
}

}  // namespace

TEST(RoundRecord, BalancedRoundPasses) {
    EXPECT_TRUE(isMoneyConserved(balancedRound()));
}

TEST(RoundRecord, EveryImbalanceIsCaught) {
    const std::pair<const char*, std::function<void(RoundRecord&)>> faults[] = {
        {"house result off by one", [](RoundRecord& r) { r.houseResult += 1; }},
        {"money moved without a net", [](RoundRecord& r) { r.moneyAfter[2] += 100; }},
        {"net and money agree but not the stakes",
         [](RoundRecord& r) {
             r.result.seatNet[0] += 50;
             r.moneyAfter[0] += 50;
             r.houseResult -= 50;
         }},
        {"a tie not returning the main stakes",
         [](RoundRecord& r) { r.result.winner = BaccaratTie; }},
    };
    for (const auto& [name, fault] : faults) {
        RoundRecord round = balancedRound();
        fault(round);
        EXPECT_FALSE(isMoneyConserved(round)) << name;
    }
}
