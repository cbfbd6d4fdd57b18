// The bets of one round: the chips every seat has down on every area.
#pragma once

#include <cstdint>

#include "baccarat/BaccaratType.h"
#include "control/MatchConstants.h"

// The bets of one round; the derived counts are recomputed from betJetton.
struct BaccaratBet {
    int32_t jetton[baccaratChipKinds] = {};  // chip values, smallest first
    int64_t highestPay = 0;                  // bet ceiling of the level
    int32_t betJetton[baccaratSeatNum][baccaratAreaNum][baccaratChipKinds] = {};  // chips placed
    int32_t betNum[baccaratSeatNum][baccaratAreaNum] = {};    // chips per seat and area
    int64_t betScore[baccaratSeatNum][baccaratAreaNum] = {};  // money per seat and area
    int32_t userBetNum[baccaratSeatNum] = {};                 // chips per seat
    int64_t userBetScore[baccaratSeatNum] = {};               // money per seat
};
