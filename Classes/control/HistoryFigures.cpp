/*
 * Derives display figures from stored rounds without changing them. shoeOf walks one match in
 * playing order, since its runs depend on that order, while lifetimeOf sums over the kept matches.
 * Both start from zero on each call, so nothing has to be kept up to date between rounds.
 */
#include "control/HistoryFigures.h"

#include <algorithm>

namespace historyFigures {

namespace {

int twoCardPoint(const std::vector<matchHistory::Card>& cards) {
    int point = 0;
    // Tens and court cards count 0 and a third card is ignored: 7 and 8 make 15, so 5; 9 and a
    // king make 9.
    for (size_t i = 0; i < cards.size() && i < 2; ++i) point += std::min(cards[i].value, 10) % 10;
    return point % 10;
}

bool isNatural(const matchHistory::Round& round) {
    return twoCardPoint(round.playerCards) >= 8 || twoCardPoint(round.bankerCards) >= 8;
}

bool areaWon(const matchHistory::Round& round, int area) {
    if (area == BaccaratPlayerPair) return round.playerPair;
    if (area == BaccaratBankerPair) return round.bankerPair;
    // The remaining areas share their numbers with the winner codes, so a tie is no win for a
    // stake on player or banker.
    return round.winner == area;
}

}  // namespace

Shoe shoeOf(const matchHistory::Match& match) {
    Shoe shoe;
    int last = -1;
    int run = 0;
    for (const matchHistory::Round& round : match.rounds) {
        // Stored winners can hold any number, and one outside the three outcomes would index past
        // wins and longest.
        if (round.winner < BaccaratPlayer || round.winner > BaccaratTie) continue;
        ++shoe.rounds;
        ++shoe.wins[round.winner];
        run = round.winner == last ? run + 1 : 1;
        last = round.winner;
        shoe.longest[last] = std::max(shoe.longest[last], run);
        shoe.playerPairs += round.playerPair ? 1 : 0;
        shoe.bankerPairs += round.bankerPair ? 1 : 0;
        shoe.naturals += isNatural(round) ? 1 : 0;
    }
    return shoe;
}

Lifetime lifetimeOf(const matchHistory::PlayerHistory& history) {
    Lifetime life;
    for (const matchHistory::Match& match : history.matches) {
        if (match.rounds.empty()) continue;
        ++life.matches;
        for (const matchHistory::Round& round : match.rounds) {
            ++life.rounds;
            life.biggestWin = std::max(life.biggestWin, round.net);
            for (int area = 0; area < kBaccaratAreaNum; ++area) {
                // An area without a stake counts neither as staked nor as won, which keeps won at
                // or below staked.
                if (round.stake[area] <= 0) continue;
                ++life.staked[area];
                life.won[area] += areaWon(round, area) ? 1 : 0;
            }
        }
    }
    return life;
}

int percent(int part, int whole) {
    if (whole <= 0) return 0;
    // Adding half the divisor rounds halves up in whole numbers: 1 of 8 is 208 / 16 = 13.
    return (part * 200 + whole) / (whole * 2);
}

}  // namespace historyFigures
