// The casino gift counted down on a screen while one is on its way: a line
// such as "Casino gift $2,000 in 4:32", checked every second and hidden when
// no gift is coming. The check is the controller's, so it also pays the gift
// the second it is due; the screen is told, to announce it.
#pragma once

#include <functional>
#include <string>

#include "stage/nodes/Label.h"

namespace giftCountdown {

// "4:32", "12:05", "1:02:03" for a number of seconds.
std::string clockText(int seconds);
// The line for `secondsLeft` (above 0) of the wait.
std::string lineText(int secondsLeft);
// The message of PLAY for a player who has to wait: why, and how long.
std::string waitMessage(int secondsLeft);
// The announcement of a gift just paid, and how long it stays.
std::string arrivalMessage();
inline constexpr float kArrivalSeconds = 5;

// Keeps `label` counting down from `owner`'s scheduler until the gift is
// paid (then `arrived` runs) or none is coming; the label shows at once.
void attach(stage::Node* owner, stage::Label* label, std::function<void()> arrived);

}  // namespace giftCountdown
