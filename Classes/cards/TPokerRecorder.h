// The memory of a card table: its setting, the match level, the round number,
// per-round scores and winners, and the operations of the current round with
// the cards they carried. A whole copy of it is a saved round (TPokerRecord).
#pragma once

#include <cstdint>

#include "cards/TPokerCard.h"
#include "cards/TPokerOperation.h"
#include "cards/TPokerSetting.h"

constexpr int kPokerRecorderRounds = 200;
constexpr int kPokerRecorderSeats = 6;
constexpr int kPokerRecorderLogCapacity = 648;
constexpr int kPokerRecorderCardCapacity = 1080;

// One round's scores and winner.
struct TPokerRoundScore {
    int32_t score[kPokerRecorderSeats];  // per seat
    int32_t winner;                      // winning seat
};

struct TPokerRecorder {
    TPokerSetting setting;  // copy given by init; the table points at it
    int32_t matchLevel;     // level of the match (the table's current level)
    int32_t roundIndex;     // current round: 0 after init, 1 in the first round
    // Per round; a winner never set reads as seat 0.
    TPokerRoundScore rounds[kPokerRecorderRounds] = {};
    int32_t scoreSum[kPokerRecorderSeats] = {};  // per seat, the sum of its round scores
    int32_t logNum;                              // operations logged in the current round
    // The current round's operations in order. In each entry the
    // combination's `cards` holds not a pointer but the index of its first
    // card in cardStore, so a copied recorder stays valid; read it through
    // logCardIndex() or logCards().
    TPokerOperation log[kPokerRecorderLogCapacity];
    int32_t storeNum;                                  // cards in use in cardStore
    TPokerCard cardStore[kPokerRecorderCardCapacity];  // the logged operations' cards, back to back
    TPokerBox box;  // shoe content, filled only by the table's save

    // init() with the generic default setting.
    TPokerRecorder();

    // Copies *s (the generic default setting when null), level 0, scores
    // cleared, round index 0.
    void init(const TPokerSetting* s = nullptr);
    // Empties the log and moves to the next round with its scores at 0.
    void newRound();
    // Appends op to `log` and copies its cardNum cards into cardStore. An
    // operation that does not fit any more is not logged. (Named apart from
    // the `log` array, which C++ cannot share a name with.)
    void logOperation(const TPokerOperation& op);

    // The current round's winner = seat.
    void setWinner(int seat);
    // The seat's score for the current round, and its sum over rounds 1 to now.
    void setUserScores(int seat, int score);
    // False when no round has begun; else writes the current round's score
    // and the sum into whichever pointers are given.
    bool getUserScores(int seat, int* roundScore, int* sum) const;

    // Where the cards of log entry i start in cardStore.
    int32_t logCardIndex(int i) const;
    // The cards of log entry i (cardNum of them), or null when it has none.
    const TPokerCard* logCards(int i) const;
    // The key card of log entry i; the empty card beyond the log.
    TPokerCard logKeyCard(int i) const;

private:
    bool roundInRange() const { return roundIndex >= 0 && roundIndex < kPokerRecorderRounds; }
};

// A saved round is a whole copy of the recorder.
using TPokerRecord = TPokerRecorder;
