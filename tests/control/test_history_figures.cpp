// The statistics worked out from the history: the shoe's counts, streaks,
// pairs and naturals, and the lifetime figures per bet area.
#include <gtest/gtest.h>

#include "control/HistoryFigures.h"

namespace {

using matchHistory::Card;
using matchHistory::Round;

// A round won by `winner`, both hands of two cards, `pairs` marking both.
Round round(int winner, std::vector<Card> player = {{0, 2}, {1, 3}},
            std::vector<Card> banker = {{2, 4}, {3, 10}}, bool pairs = false) {
    // The winner is taken as given and not worked out from the cards. The default hands make 5 and
    // 4 points, so a round built from them adds no natural.
    Round r;
    r.winner = winner;
    r.playerCards = std::move(player);
    r.bankerCards = std::move(banker);
    r.playerPair = r.bankerPair = pairs;
    return r;
}

TEST(HistoryFigures, TheShoeCountsEachOutcomeItsLongestRunPairsAndNaturals) {
    matchHistory::Match match;
    // The tie ends the banker's run: the first four outcomes count as a longest run of 2, not 3.
    // The player's three in a row stay the longest, as its later win stands alone.
    for (int winner : {BaccaratBanker, BaccaratBanker, BaccaratTie, BaccaratBanker, BaccaratPlayer,
                       BaccaratPlayer, BaccaratPlayer, BaccaratBanker})
        match.rounds.push_back(round(winner));
    match.rounds.push_back(round(BaccaratPlayer, {{0, 13}, {1, 8}}));  // K+8: a natural 8
    // The player has 5+5, which is 0 points, and the banker 9 with a queen, a natural 9. The
    // banker's cards do not match, yet the round counts as a banker pair, so pairs are taken from
    // the flags.
    match.rounds.push_back(round(BaccaratBanker, {{0, 5}, {1, 5}}, {{2, 9}, {3, 12}}, true));
    const historyFigures::Shoe shoe = historyFigures::shoeOf(match);
    EXPECT_EQ(shoe.rounds, 10);
    EXPECT_EQ(shoe.wins[BaccaratBanker], 5);
    EXPECT_EQ(shoe.wins[BaccaratPlayer], 4);
    EXPECT_EQ(shoe.wins[BaccaratTie], 1);
    EXPECT_EQ(shoe.longest[BaccaratBanker], 2);
    EXPECT_EQ(shoe.longest[BaccaratPlayer], 3);
    EXPECT_EQ(shoe.longest[BaccaratTie], 1);
    EXPECT_EQ(shoe.playerPairs, 1);
    EXPECT_EQ(shoe.bankerPairs, 1);
    EXPECT_EQ(shoe.naturals, 2);  // the king and eight, the nine and queen
}

TEST(HistoryFigures, LifetimeRatesCountOnlyRoundsWithMoneyOnTheArea) {
    matchHistory::PlayerHistory history;
    matchHistory::Match first;
    Round win = round(BaccaratBanker);
    win.stake[BaccaratBanker] = 100;
    // A banker win pays 95 for 100, the usual five percent being kept back.
    win.net = 95;
    Round loss = round(BaccaratPlayer, {{0, 4}, {1, 4}}, {{2, 2}, {3, 3}}, true);
    loss.stake[BaccaratBanker] = 300;
    loss.stake[BaccaratPlayerPair] = 10;
    // The banker stake of 300 is lost and the 10 on the player pair wins 110, a net of -190. The
    // pair still counts as won, so wins are judged area by area and not by the sign of the net.
    loss.net = -300 + 110;
    // The tie carries no stake: it adds to the number of rounds but to no area's rate.
    first.rounds = {win, loss, round(BaccaratTie)};
    matchHistory::Match second;
    Round big = round(BaccaratPlayer);
    big.stake[BaccaratPlayer] = 1000;
    big.net = 1000;
    second.rounds = {big};
    history.matches = {first, matchHistory::Match{}, second};  // one left before its first round

    const historyFigures::Lifetime life = historyFigures::lifetimeOf(history);
    // The match without rounds is not counted, so three entries give two matches.
    EXPECT_EQ(life.matches, 2);
    EXPECT_EQ(life.rounds, 4);
    // Counts rounds and not money: the stakes of 100 and 300 make 2.
    EXPECT_EQ(life.staked[BaccaratBanker], 2);
    EXPECT_EQ(life.won[BaccaratBanker], 1);
    EXPECT_EQ(life.staked[BaccaratPlayer], 1);
    EXPECT_EQ(life.won[BaccaratPlayer], 1);
    EXPECT_EQ(life.staked[BaccaratPlayerPair], 1);
    EXPECT_EQ(life.won[BaccaratPlayerPair], 1);
    EXPECT_EQ(life.staked[BaccaratTie], 0);
    EXPECT_EQ(life.biggestWin, 1000);
}

TEST(HistoryFigures, PercentRoundsAndIsZeroOfNothing) {
    // Halves go up: 1 of 8 is 12.5 and gives 13, while 1 of 3 gives 33. For 0 of 0 the result is 0
    // instead of a division by zero.
    const int cases[][3] = {{0, 0, 0}, {1, 3, 33}, {2, 3, 67}, {1, 2, 50}, {5, 5, 100}, {1, 8, 13}};
    for (const auto& c : cases)
        EXPECT_EQ(historyFigures::percent(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

}  // namespace
