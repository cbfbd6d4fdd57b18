// What the roads read of a round: its winner and its two pair flags.
#pragma once

// A round's winner, in the order of the game's outcomes (Player 0, Banker 1, Tie 2).
enum class RoadWinner { Player = 0, Banker = 1, Tie = 2 };

struct RoadRound {
    RoadWinner winner = RoadWinner::Banker;
    bool playerPair = false;  // the Player's first two cards are a pair
    bool bankerPair = false;  // the Banker's first two cards are a pair
};

// The colour of a derived road's mark.
enum class RoadColour { Red, Blue };
