// The records of a match: the payout table per bet area, one seat, and the
// bets of one round.
#pragma once

#include <cstdint>
#include <string>

#include "baccarat/BaccaratType.h"

class TBaccaratAI;

constexpr int baccaratSeatNum = 6;    // seat 0 the human player, 1-5 computer players
constexpr int baccaratChipKinds = 3;  // the level's three chips, smallest first
constexpr int baccaratStarLevels = 40;

// Profit in percent of a winning stake per area: a win of b returns b x (rate + 100) / 100.
constexpr int32_t betPayRate[baccaratAreaNum] = {100, 95, 800, 1100, 1100};

// One seat. A copy shares the bettor; it does not clone it.
struct BaccaratUser {
    std::string userName;    // display name
    std::string guserID;     // seat 0: record key in custom.dat; computer: the profile's "enName"
    int32_t id = 0;          // seat 0: 0; computer seat: portrait number
    int32_t level = 0;       // seat 0: highest level cleared
    int64_t prestige = 0;    // seat 0: days played
    int64_t totalScore = 0;  // money of the seat
    // Net money won (+) or lost (-) in the current match. 32 bits hold it: the
    // level table keeps rounds x 11 x the bet ceiling below 2^31.
    int32_t matchScore = 0;
    bool isComputer = false;
    TBaccaratAI* ai = nullptr;                  // computer seats' bettor, owned by the controller
    int32_t userStar[baccaratStarLevels] = {};  // seat 0: best stars per level number
};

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
