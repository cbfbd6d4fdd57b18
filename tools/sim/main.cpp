// baccarat-sim: whole matches through the game's own controller, with its
// computer players and re-deal rule, reported for the people who tune the
// game's data. It plays in a temporary data directory, never a player's.
#include <json/writer.h>

#include <ctime>
#include <iostream>

#include "control/BaccaratControl.h"
#include "sim/MatchSimulator.h"
#include "sim/ProgressBar.h"
#include "sim/SimOptions.h"
#include "sim/SimReport.h"
#include "sim/SimulationSession.h"
#include "stage/base/CommandLine.h"

namespace {

// Only the report goes to standard output; the messages in simulate go to standard error, so
// redirected JSON or CSV stays parseable. The switch has no default, so a new ReportFormat prints
// nothing until it gets a case.
void printReport(const SimulationStats& stats, const RunSummary& run, ReportFormat format) {
    switch (format) {
        case ReportFormat::json: {
            Json::StreamWriterBuilder writer;
            writer["indentation"] = "  ";
            std::cout << Json::writeString(writer, jsonReport(stats, run)) << "\n";
            break;
        }
        case ReportFormat::csv:
            std::cout << csvReport(stats);
            break;
        case ReportFormat::text:
            std::cout << textReport(stats, run);
            break;
    }
}

// Returns 1 when the session is not ready or a round's money did not balance, and the refusal's
// status for an unplayable plan. A run that stops early still returns 0 if its money balanced.
int simulate(const SimOptions& options) {
    // Declared first so that it is destroyed last: the simulator keeps a reference to the
    // session's controller.
    SimulationSession session(options.resources, options.seed, options.tempParent);
    if (!session.ready()) {
        std::cerr << "baccarat-sim: " << session.error() << "\n";
        return 1;
    }
    BaccaratControl& control = session.control();
    MatchSimulator simulator(control, options.plan);
    if (std::string problem = simulator.check(); !problem.empty()) {
        return stage::CommandLine::refuse("baccarat-sim", problem, std::cerr);
    }
    RunSummary run;
    run.seed = options.seed;
    run.plan = options.plan;
    // Must be read before run: on the ladder with no money given, this is seat 0's current total,
    // which the matches change.
    run.moneyAtStart = simulator.startingMoney();
    ProgressBar progress(options.plan.matches, "matches",
                         options.progress && ProgressBar::terminalAttached());
    // Match indexes start at 0, so the end of match 0 draws one step done.
    simulator.onMatch([&](const MatchRecord& match) { progress.update(match.match + 1); });
    SimulationStats stats;
    run.matchesPlayed = simulator.run(stats);
    progress.finish();
    // At one level every match resets seat 0's money, so this is the last match's end, not a sum
    // over the run.
    run.moneyAtEnd = control.getUserTotalScore(0);
    printReport(stats, run, options.format);
    if (run.matchesPlayed < options.plan.matches) {
        // With 3 matches played, indexes 0 to 2 are done and the one that failed is reported as
        // match 4.
        std::cerr << "baccarat-sim: seat 0 could not begin match " << run.matchesPlayed + 1
                  << ", even after a casino gift\n";
    }
    return stats.unbalancedRounds() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    stage::CommandLine line(
        "baccarat-sim [options]",
        "Plays whole matches through the game's controller: the computer players\n"
        "plan and place their chips, seat 0 bets by a strategy within the table's\n"
        "limits, rounds are dealt with the re-deal rule and settled. Reports outcome\n"
        "frequencies next to the exact odds, returns by area, re-deals by level,\n"
        "rounds per match, stars and money. Plays in a temporary data directory.");
    declareSimOptions(line);
    // A value here means the line has already been answered, and it becomes the exit status.
    if (const auto answered = line.parseOrAnswer(argc, argv, std::cout, std::cerr))
        return *answered;
    std::string error;
    // The default seed is the time in whole seconds, so unseeded runs started within the same
    // second share a seed.
    auto options = readSimOptions(line, static_cast<long>(std::time(nullptr)),
                                  BACCARAT_DEFAULT_RESOURCES, error);
    if (!options) {
        return line.refuse(error, std::cerr);
    }
    return simulate(*options);
}
