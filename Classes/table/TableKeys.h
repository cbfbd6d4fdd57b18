// The table's keys, for playing without a mouse: 1, 2, 3 pick a chip; P, B
// and T bet it on Player, Banker and Tie, Shift+P and Shift+B on the pairs;
// Space or Enter deals (when the focus ring is on no button); R rebets; C
// clears; F1 opens the help. Each calls the operation its touch or button
// calls, so the table's own rules (betting open, a chip picked) decide. Keys
// act only on the table with no pop-up over it.
#pragma once

#include "stage/input/Keyboard.h"

// What the key does on the running table; false when no table is up or the key is not its.
bool tableKeyPressed(const stage::KeyPress& key);
