/*
 * Counts a shoe together card by card through putBack, so that the tallies by value, by point and
 * in total come out in agreement.
 */
#include "odds/ShoeComposition.h"

#include "baccarat/BaccaratSetting.h"

namespace {
constexpr int kCardsPerDeck = 52;
}

// The caller makes sure a card of value v is left; nothing here stops a count from going below
// zero.
void ShoeComposition::take(int v) {
    --byValue[v];
    --byPoint[pointOfValue[v]];
    --size;
}

void ShoeComposition::putBack(int v) {
    ++byValue[v];
    ++byPoint[pointOfValue[v]];
    ++size;
}

ShoeComposition shoeComposition(const TPokerSuit& deck, int decks) {
    ShoeComposition shoe;
    for (int i = 0; i < kCardsPerDeck && i < deck.size; ++i) {
        const TPokerCard& card = deck.cards[i];
        if (card.value < 1 || card.value > kPokerValueCount) continue;
        // Must be set before putBack, which reads it to find the point class. A rank of 10 becomes
        // 0 points.
        shoe.pointOfValue[card.value] = card.rank % kBaccaratPointClasses;
        for (int d = 0; d < decks; ++d) shoe.putBack(card.value);
    }
    return shoe;
}

ShoeComposition baccaratShoeComposition(int decks) {
    return shoeComposition(baccaratSetting().deck, decks);
}
