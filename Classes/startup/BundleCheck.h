// The check of the game's bundle at start-up: what the first screens need
// must be there, so that a broken installation says what is missing instead
// of showing a black window. The rest of the bundle is met later, screen by
// screen, and a screen that cannot load is told to the player in the game.
#pragma once

#include <string>

#include "stage/nodes/Scene.h"

// config.dat is there, decodes, and holds at least one level. The fault
// ("missing config.dat", ...), or empty.
std::string checkGameData();

// The main menu, read whole (its sub-files, sprite sheets and their
// pictures), after checking that the pop-up message panels it tells the
// player with can be read too. Null with `fault` naming the first file that
// is missing or damaged.
stage::RefPtr<stage::Scene> loadFirstScene(std::string& fault);
