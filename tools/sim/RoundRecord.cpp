/*
 * Recomputes each seat's net from its stakes and the round's result, and stops at the first seat
 * whose record disagrees.
 */
#include "sim/RoundRecord.h"

#include "odds/ExpectedReturn.h"

bool isMoneyConserved(const RoundRecord& round) {
    int64_t nets = 0;
    for (int seat = 0; seat < kBaccaratSeatNum; ++seat) {
        const int64_t net = round.result.seatNet[seat];
        int64_t fromStakes = 0;
        for (int area = 0; area < kBaccaratAreaNum; ++area) {
            const int64_t stake = round.staked[seat][area];
            fromStakes += betPayBack(area, stake, round.result) - stake;
        }
        if (fromStakes != net || round.moneyAfter[seat] - round.moneyBefore[seat] != net) {
            return false;
        }
        nets += net;
    }
    // Seat nets of +100, -300 and +50 need a house result of +150.
    return nets + round.houseResult == 0;
}
