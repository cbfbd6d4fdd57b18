// A bundle directory with a small game data set of our own for the
// simulator's tests, so they do not move when the shipped data is tuned.
// Levels 1 to 99: level 1 one deck, level 2 eight decks, 3 to 98 four decks,
// level 99 (the top) one deck, where the re-deal rule always fires.
#pragma once

#include <string>

#include "scratch/ScratchDirectory.h"

constexpr int kBundleTopLevel = 99;
constexpr int kBundleComputerSeats = 4;
constexpr long long bundleGiftInit = 20000;

class SimBundle {
public:
    SimBundle();

    // The bundle root holding config.dat; empty when it could not be made.
    const std::string& root() const { return scratch.path(); }

private:
    ScratchDirectory scratch;
};
