// The bets of one round: the chips every seat has down on every area.
#pragma once

#include <cstdint>

#include "baccarat/BaccaratType.h"
#include "control/MatchConstants.h"

// The bets of one round; the derived counts are recomputed from betJetton.
struct BaccaratBet {
    int32_t jetton[kBaccaratChipKinds] = {};  // chip values, smallest first
    int64_t highestPay = 0;                   // bet ceiling of the level
    int32_t betJetton[kBaccaratSeatNum][kBaccaratAreaNum][kBaccaratChipKinds] = {};  // chips placed
    int32_t betNum[kBaccaratSeatNum][kBaccaratAreaNum] = {};    // chips per seat and area
    int64_t betScore[kBaccaratSeatNum][kBaccaratAreaNum] = {};  // money per seat and area
    int32_t userBetNum[kBaccaratSeatNum] = {};                  // chips per seat
    int64_t userBetScore[kBaccaratSeatNum] = {};                // money per seat
};
