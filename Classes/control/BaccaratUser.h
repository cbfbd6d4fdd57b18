// One seat of a match: the human player's record or a computer player.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "control/MatchConstants.h"

class TBaccaratAI;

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
    TBaccaratAI* ai = nullptr;                   // computer seats' bettor, owned by the controller
    int32_t userStar[kBaccaratStarLevels] = {};  // seat 0: best stars per level number
};

// A stored "highest level cleared" as the game's tables can use it: kept as
// stored (a later build or game data may have more levels), it reads as 0
// below 0 and as the star table's last level at or beyond its size.
inline int32_t usableLevel(int32_t level) {
    return std::clamp(level, 0, kBaccaratStarLevels - 1);
}
