// Whole matches played through the real controller: the computer seats plan
// and book their chips, seat 0 bets by its strategy through the table's
// checks, the controller deals (with its re-deal rule) and settles, until the
// controller reports the end of the match. Either at one level, every match
// starting with the same money, or up the ladder as a player climbs it, with
// the casino gift claimed when the money runs out.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "sim/HumanSeat.h"
#include "sim/RoundRecord.h"
#include "sim/SimulationStats.h"

class BaccaratControl;

struct SimulationPlan {
    int matches = 100;
    int level = 0;       // the level of every match; 0 climbs the ladder
    int64_t money = -1;  // seat 0's money at the start (at one level: of every match);
                         // -1: ten bet ceilings at one level, the record's own on the ladder
    HumanSeatPlan human;
};

class MatchSimulator {
public:
    MatchSimulator(BaccaratControl& control, const SimulationPlan& plan);

    // An empty text when the plan can be played on this controller's data,
    // else why not (level out of range, money below the level's smallest chip).
    std::string check();

    // Called after every settled round and every ended match.
    void onRound(std::function<void(const RoundRecord&)> observer) {
        roundObserver = std::move(observer);
    }
    void onMatch(std::function<void(const MatchRecord&)> observer) {
        matchObserver = std::move(observer);
    }

    // Seat 0's money at the start: of the run on the ladder, of every match at one level.
    int64_t startingMoney();

    // Plays the plan's matches into `stats`; fewer when seat 0 can no longer
    // begin one even after a casino gift. Returns the matches played.
    int run(SimulationStats& stats);

private:
    bool beginMatch(MatchRecord& match);
    bool claimGift();
    void playRound(MatchRecord& match, SimulationStats& stats);
    void bookComputerChips();
    RoundRecord roundBefore(const MatchRecord& match);
    void roundAfter(RoundRecord& round);
    void setHumanMoney(int64_t money);

    BaccaratControl& control;
    SimulationPlan plan;
    HumanSeat human;
    std::function<void(const RoundRecord&)> roundObserver;
    std::function<void(const MatchRecord&)> matchObserver;
    TPokerCard topCards[4] = {};  // the shoe's top four cards before the round
};
