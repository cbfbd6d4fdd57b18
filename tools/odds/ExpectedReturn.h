// What each bet brings back on average at the game's payouts (Player 1 to 1,
// Banker 0.95 to 1, Tie 8 to 1, pairs 11 to 1, the Player and Banker stakes
// returned on a tie); one round's pay-back is the controller's betPayBack.
#pragma once

#include <cstdint>

#include "control/BetPayout.h"
#include "odds/ExactOdds.h"

// The expected net return per unit staked on `area` (the house edge is its
// negative), from the exact odds. Stakes are taken in multiples of 100, so
// no truncation enters.
double expectedReturn(const ExactOdds& odds, int area);
