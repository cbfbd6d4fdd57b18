// The table's checks on seat 0's chips, in the table's order: 30 chips, the
// ceiling (which may be reached exactly), the money (which may be staked
// exactly), and never Player and Banker together.
#include <gtest/gtest.h>

#include <vector>

#include "SimBundle.h"
#include "control/BaccaratControl.h"
#include "sim/SimulationSession.h"
#include "sim/TableLimits.h"

namespace {

// The bundle's level 2: chips 100, 1000 and 5000, ceiling 20000.
constexpr int level = 2;
// Each case runs against this ceiling, and the loop asserts it first, so a bundle with other
// limits fails there and not as puzzling chip mismatches.
constexpr int64_t ceiling = 20000;

// One chip to place: `kind` is the index into the level's chips, so 0 is 100, 1 is 1000 and 2 is
// 5000.
struct Chip {
    int area;
    int kind;
    ChipRefusal expected;
};

// `money` is seat 0's balance before the first chip. The order of `chips` matters, since every
// accepted chip counts towards the limits the next one meets.
struct LimitCase {
    const char* name;
    int64_t money;
    std::vector<Chip> chips;
};

std::vector<Chip> repeated(int n, Chip chip) {
    return std::vector<Chip>(n, chip);
}

std::vector<Chip> joined(std::vector<Chip> a, const std::vector<Chip>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

// One session serves all cases, so each case sets its own balance and begins a new match before
// placing chips.
TEST(TableLimits, ChecksEachChipInTheTablesOrder) {
    SimBundle bundle;
    SimulationSession session(bundle.root(), 1);
    ASSERT_TRUE(session.ready()) << session.error();
    BaccaratControl& control = session.control();
    const Chip small{BaccaratTie, 0, ChipRefusal::accepted};
    // The amounts isolate one limit at a time: 30 chips of 100 stake 3000, far below ceiling and
    // money; 4 x 5000 is exactly 20000; 1000 + 100 is exactly 1100. Only the case with 20000 money
    // exhausts ceiling and money together, which shows which check comes first.
    const LimitCase cases[] = {
        {"the 30th chip is taken, the 31st is not", 1000000,
         joined(repeated(30, small), {{BaccaratTie, 0, ChipRefusal::tooManyChips}})},
        {"the ceiling may be reached exactly",
         1000000,
         {{BaccaratBanker, 2, ChipRefusal::accepted},
          {BaccaratBanker, 2, ChipRefusal::accepted},
          {BaccaratBanker, 2, ChipRefusal::accepted},
          {BaccaratBanker, 2, ChipRefusal::accepted},
          {BaccaratBanker, 0, ChipRefusal::ceiling}}},
        {"the money may be staked exactly",
         1100,
         {{BaccaratPlayer, 1, ChipRefusal::accepted},
          {BaccaratPlayer, 0, ChipRefusal::accepted},
          {BaccaratPlayer, 0, ChipRefusal::money}}},
        {"a chip beyond the money is refused, a smaller one taken",
         100,
         {{BaccaratTie, 2, ChipRefusal::money}, {BaccaratTie, 0, ChipRefusal::accepted}}},
        {"over both the ceiling and the money, the ceiling refuses",
         20000,
         {{BaccaratTie, 2, ChipRefusal::accepted},
          {BaccaratTie, 2, ChipRefusal::accepted},
          {BaccaratTie, 2, ChipRefusal::accepted},
          {BaccaratTie, 2, ChipRefusal::accepted},
          {BaccaratTie, 0, ChipRefusal::ceiling}}},
        {"never Player and Banker together",
         1000000,
         {{BaccaratPlayer, 0, ChipRefusal::accepted},
          {BaccaratBanker, 0, ChipRefusal::bothSides},
          {BaccaratPlayerPair, 0, ChipRefusal::accepted},
          {BaccaratBankerPair, 0, ChipRefusal::accepted},
          {BaccaratPlayer, 0, ChipRefusal::accepted}}},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // addMoney takes a difference, so the current score is subtracted: from 1000000, the 1100
        // case adds -998900.
        control.addMoney(c.money - std::max<int64_t>(control.getUserTotalScore(0), 0));
        ASSERT_TRUE(control.beginNewMatch(level));
        ASSERT_EQ(currentCeiling(control), ceiling);
        int accepted = 0;
        for (const Chip& chip : c.chips) {
            EXPECT_EQ(placeHumanChip(control, chip.area, chip.kind), chip.expected);
            if (chip.expected == ChipRefusal::accepted) ++accepted;
        }
        // A refused chip must not be counted. In the last case four of five chips remain; this
        // also needs the new match to start without the previous case's chips.
        EXPECT_EQ(control.getBetJetton(0, -1, -1), accepted);
    }
}
