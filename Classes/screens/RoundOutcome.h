// A round's outcome in a few characters, for lists of rounds: the winner's
// letter, the Player's and the Banker's totals, and a mark for each pair
// ("庄 5:7 闲对", in English "B 5:7 PP"); and the wins of each side over a match.
#pragma once

#include <string>

#include "baccarat/TBaccaratDestop.h"

namespace roundOutcome {

// The winner's letter: 闲, 庄 or 和 (P, B or T).
std::string winnerLetter(int winner);
std::string text(const roundResult& result);
// The wins of each side in rounds 1 to `rounds` of `table`: "闲3 庄5 和1".
std::string winsText(const TBaccaratDestop& table, int rounds);

}  // namespace roundOutcome
