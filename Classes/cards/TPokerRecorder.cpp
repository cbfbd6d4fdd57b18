/*
 * Keeps the running memory of a match: the operations of the current round go into a fixed log
 * with their cards back to back in one store, while scores and winners are kept by round.
 * Construction runs init, which ends in newRound and so opens round 0; a later newRound empties
 * log and store together and moves on. The log and the store share one rule: an entry is added
 * with all its cards or not at all. Score sums start at round 1, so anything written in round 0
 * stays out of them.
 */
#include "cards/TPokerRecorder.h"

#include <cstdint>

TPokerRecorder::TPokerRecorder() {
    init();
}

void TPokerRecorder::init(const TPokerSetting* s) {
    setting = s ? *s : pokerDefaultSetting();
    matchLevel = 0;
    // newRound below increments this, which makes the index 0 after init.
    roundIndex = -1;
    for (int seat = 0; seat < setting.playerNum && seat < kPokerRecorderSeats; ++seat)
        scoreSum[seat] = 0;
    newRound();
}

void TPokerRecorder::newRound() {
    logNum = 0;
    storeNum = 0;
    ++roundIndex;
    // From index 200 on the number still rises, but the score and winner setters do nothing.
    if (!roundInRange()) return;
    for (int seat = 0; seat < setting.playerNum && seat < kPokerRecorderSeats; ++seat)
        rounds[roundIndex].score[seat] = 0;
}

void TPokerRecorder::logOperation(const TPokerOperation& op) {
    // A null card pointer counts as no cards, whatever cardNum says.
    const int cardNum = op.combination.cards ? op.combination.cardNum : 0;
    if (logNum >= kPokerRecorderLogCapacity || storeNum + cardNum > kPokerRecorderCardCapacity)
        return;
    TPokerOperation& entry = log[logNum];
    entry = op;
    entry.combination.cardNum = static_cast<uint8_t>(cardNum);
    // With 10 cards stored, an operation of 3 cards gets index 10 and the next one starts at 13.
    entry.combination.cards = reinterpret_cast<TPokerCard*>(static_cast<intptr_t>(storeNum));
    for (int i = 0; i < cardNum; ++i) cardStore[storeNum + i] = op.combination.cards[i];
    ++logNum;
    storeNum += cardNum;
}

void TPokerRecorder::setWinner(int seat) {
    if (roundInRange()) rounds[roundIndex].winner = seat;
}

void TPokerRecorder::setUserScores(int seat, int score) {
    if (!roundInRange() || seat < 0 || seat >= kPokerRecorderSeats) return;
    rounds[roundIndex].score[seat] = score;
    // Summed afresh, so setting a score twice in one round replaces it: 5 and then 8 adds 8, not
    // 13.
    int sum = 0;
    for (int round = 1; round <= roundIndex; ++round) sum += rounds[round].score[seat];
    scoreSum[seat] = sum;
}

bool TPokerRecorder::getUserScores(int seat, int* roundScore, int* sum) const {
    if (roundIndex <= 0 || !roundInRange() || seat < 0 || seat >= kPokerRecorderSeats) return false;
    if (roundScore) *roundScore = rounds[roundIndex].score[seat];
    if (sum) *sum = scoreSum[seat];
    return true;
}

int32_t TPokerRecorder::logCardIndex(int i) const {
    if (i < 0 || i >= logNum) return storeNum;
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(log[i].combination.cards));
}

const TPokerCard* TPokerRecorder::logCards(int i) const {
    if (i < 0 || i >= logNum || log[i].combination.cardNum == 0) return nullptr;
    return &cardStore[logCardIndex(i)];
}

TPokerCard TPokerRecorder::logKeyCard(int i) const {
    if (i < 0 || i >= logNum) return pokerEmptyCard();
    return log[i].combination.keyCard;
}
