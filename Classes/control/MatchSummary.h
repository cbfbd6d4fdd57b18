// The figures of a match for its result screen: the player's net and money
// before and after, the rounds won, lost and even, the best round, the
// computer players ranked by their nets, and which star rule was met.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "control/MatchHistory.h"

struct MatchSummary {
    // The three star rules in order: win the match, beat every rival and the
    // house, win more than the star base times the bet ceiling.
    static constexpr int kStarRules = 3;

    struct Rival {
        std::string name;
        int64_t net = 0;
    };

    int64_t net = 0;  // the player's match result
    int64_t moneyBefore = 0;
    int64_t moneyAfter = 0;
    int rounds = 0;
    int roundsWon = 0;          // the player's net above 0
    int roundsLost = 0;         // below 0
    int roundsEven = 0;         // 0: a push, or no bet
    int64_t bestRound = 0;      // the largest round net; 0 without rounds
    std::vector<Rival> rivals;  // highest net first
    bool starRule[kStarRules] = {};
    bool broke = false;    // the match ended because the player cannot afford the smallest chip
    int64_t starBase = 0;  // the multiple of the bet ceiling the third star asks for
};

namespace matchSummary {

// The round figures of `match` into `summary`.
void countRounds(const matchHistory::Match& match, MatchSummary& summary);

}  // namespace matchSummary
