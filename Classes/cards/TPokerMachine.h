// The shoe of a table: several decks of the setting's deck, shuffled by
// random keys, dealt from the top one card at a time (optionally a requested
// card), with a count table of the cards still inside.
#pragma once

#include <cstdint>

#include "cards/PublicRandom.h"
#include "cards/TPokerCard.h"
#include "cards/TPokerMatrix.h"
#include "cards/TPokerSetting.h"

struct TPokerMachine {
    TPokerSetting setting;  // own copy; hasJoker, deckNum and deck define the shoe
    int32_t remain;         // cards left: box.cards[0 .. remain-1]; the top card is at remain-1
    int32_t total;          // cards right after the last shuffle
    TPokerBox box;          // the cards; box.remain always equals remain
    TPokerMatrix counter;   // counts of the cards still inside

    // Reseeds the shared generator with the time, then init with the generic setting.
    TPokerMachine();

    // Copies the setting, sets the count table's header, then shuffle().
    void init(const TPokerSetting& s);

    // Rebuilds the full shoe (deckNum decks of 52 cards, 54 with jokers) in
    // random order: one key per position drawn first, then a descending
    // exchange sort by key. Decks beyond the shoe's capacity of 8 are left out.
    void shuffle();

    // Takes one card out: the top card, or when `wanted` is given the card
    // nearest the top that matches it (category pokerAnyCategory: same value;
    // value kPokerAnyValue: same category; else both). The cards above a taken
    // card move down one place. A wanted card not in the shoe deals the top
    // card; an empty shoe returns the empty card and changes nothing.
    TPokerCard deal(const TPokerCard* wanted = nullptr);

    // Replaces the content with b and recounts it.
    void loadPokerSuit(const TPokerBox& b);

    // Recounts the first `remain` cards into counter.
    void statisticPokerSuit();

private:
    int findWanted(const TPokerCard& wanted) const;
};
