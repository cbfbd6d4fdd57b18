/*
 * Words round results as short text, for one round or as totals over a match. The letters and pair
 * marks go through TRANS, so they follow the language.
 */
#include "screens/RoundOutcome.h"

#include "storage/Localisation.h"

namespace roundOutcome {

namespace {

// 对 reads "P" for pair in English, so the marks are 闲对 and 庄对, PP and BP.
std::string pairMark(int side) {
    return winnerLetter(side) + TRANS("对");
}

}  // namespace

std::string winnerLetter(int winner) {
    // A value that is neither Player nor Banker reads as a tie.
    return TRANS(winner == BaccaratPlayer ? "闲" : winner == BaccaratBanker ? "庄" : "和");
}

std::string text(const roundResult& result) {
    std::string out = formatStr("%s %d:%d", winnerLetter(result.winner).c_str(), result.playerPoint,
                                result.bankerPoint);
    if (result.playerPair || result.bankerPair) out += " ";
    if (result.playerPair) out += pairMark(BaccaratPlayer);
    if (result.bankerPair) out += pairMark(BaccaratBanker);
    return out;
}

std::string winsText(const TBaccaratDestop& table, int rounds) {
    int wins[3] = {};
    // Rounds are counted from 1, so results[0] is not read; the capacity bound keeps a larger
    // count inside the array.
    for (int round = 1; round <= rounds && round < kBaccaratResultCapacity; ++round) {
        const int winner = table.results[round].winner;
        // The winner doubles as the index into wins, so other values must be skipped.
        if (winner >= BaccaratPlayer && winner <= BaccaratTie) ++wins[winner];
    }
    return formatStr("%s%d %s%d %s%d", winnerLetter(BaccaratPlayer).c_str(), wins[0],
                     winnerLetter(BaccaratBanker).c_str(), wins[1],
                     winnerLetter(BaccaratTie).c_str(), wins[2]);
}

}  // namespace roundOutcome
