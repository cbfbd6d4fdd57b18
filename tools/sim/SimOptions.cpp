/*
 * Declares the simulator's options and turns a parsed command line into SimOptions. The names
 * given in declareSimOptions must match the ones read below it. readSimOptions takes the run's
 * numbers first, then seat 0's settings through readHumanSeat; each reader hands back an empty
 * optional for a bad value, and the text of the error comes from the command line object. Nothing
 * is returned unless every value passed.
 */
#include "sim/SimOptions.h"

#include <climits>

#include "odds/OddsJson.h"

namespace {

// Must stay within the range of int, because the accepted count is narrowed to int for the plan.
constexpr long long mostMatches = 10000000;
constexpr long long mostMoney = 1000000000000000LL;

// Reads all four options before judging any, so a bad --courage is refused even with the flat
// strategy, which does not use it. On failure `seat` is left untouched.
bool readHumanSeat(stage::CommandLine& line, HumanSeatPlan& seat) {
    auto strategy = line.choice("strategy", static_cast<int>(HumanStrategy::flat),
                                humanStrategyNames, kHumanStrategyKinds);
    auto area = line.choice("area", BaccaratBanker, baccaratAreaKeys, kBaccaratAreaNum);
    auto chips = line.integer("chips", 1, 1, kTableChipLimit);
    auto courage = line.number("courage", 1.0, 0.01, 100.0);
    if (!strategy || !area || !chips || !courage) return false;
    seat.strategy = static_cast<HumanStrategy>(*strategy);
    seat.area = *area;
    seat.chips = static_cast<int>(*chips);
    seat.courage = static_cast<float>(*courage);
    return true;
}

}  // namespace

void declareSimOptions(stage::CommandLine& line) {
    line.addOption("matches", "K", "matches to play (default 100)");
    line.addOption("level", "L", "play every match at level L; without it, climb the ladder");
    line.addOption("strategy", "S",
                   "seat 0: flat (default), bettor (plans like a computer player) or none");
    line.addOption("area", "A", "flat: player, banker (default), tie, playerPair or bankerPair");
    // The 30 is written out here while readHumanSeat checks against kTableChipLimit, so a change
    // of the limit has to reach this text too.
    line.addOption("chips", "N", "flat: smallest chips per round, 1 to 30 (default 1)");
    line.addOption("courage", "X", "bettor: stake shape, 1 uniform, larger bolder (default 1)");
    line.addOption("money", "M",
                   "seat 0's money at the start (at one level: of every match; default ten "
                   "bet ceilings there, the new player's money on the ladder)");
    line.addOption("seed", "S",
                   "seed of the random source, for a repeatable run (default: the time)");
    line.addFlag("json", "print one JSON object");
    line.addFlag("csv", "print one CSV row per match");
    line.addFlag("no-progress", "no progress bar on the terminal");
    line.addOption("resources", "DIR",
                   "bundle root with config.dat (default: the build's Resources)");
    line.addOption(
        "temp-dir", "DIR",
        "where the temporary data directory goes (default /dev/shm, else $TMPDIR or /tmp)");
}

std::optional<SimOptions> readSimOptions(stage::CommandLine& line, long defaultSeed,
                                         const std::string& defaultResources, std::string& error) {
    SimOptions options;
    auto matches = line.integer("matches", 100, 1, mostMatches);
    // The default 0 lies below the smallest level that may be given, which leaves 0 free to mean
    // the ladder; money uses -1 in the same way, as 0 is a valid amount.
    auto level = line.integer("level", 0, 1, INT_MAX);
    auto money = line.integer("money", -1, 0, mostMoney);
    auto seed = line.integer("seed", defaultSeed, LONG_MIN, LONG_MAX);
    // The order matters: readHumanSeat runs only when the four values before it are good, and it
    // fills the plan's seat as a side effect.
    if (!matches || !level || !money || !seed || !readHumanSeat(line, options.plan.human)) {
        error = line.error();
        return std::nullopt;
    }
    if (line.has("json") && line.has("csv")) {
        error = "--json and --csv exclude each other";
        return std::nullopt;
    }
    // The ranges asked for above keep the casts to int lossless.
    options.plan.matches = static_cast<int>(*matches);
    options.plan.level = static_cast<int>(*level);
    options.plan.money = *money;
    options.seed = static_cast<long>(*seed);
    options.resources = line.value("resources", defaultResources);
    options.tempParent = line.value("temp-dir", "");
    options.format = line.has("json")  ? ReportFormat::json
                     : line.has("csv") ? ReportFormat::csv
                                       : ReportFormat::text;
    options.progress = !line.has("no-progress");
    return options;
}
