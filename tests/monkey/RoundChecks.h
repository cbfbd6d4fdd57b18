// What must hold whatever the player taps, looked at after every frame of a
// monkey run: after each settled round the seats' nets and the house's sum to
// zero and each seat's money moved by its net; seat 0 never staked more than
// it had, never above the ceiling, never more than the table's chip limit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "control/MatchConstants.h"

class BaccaratControl;

namespace monkey {

// What the run reached, for its summary.
struct Reached {
    int rounds = 0;                 // rounds settled
    int matches = 0;                // matches begun
    int highestLevel = 0;           // highest level played
    int moneyGifts = 0;             // seat 0's money rose outside a round (gift, sign-in)
    int daysCounted = 0;            // days played that were counted
    std::int64_t highestStake = 0;  // seat 0's largest stake in one round
};

class RoundChecks {
public:
    // Looks at the controller after a frame; `frame` names the place of a fault.
    void afterFrame(BaccaratControl& control, int frame);

    const std::vector<std::string>& faults() const { return faultLines; }
    const Reached& reached() const { return seen; }

private:
    struct Snapshot {
        bool valid = false;
        int level = 0;
        int roundNo = 0;
        std::int64_t money[kBaccaratSeatNum] = {};
        std::int64_t bankerScore = 0;
        std::int64_t prestige = 0;
    };

    static Snapshot take(BaccaratControl& control);
    void checkSettledRound(BaccaratControl& control, const Snapshot& now, int frame);
    static bool isPreparingRound(const BaccaratControl& control);
    void checkBetting(BaccaratControl& control, int frame);
    void fault(int frame, const std::string& what);

    Snapshot last;
    Reached seen;
    std::vector<std::string> faultLines;
};

}  // namespace monkey
