/*
 * Gathers one match in memory and hands it to historyRecords at each store. playedRound turns the
 * settled table into plain values, addRound appends them, rate sets the stars, and store writes
 * the whole match again. The open flag decides whether addRound starts a new match, and
 * storedUnder whether store appends or overwrites. Closing leaves the match values in place, so
 * current() still returns them.
 */
#include "control/HistoryBook.h"

#include <utility>

#include "baccarat/TBaccaratDestop.h"
#include "control/HistoryRecords.h"

namespace {

std::vector<matchHistory::Card> handOf(const TBaccaratDestop& table, int seat) {
    TPokerCard cards[matchHistory::kHandCards];
    const int dealt = table.dealtCards(seat, cards);
    std::vector<matchHistory::Card> hand;
    for (int i = 0; i < dealt; ++i) hand.push_back({cards[i].category, cards[i].value});
    return hand;
}

}  // namespace

matchHistory::Round HistoryBook::playedRound(const TBaccaratDestop& table,
                                             const BaccaratBet& bets) {
    // roundNo must still point at the settled round, so this has to run before the table moves on.
    const roundResult& result = table.results[table.roundNo];
    matchHistory::Round round;
    round.playerCards = handOf(table, kBaccaratPlayerSeat);
    round.bankerCards = handOf(table, kBaccaratBankerSeat);
    round.playerPoint = result.playerPoint;
    round.bankerPoint = result.bankerPoint;
    round.winner = result.winner;
    round.playerPair = result.playerPair;
    round.bankerPair = result.bankerPair;
    for (int area = 0; area < kBaccaratAreaNum; ++area) round.stake[area] = bets.betScore[0][area];
    round.net = result.seatNet[0];
    return round;
}

void HistoryBook::beginMatch(int level, int64_t money, int64_t now) {
    match = matchHistory::Match{};
    match.level = level;
    match.startTime = now;
    match.endTime = now;
    match.moneyBefore = money;
    match.moneyAfter = money;
    open = true;
    storedUnder.clear();
}

void HistoryBook::addRound(const matchHistory::Round& round, int level, int64_t moneyAfter,
                           int64_t now) {
    // The round is already paid here, so the starting money is worked back: 1200 held after a net
    // of 200 gives 1000.
    if (!open) beginMatch(level, moneyAfter - round.net, now);
    match.rounds.push_back(round);
    match.endTime = now;
    match.moneyAfter = moneyAfter;
}

void HistoryBook::rate(int32_t stars, bool ended) {
    if (!open) return;
    match.stars = stars;
    match.ended = ended;
}

void HistoryBook::store(const std::string& id) {
    if (!open || match.rounds.empty()) return;
    // The first store under an identifier appends; later ones under the same identifier overwrite
    // that entry.
    historyRecords::storeMatch(id, match, storedUnder != id);
    storedUnder = id;
}

void HistoryBook::addReward(const std::string& id, matchHistory::RewardKind kind, int64_t amount,
                            int64_t moneyAfter, int64_t now) {
    // The next round then opens a match whose starting money already includes the reward.
    close();
    historyRecords::addReward(id, matchHistory::Reward{kind, now, amount, moneyAfter});
}

void HistoryBook::close() {
    open = false;
    storedUnder.clear();
}
