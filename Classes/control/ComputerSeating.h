// Who sits at a match beside the human player: the computer profiles of a
// level in a random order, and the bettor each one plays with at the level's
// chips and ceiling.
#pragma once

#include <json/value.h>

#include <vector>

#include "baccarat/TBaccaratAI.h"
#include "control/BaccaratBet.h"

namespace computerSeating {

// The indexes of the profiles of `level` in `profiles` (every profile at the
// top level), in a random order.
std::vector<int> seatingOrder(const Json::Value& profiles, int level);

// `config` set for the level's chips and ceiling (`level`) and the profile's temperament.
BacAIConfig bettorConfig(BacAIConfig config, const BaccaratBet& level, const Json::Value& profile);

}  // namespace computerSeating
