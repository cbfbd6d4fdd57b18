// Settling a round: each seat's money moved by the payout table, and the
// human player's stars and next level updated after every round, also in
// mid-match.
#pragma once

#include <cstdint>

#include "control/BaccaratBet.h"
#include "control/BaccaratUser.h"

struct roundResult;

namespace roundSettlement {

// Each seat's net for the round (pay-back minus stakes of `bets`) into
// `result`'s seatNet, the seat's money and its match result.
void placeWinnings(BaccaratUser (&users)[kBaccaratSeatNum], const BaccaratBet& bets,
                   roundResult& result);
// Keeps `stars` (when above 0) as the player's best of `level`, and opens the
// next level when `level` was the next one to clear.
void rateRound(BaccaratUser& player, int level, int32_t stars);

}  // namespace roundSettlement
