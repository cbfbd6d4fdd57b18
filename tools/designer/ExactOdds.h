// Exact odds of one punto-banco round dealt from a full shoe of 1 to 8 decks
// without jokers, counted the way casino mathematicians count: every ordered
// sequence of six cards from the shoe once, so a round that ends after four or
// five cards also counts every ordering of the cards it left unused. The
// drawing decisions are the Baccarat table's own; the natural rule (a two-card
// 8 or 9 in either hand ends the deal) can be added on top of them.
#pragma once

#include <cstdint>

#include "baccarat/BaccaratType.h"

constexpr int exactOddsMinDecks = 1;
constexpr int exactOddsMaxDecks = 8;

struct ExactOdds {
    int decks = 0;         // decks in the shoe
    bool natural = false;  // the natural rule was applied
    // Ordered six-card sequences: N (N-1) ... (N-5) for a shoe of N cards.
    // At most 416 x ... x 411 < 2^53, so every count fits 64 bits exactly.
    uint64_t total = 0;
    // Sequences in which the bet on each area wins, indexed by BaccaratType;
    // the first three add up to total.
    uint64_t counts[baccaratAreaNum] = {};

    // counts[area] / total.
    double probability(int area) const;
};

// Enumerates every round from a full shoe of `decks` decks (clamped to 1-8),
// with or without the natural rule.
ExactOdds computeExactOdds(int decks, bool natural);
