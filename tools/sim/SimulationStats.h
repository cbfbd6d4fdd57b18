// The tallies of a simulation run: per level the outcomes, re-deals, rounds
// per match, stars and money at the end; per area what seat 0 and the
// computer seats staked and got back; the chips the table refused; and the
// rounds whose money did not balance. Beside each tally what the exact odds
// expect of it, round by round: with the re-deal rule against seat 0's main
// side at the round's level.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "odds/ExactOdds.h"
#include "sim/RoundRecord.h"
#include "sim/TableLimits.h"

// Money staked on an area and brought back by it, stakes included.
struct AreaMoney {
    int64_t staked = 0;
    int64_t paidBack = 0;
    double expectedBack = 0;  // what the exact odds expect the stakes to bring back

    // Net return per unit staked; 0 when nothing was staked.
    double realisedReturn() const;
    double expectedReturn() const;
};

// The exact model of one kind of round: decks, seat 0's main side and level.
struct RoundModel {
    ExactOdds odds;
    double probability[kBaccaratAreaNum];     // of each area winning
    double expectedReturn[kBaccaratAreaNum];  // per unit staked on each area
};

constexpr int kStarKinds = 4;  // index 0: no star (lost or not won), 1-3 stars

struct LevelStats {
    int level = 0;
    int decks = 0;
    int64_t matches = 0;
    int64_t rounds = 0;
    int64_t outcomes[kBaccaratAreaNum] = {};         // rounds won by each area
    double expectedOutcomes[kBaccaratAreaNum] = {};  // and how many the exact odds expect
    int64_t redeals = 0;
    int64_t mainSideRounds = 0;  // rounds in which seat 0 had a main side
    double expectedRedeals = 0;  // over those rounds, from the exact odds and the level
    int64_t fewestRounds = 0;    // rounds of the shortest match
    int64_t mostRounds = 0;
    int64_t stars[kStarKinds] = {};  // matches by stars
    int64_t moneySum = 0;            // seat 0's money at the match ends, summed
    int64_t leastMoney = 0;
    int64_t mostMoney = 0;
    int64_t humanNetSum = 0;  // seat 0's match results, summed
};

class SimulationStats {
public:
    void addRound(const RoundRecord& round);
    void addMatch(const MatchRecord& match);

    const std::map<int, LevelStats>& levels() const { return byLevel; }
    const std::vector<MatchRecord>& matches() const { return matchList; }
    const AreaMoney& humanArea(int area) const { return human[area]; }
    const AreaMoney& computerArea(int area) const { return computers[area]; }
    int64_t rounds() const { return roundCount; }
    int64_t unbalancedRounds() const { return unbalanced; }
    int64_t gifts() const { return giftCount; }

    // Seat 0's chips by what the table made of them (ChipRefusal order).
    int64_t humanChips[kChipRefusalKinds] = {};

    // The exact odds of the game's rules for a shoe of `decks` decks (computed once).
    const ExactOdds& exactOdds(int decks) const;
    // The model of a round with seat 0's main side at `level` (computed once).
    const RoundModel& roundModel(int decks, int mainSide, int level) const;

private:
    LevelStats& level(int level, int decks);

    std::map<int, LevelStats> byLevel;
    mutable std::map<std::tuple<int, int, int>, RoundModel> models;
    std::vector<MatchRecord> matchList;
    AreaMoney human[kBaccaratAreaNum];
    AreaMoney computers[kBaccaratAreaNum];
    int64_t roundCount = 0;
    int64_t unbalanced = 0;
    int64_t giftCount = 0;
};
