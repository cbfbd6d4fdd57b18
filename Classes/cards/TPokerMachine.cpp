/*
 * Shuffles several decks into one box, deals cards from its top end and keeps a count of what is
 * left. init hands the setting to the counter before shuffling, since filling the counter relies
 * on that header. shuffle and loadPokerSuit refill the box, while deal shrinks it; remain and
 * box.remain change together.
 */
#include "cards/TPokerMachine.h"

#include <utility>

namespace {

constexpr int kShuffleKeyRange = 10000;

bool matchesRequest(const TPokerCard& card, const TPokerCard& wanted) {
    if (wanted.category == pokerAnyCategory) return card.value == wanted.value;
    if (wanted.value == kPokerAnyValue) return card.category == wanted.category;
    return card.category == wanted.category && card.value == wanted.value;
}

}  // namespace

TPokerMachine::TPokerMachine() {
    // Seeding comes first because init shuffles, which already draws random keys.
    myPublicRandomize();
    init(pokerDefaultSetting());
}

void TPokerMachine::init(const TPokerSetting& s) {
    setting = s;
    counter.setHeader(s);
    shuffle();
}

void TPokerMachine::shuffle() {
    const int perDeck = setting.hasJoker ? 54 : 52;
    int decks = setting.deckNum;
    if (decks > kPokerBoxCapacity / perDeck) decks = kPokerBoxCapacity / perDeck;
    if (decks < 0) decks = 0;
    remain = total = box.remain = decks * perDeck;
    counter.full();

    int keys[kPokerBoxCapacity];
    for (int i = 0; i < remain; ++i) keys[i] = myPublicRandom(kShuffleKeyRange);
    for (int d = 0; d < decks; ++d)
        for (int c = 0; c < perDeck; ++c) box.cards[d * perDeck + c] = setting.deck.cards[c];

    // Each card travels with its key: keys 5, 9, 7 on cards A, B, C end as B, C, A. Equal keys are
    // not exchanged.
    for (int i = 0; i + 1 < remain; ++i) {
        for (int j = i + 1; j < remain; ++j) {
            if (keys[i] < keys[j]) {
                std::swap(keys[i], keys[j]);
                std::swap(box.cards[i], box.cards[j]);
            }
        }
    }
}

int TPokerMachine::findWanted(const TPokerCard& wanted) const {
    for (int k = remain - 1; k >= 0; --k)
        if (matchesRequest(box.cards[k], wanted)) return k;
    return -1;
}

TPokerCard TPokerMachine::deal(const TPokerCard* wanted) {
    if (remain <= 0) return pokerEmptyCard();
    const int top = remain - 1;
    const int found = wanted ? findWanted(*wanted) : -1;
    const TPokerCard result = box.cards[found >= 0 ? found : top];
    // With five cards and a match at index 2, cards 3 and 4 move to 2 and 3, and the dealt card
    // lands at 4, just outside the new remain of 4.
    if (found >= 0) {
        for (int k = found; k < top; ++k) box.cards[k] = box.cards[k + 1];
        box.cards[top] = result;
    }
    --remain;
    box.remain = remain;
    counter.put(result);
    return result;
}

void TPokerMachine::loadPokerSuit(const TPokerBox& b) {
    box = b;
    // Clamped before the recount so that its loop stays inside the card array.
    remain = b.remain < 0 ? 0 : (b.remain > kPokerBoxCapacity ? kPokerBoxCapacity : b.remain);
    box.remain = remain;
    statisticPokerSuit();
}

void TPokerMachine::statisticPokerSuit() {
    counter.clear();
    for (int i = 0; i < remain; ++i) counter.get(box.cards[i]);
}
