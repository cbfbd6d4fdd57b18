// Player records set up for the game's tests, through the controller as the
// game keeps them.
#pragma once

#include <string>

namespace gametest {

// Seat 0 becomes the record `id` with `money` (the guest when `id` is the
// guest's identifier); no gift is counting down.
void usePlayer(const std::string& id, long long money);
// The guest's identifier in config.dat.
std::string guestID();

}  // namespace gametest
