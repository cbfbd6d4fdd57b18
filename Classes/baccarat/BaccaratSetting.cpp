/*
 * Builds the constant rules and deck description that the Baccarat table is initialised with. The
 * setting is filled once, on the first call, and then shared by reference.
 */
#include "baccarat/BaccaratSetting.h"

namespace {

// The last two rows have the same status and operation; TBaccaratDestop::JudgeDealFinish tells
// them apart by the seat and the drawing rules.
constexpr TPokerRoundConvert kBaccaratConverts[] = {
    {statusStart, operStart, statusDeal, 1, false, false},
    {statusDeal, operDeal, statusDeal, 2, false, true},
    {statusDeal, operDeal, statusEnd, 2, false, false},
};

constexpr TPokerCandidateRule kBaccaratCandidates[] = {
    {statusStart, true, false, operDeal, true},
    {statusStart, false, false, operDeal, true},
    {statusDeal, true, true, operDeal, true},
    {statusDeal, false, true, operDeal, true},
};

// A 7 stays 7, while 10 and above give 0, so sums of ranks need only a modulo 10.
int pointValue(int value) {
    return value >= 10 ? 0 : value;
}

TPokerSetting makeBaccaratSetting() {
    TPokerSetting s{};
    s.hasJoker = false;
    s.deckNum = 2;
    s.reserved1 = 9;
    s.reserved2 = 0;
    s.reserved3 = 1;
    s.playerNum = 2;
    s.handCards = 3;
    s.dealStep = 1;
    s.dealerCards = 3;
    s.strictCompare = false;
    s.sortByCategory = false;
    appendRoundConverts(s, kBaccaratConverts);
    appendCandidateRules(s, kBaccaratCandidates);
    appendFourSuits(s, pointValue);
    // Must follow appendFourSuits, so that the empty cards take the places after the suits.
    s.deck.cards[s.deck.size++] = pokerEmptyCard();
    s.deck.cards[s.deck.size++] = pokerEmptyCard();
    return s;
}

}  // namespace

const TPokerSetting& baccaratSetting() {
    static const TPokerSetting setting = makeBaccaratSetting();
    return setting;
}
