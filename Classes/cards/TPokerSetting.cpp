/*
 * Builds the generic default setting from two constant tables and a computed deck, and supplies
 * the append helpers for filling any setting. The helpers write at the current count and raise it,
 * so the counts must be zero before the first append, and rows keep the order they were appended
 * in. The caller keeps each table within its capacity of 200 rows. The finished default is built
 * once and shared as a constant.
 */
#include "cards/TPokerSetting.h"

namespace {

// Rows that share a status and an operation also share a judge chain and differ in where they
// lead: a deal in statusDeal either stays there and passes the turn, or enters statusDealerPut
// with the turn unchanged. A put in statusFollow makes its seat the dealer, so the other seats
// then answer that seat.
constexpr TPokerRoundConvert kGenericConverts[] = {
    {statusStart, operStart, statusDeal, 1, false, false},
    {statusDeal, operDeal, statusDeal, 2, false, true},
    {statusDeal, operDeal, statusDealerPut, 2, false, false},
    {statusDealerPut, operPut, statusFollow, 3, false, true},
    {statusDealerPut, operPut, statusEnd, 3, false, false},
    {statusFollow, operPut, statusFollow, 1, true, true},
    {statusFollow, operPass, statusFollow, 4, false, true},
    {statusFollow, operPass, statusDealerDraw, 4, false, true},
    {statusDealerDraw, operDraw, statusPlayerDraw, 1, false, true},
    {statusPlayerDraw, operDraw, statusPlayerDraw, 5, false, true},
    {statusPlayerDraw, operDraw, statusDealerPut, 5, false, true},
};

// In statusFollow the seat whose turn it is gets two offers: a put, which needs the seat's own
// choice, and a pass, which may be requested without asking.
constexpr TPokerCandidateRule kGenericCandidates[] = {
    {statusStart, true, false, operDeal, true},     {statusStart, false, false, operDeal, true},
    {statusDeal, true, true, operPut, true},        {statusDeal, true, true, operDeal, true},
    {statusDeal, false, true, operDeal, true},      {statusDealerPut, true, false, operPut, false},
    {statusFollow, false, true, operPut, false},    {statusFollow, false, true, operPass, true},
    {statusDealerDraw, true, true, operDraw, true}, {statusPlayerDraw, false, true, operDraw, true},
};

// Ace ranks 14 and two 15, so that both outrank the king.
int genericRank(int value) {
    if (value == 1) return 14;
    if (value == 2) return 15;
    return value;
}

TPokerSetting makeGenericSetting() {
    // Value-initialised, so both tables start with num 0, as the append calls need, and
    // strictCompare and sortByCategory stay false.
    TPokerSetting s{};
    s.hasJoker = true;
    s.deckNum = 1;
    s.reserved1 = 2;
    s.reserved2 = 1;
    s.reserved3 = 3;
    s.playerNum = 4;
    s.handCards = 5;
    s.dealStep = 1;
    s.dealerCards = 6;
    appendRoundConverts(s, kGenericConverts);
    appendCandidateRules(s, kGenericCandidates);
    appendFourSuits(s, genericRank);
    // The jokers follow the 52 suit cards, which makes them entries 53 and 54. Their ranks 27 and
    // 28 lie above 15, the highest rank genericRank gives.
    s.deck.cards[s.deck.size++] = pokerCard(pokerJoker, 1, 27, 1);
    s.deck.cards[s.deck.size++] = pokerCard(pokerJoker, 2, 28, 1);
    return s;
}

}  // namespace

void appendRoundConverts(TPokerSetting& setting, std::span<const TPokerRoundConvert> rows) {
    for (const TPokerRoundConvert& row : rows)
        setting.roundConverts.rows[setting.roundConverts.num++] = row;
}

void appendCandidateRules(TPokerSetting& setting, std::span<const TPokerCandidateRule> rules) {
    for (const TPokerCandidateRule& rule : rules)
        setting.candidateRules.rules[setting.candidateRules.num++] = rule;
}

// Goes suit by suit, 13 cards each, and changes only the rank: with genericRank an ace keeps value
// 1 but ranks 14.
void appendFourSuits(TPokerSetting& setting, int (*rankOf)(int value)) {
    for (int category = pokerSuit0; category <= pokerSuit3; ++category)
        for (int value = 1; value <= 13; ++value)
            setting.deck.cards[setting.deck.size++] =
                pokerCard(static_cast<PokerCategory>(category), value, rankOf(value), 1);
}

const TPokerSetting& pokerDefaultSetting() {
    // Built on the first call, so constructors of other static objects can use it regardless of
    // initialisation order.
    static const TPokerSetting setting = makeGenericSetting();
    return setting;
}
