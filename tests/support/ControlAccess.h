// The controller's seats and bets as they stand, for tests that set up a
// state its operations do not reach: a seat's money at the top of the range
// or below the smallest chip, a stake placed without the table's checks.
#pragma once

#include "control/BaccaratControl.h"

struct ControlAccess {
    static BaccaratUser& user(BaccaratControl& control, int seat) { return control.users[seat]; }
    static BaccaratBet& bet(BaccaratControl& control) { return control.bet; }
    static BaccaratBet& prevBet(BaccaratControl& control) { return control.prevBet; }
    static const BaccaratBet& bet(const BaccaratControl& control) { return control.bet; }
    static const BaccaratBet& prevBet(const BaccaratControl& control) { return control.prevBet; }
};
