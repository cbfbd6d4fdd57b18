// The simulator's command line: what to play (matches, level or ladder,
// seat 0's strategy, money, seed), where the game data is, and how to report.
#pragma once

#include <optional>
#include <string>

#include "sim/MatchSimulator.h"
#include "stage/base/CommandLine.h"

enum class ReportFormat : int { text = 0, json, csv };

struct SimOptions {
    SimulationPlan plan;
    long seed = 0;
    std::string resources;   // bundle root holding config.dat
    std::string tempParent;  // where the temporary data directory goes; empty: default
    ReportFormat format = ReportFormat::text;
    bool progress = true;
};

// Declares every option of baccarat-sim on `line`.
void declareSimOptions(stage::CommandLine& line);

// The options read from a parsed line; nothing, with `error` saying why, when
// one is invalid. `defaultSeed` and `defaultResources` stand in for options not given.
std::optional<SimOptions> readSimOptions(stage::CommandLine& line, long defaultSeed,
                                         const std::string& defaultResources, std::string& error);
