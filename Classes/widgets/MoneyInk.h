// The ink of a change of money on every screen. In English a win is green and
// a loss red; in Chinese a win is red and a loss green, the casino colours
// there. The text always carries its sign too, so colour is never the only cue.
#pragma once

#include <cstdint>

#include "stage/drawing/Color.h"

stage::Color3B moneyChangeInk(int64_t amount);
