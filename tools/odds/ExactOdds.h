// Exact odds of one punto-banco round dealt from a full shoe of 1 to 8 decks
// without jokers, counted the way casino mathematicians count: every ordered
// sequence of six cards from the shoe once, so a round that ends after four or
// five cards also counts every ordering of the cards it left unused. The
// drawing decisions are the Baccarat table's own; the natural rule (a two-card
// 8 or 9 in either hand ends the deal) can be added on top of them.
//
// The same sequences also give the round a human player faces under the
// table's re-deal rule: when the first deal goes to the human's main side it
// is, with a chance of level + 1 percent, dealt again from the same cards with
// the top card moved to the fourth place. That second deal hands the Player
// the Banker's two opening cards and the Banker the Player's, and draws the
// same fifth and sixth cards.
#pragma once

#include <cstdint>

#include "baccarat/BaccaratType.h"

constexpr int kExactOddsMinDecks = 1;
constexpr int kExactOddsMaxDecks = 8;

struct ExactOdds {
    int decks = 0;                       // decks in the shoe
    bool natural = false;                // the natural rule was applied
    int mainSide = kBaccaratNoMainSide;  // the side the re-deal rule worked against, if any
    int level = 0;                       // the level whose re-deal chance was weighed in
    // How often each sequence counts: 1, or 100 when the re-deal's chance (in
    // percent) is weighed in, so that every count stays an integer.
    uint64_t weight = 1;
    // weight x N (N-1) ... (N-5) for a shoe of N cards. At most
    // 100 x 416 x ... x 411 < 2^59, so every count fits 64 bits exactly.
    uint64_t total = 0;
    // Weighted sequences in which the bet on each area wins, indexed by
    // BaccaratType; the first three add up to total.
    uint64_t counts[kBaccaratAreaNum] = {};

    // counts[area] / total.
    double probability(int area) const;
};

// Enumerates every round from a full shoe of `decks` decks (clamped to 1-8),
// with or without the natural rule.
ExactOdds computeExactOdds(int decks, bool natural);

// What the re-deal rule does to the counts against one main side, per
// percent of its chance: the odds at any level follow from one enumeration.
struct RedealShift {
    ExactOdds plain;  // the game's odds, nothing dealt again
    int mainSide = kBaccaratNoMainSide;
    // Over the sequences whose first deal the main side wins: the second
    // deal's wins less the first deal's, for each area.
    int64_t shift[kBaccaratAreaNum] = {};
};

// The shift against `mainSide` (BaccaratPlayer or BaccaratBanker; anything
// else is never dealt again, so its shift is 0).
RedealShift computeRedealShift(int decks, int mainSide);

// The round at match level `level`: 100 x plain + chance x shift, the chance
// of a re-deal being level + 1 percent (0 to 100).
ExactOdds redealOdds(const RedealShift& shift, int level);

// The game's round against a human whose main bet is on `mainSide` at `level`.
ExactOdds computeRedealOdds(int decks, int mainSide, int level);
