// Seat 0's strategy in words, for the reports.
#include "odds/OddsJson.h"
#include "sim/SimReport.h"

// The flat strategy uses plan.area as an index into baccaratAreaKeys, so it must be a valid area
// number.
std::string describeHumanSeat(const HumanSeatPlan& plan) {
    switch (plan.strategy) {
        case HumanStrategy::flat:
            return "flat: " + std::to_string(plan.chips) + " smallest chip" +
                   (plan.chips == 1 ? "" : "s") + " on " + baccaratAreaKeys[plan.area];
        case HumanStrategy::bettor:
            // to_string writes six decimals, so four characters turn 1.000000 into 1.00.
            return "bettor (courage " + std::to_string(plan.courage).substr(0, 4) + ")";
        case HumanStrategy::none:
            break;
    }
    return "none (no bets)";
}
