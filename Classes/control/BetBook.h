// The book of one round's bets (a BaccaratBet): chips placed seat by seat,
// the counts derived from them, what they are read back as, and clearing.
// The controller keeps its bets in the open; a book works on them in place.
#pragma once

#include <cstdint>

#include "control/BaccaratBet.h"

class BetBook {
public:
    explicit BetBook(BaccaratBet& bets) : bets(bets) {}

    // One chip of kind `chip` from `seat` on `area`; the table scene enforces the limits.
    void place(int seat, int area, int chip);
    // Takes one chip of kind `chip` of `seat` off `area`; false when there is none.
    bool remove(int seat, int area, int chip);
    // Recomputes the chips and money per seat and area from the chips placed.
    void recount();
    // Chips of a seat: on one area and kind; chip -1: on the area; area -1 and
    // chip -1: on all areas. Totals are recounted first. Areas outside -1..4 give 0.
    int32_t chips(int seat, int area, int chip);
    // Money of a seat on an area, narrowed to 32 bits; area -1: on all areas;
    // seat -1: all seats on the area. Recounted first. Areas outside -1..4 give 0.
    int32_t money(int seat, int area);
    // Clears the chips of the first `seats` seats; chip values and ceiling stay.
    void clear(int seats);

    // Like chips(), on bets whose derived counts are up to date (no recount).
    static int32_t countedChips(const BaccaratBet& bets, int seat, int area, int chip);

private:
    BaccaratBet& bets;
};
