/*
 * Puts down seat 0's chips for a round one at a time, counting the table's answer to each. The
 * bettor strategy plans with a TBaccaratAI, whose limits are refreshed from the table before each
 * plan.
 */
#include "sim/HumanSeat.h"

#include "control/BaccaratControl.h"

const char* const humanStrategyNames[kHumanStrategyKinds] = {"flat", "bettor", "none"};

namespace {

// The bettor's starting character; its chips and limits follow each match.
BacAIConfig startingConfig(float courage) {
    // Of these values, the chips and limits are replaced before the first plan; courage and the
    // remaining factors stay.
    return BacAIConfig{{100, 1000, 10000}, 100, 20000, courage, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
}

}  // namespace

HumanSeat::HumanSeat(const HumanSeatPlan& p) : plan(p), bettor(startingConfig(p.courage)) {}

void HumanSeat::placeBets(BaccaratControl& control, int64_t (&refusals)[kChipRefusalKinds]) {
    auto place = [&](int area, int chip) {
        ++refusals[static_cast<int>(placeHumanChip(control, area, chip))];
    };
    switch (plan.strategy) {
        case HumanStrategy::flat:
            for (int i = 0; i < plan.chips; ++i) place(plan.area, 0);
            break;
        case HumanStrategy::bettor:
            // Must come before the loop, which reads the bets that executeBet has just planned.
            planLikeComputer(control, currentCeiling(control));
            for (int i = 0; i < bettor.getBetNum(); ++i) {
                BacAIBet chip = bettor.getBet(i);
                place(chip.area, chip.chip);
            }
            break;
        case HumanStrategy::none:
            break;
    }
}

// The level's chips and ceiling, as the controller sets a computer seat's bettor.
void HumanSeat::planLikeComputer(BaccaratControl& control, int64_t ceiling) {
    // Starts from the current configuration, so that courage and the other factors survive
    // setConfig.
    BacAIConfig config = bettor.getConfig();
    for (int chip = 0; chip < kBaccaratChipKinds; ++chip) {
        config.jetton[chip] = static_cast<int32_t>(control.getBetJettonScore(chip));
    }
    config.minBet = config.jetton[0];
    config.maxBet = static_cast<int32_t>(ceiling);
    bettor.setConfig(config);
    bettor.executeBet();
}
