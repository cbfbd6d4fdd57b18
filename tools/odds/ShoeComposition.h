// What a shoe holds, by card value and by point class: the counting basis of
// the exact odds, built from the Baccarat table's own deck definition.
#pragma once

#include "cards/TPokerCard.h"

constexpr int kPokerValueCount = 13;  // values 1 (ace) to 13 (king)
constexpr int kBaccaratPointClasses = 10;

struct ShoeComposition {
    int byValue[kPokerValueCount + 1] = {};       // cards of each value 1-13; entry 0 unused
    int pointOfValue[kPokerValueCount + 1] = {};  // the Baccarat points of each value
    int byPoint[kBaccaratPointClasses] = {};      // cards of each point 0-9
    int size = 0;                                 // cards in the shoe

    // Takes one card of value v out, or puts it back.
    void take(int v);
    void putBack(int v);
};

// `decks` copies of the deck's first 52 cards (no jokers); a card's points are its rank.
ShoeComposition shoeComposition(const TPokerSuit& deck, int decks);

// The full shoe of `decks` decks the Baccarat table plays with.
ShoeComposition baccaratShoeComposition(int decks);
