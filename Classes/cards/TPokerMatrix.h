// The card count table: counts per category and value of a set of cards,
// kept in step by the shoe and the piles. Counts are 8-bit and wrap.
#pragma once

#include <cstdint>

#include "cards/TPokerCard.h"

struct TPokerSetting;

struct TPokerMatrix {
    // Header: copy of the first five fields of the setting.
    bool hasJoker;
    int32_t deckNum;
    int32_t reserved1;
    int32_t reserved2;
    int32_t reserved3;
    uint8_t cell[5][14];       // count per category (row) and value (column 1-13)
    uint8_t categoryTotal[5];  // count per category
    uint8_t valueTotal[14];    // count per value 1-13; slot 0 counts jokers

    // Header (true, 1, 2, 1, 3), all counts 0.
    TPokerMatrix();

    // Copies the header fields from the setting; the counts stay.
    void setHeader(const TPokerSetting& setting);

    // Every operation below works on `target`, or on this table when it is null.

    // Adds c.count (low 8 bits) to c's cell, category total and value total.
    void get(TPokerCard c, TPokerMatrix* target = nullptr);
    void get(const TPokerCardsPoint& p, TPokerMatrix* target = nullptr);
    // Subtracts c.count the same way.
    void put(TPokerCard c, TPokerMatrix* target = nullptr);
    void put(const TPokerCardsPoint& p, TPokerMatrix* target = nullptr);
    // All counts 0.
    void clear(TPokerMatrix* target = nullptr);
    // The counts of a full shoe of the target's deckNum decks.
    void full(TPokerMatrix* target = nullptr);
    // Copies source (null: this table) whole into destination; no-op without one.
    void copy(TPokerMatrix* destination, const TPokerMatrix* source = nullptr) const;
    // target = a + b, or a - b, cell by cell and total by total.
    void add(const TPokerMatrix& a, const TPokerMatrix& b, TPokerMatrix* target = nullptr);
    void dec(const TPokerMatrix& a, const TPokerMatrix& b, TPokerMatrix* target = nullptr);
};
