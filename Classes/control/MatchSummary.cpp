/*
 * Sorts a match's rounds by the sign of their net and writes only the five round figures of the
 * summary.
 */
#include "control/MatchSummary.h"

#include <algorithm>

namespace matchSummary {

void countRounds(const matchHistory::Match& match, MatchSummary& summary) {
    summary.rounds = static_cast<int>(match.rounds.size());
    // Resetting first lets a summary be filled again.
    summary.roundsWon = summary.roundsLost = summary.roundsEven = 0;
    summary.bestRound = 0;
    for (const matchHistory::Round& round : match.rounds) {
        if (round.net > 0) ++summary.roundsWon;
        if (round.net < 0) ++summary.roundsLost;
        if (round.net == 0) ++summary.roundsEven;
        summary.bestRound = std::max(summary.bestRound, round.net);
    }
}

}  // namespace matchSummary
