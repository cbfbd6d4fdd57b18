// Card records of the card engine: one card, the fixed card lists of a pile and
// of a shoe, and the combination of cards an operation carries.
// All records are plain values with fixed capacities; nothing allocates.
#pragma once

#include <cstdint>

// Category of a card: the four suits 0-3 (card pictures are named by this
// number) and the joker. A card request may use pokerAnyCategory.
enum PokerCategory : int32_t {
    pokerAnyCategory = -1,
    pokerSuit0 = 0,
    pokerSuit1 = 1,
    pokerSuit2 = 2,
    pokerSuit3 = 3,
    pokerJoker = 4,
};

// A card request with this value matches any value of the category.
constexpr int32_t kPokerAnyValue = -1;

// One card, or several identical cards. The empty card (all fields 0) stands
// for no card.
struct TPokerCard {
    PokerCategory category;  // suit 0-3, or pokerJoker
    int32_t value;           // 1 ace, 2-10, 11 jack, 12 queen, 13 king; jokers 1 small, 2 big
    int32_t rank;            // ordering weight given by the deck definition
    int32_t count;           // identical cards this record stands for; 1 in a deck
};

// A card built from its four fields.
TPokerCard pokerCard(PokerCategory category, int value, int rank, int count);

// The empty card: no card, or "any card" as a request.
constexpr TPokerCard pokerEmptyCard() {
    return TPokerCard{pokerSuit0, 0, 0, 0};
}

// Equal category, rank and count; the value does not take part.
bool operator==(TPokerCard a, TPokerCard b);

constexpr int kPokerSuitCapacity = 108;  // two decks of 54
constexpr int kPokerBoxCapacity = 432;   // eight decks of 54

// A card list of fixed capacity; entries at and beyond size are ignored.
struct TPokerSuit {
    int32_t size;  // cards in use
    TPokerCard cards[kPokerSuitCapacity];
};

// The content of a shoe: the first `remain` cards are still inside.
struct TPokerBox {
    int32_t remain;  // cards left
    TPokerCard cards[kPokerBoxCapacity];
};

// A combination of cards carried by an operation.
struct TPokerCardsPoint {
    uint8_t kind;     // kind of the combination, 0 none; copied, not read
    uint8_t subKind;  // copied, not interpreted
    uint8_t cardNum;  // cards in the combination
    TPokerCard
        keyCard;        // deal request: the wanted card (empty = any); after a deal: the last dealt
    TPokerCard* cards;  // the cardNum cards; not owned
};
