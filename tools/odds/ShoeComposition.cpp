#include "odds/ShoeComposition.h"

#include "baccarat/BaccaratSetting.h"

namespace {
constexpr int cardsPerDeck = 52;
}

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
    for (int i = 0; i < cardsPerDeck && i < deck.size; ++i) {
        const TPokerCard& card = deck.cards[i];
        if (card.value < 1 || card.value > pokerValueCount) continue;
        shoe.pointOfValue[card.value] = card.rank % baccaratPointClasses;
        for (int d = 0; d < decks; ++d) shoe.putBack(card.value);
    }
    return shoe;
}

ShoeComposition baccaratShoeComposition(int decks) {
    return shoeComposition(baccaratSetting().deck, decks);
}
