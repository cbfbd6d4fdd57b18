// How the simulated human player on seat 0 bets each round: a flat number of
// smallest chips on one area, the same planning as a computer bettor, or no
// bet at all. Every chip goes through the table's checks.
#pragma once

#include <cstdint>

#include "baccarat/TBaccaratAI.h"
#include "sim/TableLimits.h"

class BaccaratControl;

enum class HumanStrategy : int { flat = 0, bettor, none };
constexpr int kHumanStrategyKinds = 3;

// "flat", "bettor" and "none", in HumanStrategy order.
extern const char* const humanStrategyNames[kHumanStrategyKinds];

struct HumanSeatPlan {
    HumanStrategy strategy = HumanStrategy::flat;
    int area = 1;          // flat: the BaccaratType bet on (Banker by default)
    int chips = 1;         // flat: smallest chips put down per round
    float courage = 1.0f;  // bettor: stake shape, as a computer profile's "courage"
};

class HumanSeat {
public:
    explicit HumanSeat(const HumanSeatPlan& plan);

    // Puts seat 0's chips of the round down; refusals[k] counts the chips the
    // table refused for reason k (ChipRefusal), refusals[0] the accepted ones.
    void placeBets(BaccaratControl& control, int64_t (&refusals)[kChipRefusalKinds]);

private:
    void planLikeComputer(BaccaratControl& control, int64_t ceiling);

    HumanSeatPlan plan;
    TBaccaratAI bettor;
};
