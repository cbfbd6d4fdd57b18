// The five Baccarat bet areas; the first three are also the outcomes of a round.
#pragma once

enum BaccaratType : int {
    BaccaratPlayer = 0,      // the Player area; as an outcome, the Player wins
    BaccaratBanker = 1,      // the Banker area; as an outcome, the Banker wins
    BaccaratTie = 2,         // the Tie area; as an outcome, a tie
    BaccaratPlayerPair = 3,  // the Player's first two cards have the same value
    BaccaratBankerPair = 4,  // the Banker's first two cards have the same value
};

// Number of bet areas.
constexpr int kBaccaratAreaNum = 5;

// The main-side value that stands for "no main bet".
constexpr int kBaccaratNoMainSide = 3;
