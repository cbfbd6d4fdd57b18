// Seat 0 seeded with a player record written to custom.dat: money, level,
// days and stars, as the tests of the screens and of the table need.
#pragma once

#include <map>
#include <string>

namespace gametest {

struct PlayerSetup {
    std::string id = "tester";
    std::string name = "Tester";
    long long money = 100000;
    int level = 0;             // highest level cleared
    long long days = 0;        // days played
    std::map<int, int> stars;  // level -> best stars; others -1
    bool writeStars = true;    // false: the record has no stars at all
    bool stopGift = true;      // no casino gift counting down
};

// Seat 0 becomes the record of `player`.
void usePlayerRecord(const PlayerSetup& player);

// Seat 0 becomes the record `id` (named `id`, level 1, no stars) with `money`
// (the guest when `id` is the guest's identifier); no gift is counting down.
void usePlayer(const std::string& id, long long money);
// The guest's identifier in config.dat.
std::string guestID();

}  // namespace gametest
