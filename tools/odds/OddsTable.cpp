/*
 * Lays out two plain-text tables with stream manipulators. oddsTable prints one row per bet from
 * odds the caller has already counted, while redealTable works out its own, from one shift per
 * main side and then new odds for each level. Both show the house edge as the expected return
 * negated, in percent.
 */
#include "odds/OddsTable.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "odds/ExpectedReturn.h"

namespace {

// In area order, since the row loop uses one index for title, count and probability. The longest
// titles have 11 characters and fit the 13-wide column.
const char* const areaTitles[kBaccaratAreaNum] = {"Player", "Banker", "Tie", "Player pair",
                                                  "Banker pair"};

std::string rulesTitle(bool natural) {
    return natural ? "casino rules (a two-card 8 or 9 ends the deal)"
                   : "the game's rules (no natural rule)";
}

}  // namespace

std::string oddsTable(const ExactOdds& odds) {
    std::ostringstream out;
    out << "Baccarat, " << odds.decks << (odds.decks == 1 ? " deck" : " decks") << ", "
        << rulesTitle(odds.natural) << "\n";
    out << "Ordered six-card sequences: " << odds.total << "\n\n";
    out << std::left << std::setw(13) << "Bet" << std::right << std::setw(20) << "Sequences won"
        << std::setw(14) << "Probability" << std::setw(13) << "Return" << std::setw(14)
        << "House edge"
        << "\n";
    for (int area = 0; area < kBaccaratAreaNum; ++area) {
        double back = expectedReturn(odds, area);
        // setw holds for the next item only, so each field sets its own, while alignment and
        // precision stay until changed. The edge takes 12 places plus " %", filling its 14-wide
        // heading; a return of -0.012351 shows as 1.2351 %.
        out << std::left << std::setw(13) << areaTitles[area] << std::right << std::setw(20)
            << odds.counts[area] << std::fixed << std::setprecision(8) << std::setw(14)
            << odds.probability(area) << std::setprecision(6) << std::setw(13) << back
            << std::setprecision(4) << std::setw(12) << -back * 100.0 << " %\n";
    }
    out << "\nReturns are per unit staked at the game's payouts: Player 1 to 1, Banker 0.95 to 1,\n"
           "Tie 8 to 1, pairs 11 to 1; Player and Banker stakes come back on a tie.\n";
    return out.str();
}

std::string redealTable(int decks, int levels) {
    // The shifts do not depend on the level, so they are computed once, outside the loop. The
    // order Player, Banker matters: the rows pick a shift by side number.
    const RedealShift shifts[2] = {computeRedealShift(decks, BaccaratPlayer),
                                   computeRedealShift(decks, BaccaratBanker)};
    std::ostringstream out;
    out << "\nA main bet against the re-deal rule, " << decks << (decks == 1 ? " deck" : " decks")
        << ": a first deal won by the main side is dealt\n"
           "again at a chance of level + 1 %, the Player and the Banker swapping opening "
           "cards.\n\n";
    out << std::right << std::setw(5) << "Level" << std::setw(8) << "Chance" << std::setw(16)
        << "Player wins" << std::setw(13) << "House edge" << std::setw(16) << "Banker wins"
        << std::setw(13) << "House edge"
        << "\n";
    for (int level = 1; level <= levels; ++level) {
        // Level 1 shows 2 % and level 99 shows 100 %; the cap holds for higher levels.
        out << std::setw(5) << level << std::setw(6) << std::min(level + 1, 100) << " %";
        for (int side = BaccaratPlayer; side <= BaccaratBanker; ++side) {
            ExactOdds odds = redealOdds(shifts[side], level);
            out << std::fixed << std::setprecision(8) << std::setw(16) << odds.probability(side)
                << std::setprecision(4) << std::setw(11) << -expectedReturn(odds, side) * 100.0
                << " %";
        }
        out << "\n";
    }
    return out.str();
}
