// The controller's account of the match in play, round by round, and the
// rewards paid outside matches. A match enters the history with its first
// settled round and is rewritten at every save of the record, so a game that
// is killed keeps the rounds saved so far. A match belongs to the player who
// began it: a switch of player or a reward closes it.
#pragma once

#include <cstdint>
#include <string>

#include "control/BaccaratBet.h"
#include "control/MatchHistory.h"

class TBaccaratDestop;

class HistoryBook {
public:
    // The round just settled on `table` as the history keeps it: both hands,
    // the outcome, seat 0's stakes in `bets` and its net.
    static matchHistory::Round playedRound(const TBaccaratDestop& table, const BaccaratBet& bets);

    // A match of `level` begins with the player holding `money` at `now`.
    void beginMatch(int level, int64_t money, int64_t now);
    // A round settled at `now`, after which the player holds `moneyAfter`;
    // opens a match of `level` when none is open.
    void addRound(const matchHistory::Round& round, int level, int64_t moneyAfter, int64_t now);
    // The rating of the open match after its latest round.
    void rate(int32_t stars, bool ended);
    // Writes the open match, if it has rounds, into `id`'s history (the save
    // of the record takes it to disk).
    void store(const std::string& id);
    // A reward paid at `now` is recorded for `id`; the open match is closed.
    void addReward(const std::string& id, matchHistory::RewardKind kind, int64_t amount,
                   int64_t moneyAfter, int64_t now);
    // No match is open any more; the next round opens a new one.
    void close();

    // The open match, or the last one closed (empty before any).
    const matchHistory::Match& current() const { return match; }

private:
    matchHistory::Match match;
    bool open = false;
    std::string storedUnder;  // the identifier the open match was last written under; "" none
};
