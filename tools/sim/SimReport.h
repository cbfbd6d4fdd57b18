// The simulator's reports of a run: a readable text, one JSON object, and
// CSV with one row per match for further work.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>

#include "sim/MatchSimulator.h"
#include "sim/SimulationStats.h"

struct RunSummary {
    long seed = 0;
    SimulationPlan plan;
    int matchesPlayed = 0;
    int64_t moneyAtStart = 0;  // seat 0's money before the first match
    int64_t moneyAtEnd = 0;    // and after the last
};

// "flat: 2 smallest chips on banker", "bettor (courage 1.5)", "none".
std::string describeHumanSeat(const HumanSeatPlan& plan);

std::string textReport(const SimulationStats& stats, const RunSummary& run);
Json::Value jsonReport(const SimulationStats& stats, const RunSummary& run);
std::string csvReport(const SimulationStats& stats);
