// The readable report of a run.
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <sstream>

#include "odds/ExpectedReturn.h"
#include "odds/OddsJson.h"
#include "sim/Confidence.h"
#include "sim/SimReport.h"

namespace {

// Indexed by area number. The outcome and return tables give titles a column of 12, so a longer
// one would push its row out of line.
const char* const areaTitles[kBaccaratAreaNum] = {"Player", "Banker", "Tie", "Player pair",
                                                  "Banker pair"};

// The attribute makes GCC and Clang check the arguments against the format string, which is
// parameter 1, with the values starting at parameter 2.
std::string line(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Formats one row and ends it with a newline. A row longer than 511 characters is cut, but the
// newline is added after the cut, so the next row still starts on its own line.
std::string line(const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return std::string(buffer) + "\n";
}

// Lets tables print 0 for a rate whose base is empty, such as the re-deal rate at a level without
// main-side rounds.
double ratio(double part, double whole) {
    return whole == 0 ? 0.0 : part / whole;
}

// Frequencies beside the exact odds of the game's rules and beside what the
// odds expect of these very rounds, the re-deal rule against seat 0's main
// side included; "outside" marks an expectation outside the interval.
void writeOutcomes(std::ostringstream& out, const SimulationStats& stats, const LevelStats& level) {
    const ExactOdds& odds = stats.exactOdds(level.decks);
    out << line("Outcomes at level %d (%d deck%s), %" PRId64 " rounds:", level.level, level.decks,
                level.decks == 1 ? "" : "s", level.rounds);
    out << line("  %-12s %9s %10s   %-19s %10s %13s", "Area", "Rounds", "Frequency",
                "95 % interval", "Exact", "With re-deals");
    for (int area = 0; area < kBaccaratAreaNum; ++area) {
        const Interval ci = wilsonInterval95(level.outcomes[area], level.rounds);
        const double expected = ratio(level.expectedOutcomes[area], level.rounds);
        // The mark tests the "With re-deals" figure and not the "Exact" one: for an interval of
        // [0.45000, 0.47000], an expectation of 0.44620 is marked. With 95 % intervals an
        // occasional mark is to be expected from chance alone, so a single one does not prove a
        // wrong deal.
        out << line("  %-12s %9" PRId64 " %10.5f   [%.5f, %.5f] %10.5f %13.5f%s", areaTitles[area],
                    level.outcomes[area], ratio(level.outcomes[area], level.rounds), ci.low,
                    ci.high, odds.probability(area), expected,
                    expected < ci.low || expected > ci.high ? "  outside" : "");
    }
    out << "\n";
}

// Shows the same re-deal count against two bases: 12 re-deals in 400 rounds, 300 of them with a
// main side, give a "Rate" of 0.03000 and a "Rate there" of 0.04000. "Expected" is also per
// main-side round, so it is to be compared with the second.
void writeRedeals(std::ostringstream& out, const SimulationStats& stats) {
    out << "Re-deals against seat 0's main side, by level:\n";
    // The column widths repeat those of the row format in the loop; change both together or the
    // headings drift from their figures.
    out << line("  %5s %6s %9s %9s %9s %11s %12s %10s", "Level", "Decks", "Rounds", "Re-deals",
                "Rate", "Main side", "Rate there", "Expected");
    for (const auto& [number, level] : stats.levels()) {
        out << line("  %5d %6d %9" PRId64 " %9" PRId64 " %9.5f %11" PRId64 " %12.5f %10.5f", number,
                    level.decks, level.rounds, level.redeals, ratio(level.redeals, level.rounds),
                    level.mainSideRounds, ratio(level.redeals, level.mainSideRounds),
                    ratio(level.expectedRedeals, level.mainSideRounds));
    }
    out << "\n";
}

// "mean/min/max" of a per-match figure.
std::string spread(double mean, int64_t least, int64_t most, int decimals) {
    char buffer[96];
    // The precision of the mean comes from `decimals`: 61.27, 48 and 75 with one decimal give
    // "61.3/48/75".
    std::snprintf(buffer, sizeof buffer, "%.*f/%" PRId64 "/%" PRId64, decimals, mean, least, most);
    return buffer;
}

void writeMatches(std::ostringstream& out, const SimulationStats& stats) {
    out << "Matches by level: rounds per match, stars, seat 0's result and money at the end:\n";
    out << line("  %5s %8s %20s %6s %6s %6s %6s %12s %28s", "Level", "Matches",
                "Rounds mean/min/max", "Lost", "1 star", "2", "3", "Net mean",
                "Money mean/min/max");
    for (const auto& [number, level] : stats.levels()) {
        // The means below divide by the match count directly, without ratio, so a level with no
        // match has to be left out here.
        if (level.matches == 0) continue;
        const double matches = static_cast<double>(level.matches);
        // Each spread is built as one string so that the three figures align as a single column.
        // The temporaries behind c_str() live until the whole statement ends, which is long enough
        // for line to copy them. Star slot 0 holds the lost matches, as the headings say.
        out << line("  %5d %8" PRId64 " %20s %6" PRId64 " %6" PRId64 " %6" PRId64 " %6" PRId64
                    " %12.1f %28s",
                    number, level.matches,
                    spread(level.rounds / matches, level.fewestRounds, level.mostRounds, 1).c_str(),
                    level.stars[0], level.stars[1], level.stars[2], level.stars[3],
                    level.humanNetSum / matches,
                    spread(level.moneySum / matches, level.leastMoney, level.mostMoney, 0).c_str());
    }
    out << "\n";
}

// Sets seat 0 beside the computer seats, each with its own expectation, because the re-deal rule
// looks at seat 0's main side and so shifts the returns of the two groups differently. An area
// without stakes still gets its row.
void writeReturns(std::ostringstream& out, const SimulationStats& stats) {
    out << "Return per unit staked by area, realised and expected with re-deals:\n";
    out << line("  %-12s %16s %10s %10s %18s %10s %10s", "Area", "Seat 0 staked", "Return",
                "Expected", "Computers staked", "Return", "Expected");
    for (int area = 0; area < kBaccaratAreaNum; ++area) {
        const AreaMoney& human = stats.humanArea(area);
        const AreaMoney& computers = stats.computerArea(area);
        out << line("  %-12s %16" PRId64 " %10.5f %10.5f %18" PRId64 " %10.5f %10.5f",
                    areaTitles[area], human.staked, human.realisedReturn(), human.expectedReturn(),
                    computers.staked, computers.realisedReturn(), computers.expectedReturn());
    }
    out << "\n";
}

// Uses nothing of a level but its deck count, so two levels with equal decks show equal figures.
// The "pairs" figure is computed for the player pair and stands for both: each pair bet concerns
// the first two cards of a hand from the same shoe, so both are equally likely.
void writeOddsReminder(std::ostringstream& out, const SimulationStats& stats) {
    out << "Expected return without re-deals (exact odds of the game's rules):\n";
    for (const auto& [number, level] : stats.levels()) {
        const ExactOdds& odds = stats.exactOdds(level.decks);
        out << line("  level %2d, %d decks: Player %.5f, Banker %.5f, Tie %.5f, pairs %.5f", number,
                    level.decks, expectedReturn(odds, BaccaratPlayer),
                    expectedReturn(odds, BaccaratBanker), expectedReturn(odds, BaccaratTie),
                    expectedReturn(odds, BaccaratPlayerPair));
    }
    out << "\n";
}

}  // namespace

// Puts the report together from the general to the particular: the run and its money check, one
// outcome table per level, then tables with a row per level or area, and last seat 0's chips and
// money.
std::string textReport(const SimulationStats& stats, const RunSummary& run) {
    std::ostringstream out;
    out << "baccarat-sim: " << run.matchesPlayed << " of " << run.plan.matches << " matches "
        << (run.plan.level > 0 ? "at level " + std::to_string(run.plan.level) : "up the ladder")
        << ", seed " << run.seed << ", seat 0 " << describeHumanSeat(run.plan.human) << "\n";
    if (stats.unbalancedRounds() == 0) {
        out << line("Rounds: %" PRId64 "; money balanced in every round", stats.rounds());
    } else {
        out << line("Rounds: %" PRId64 "; money did NOT balance in %" PRId64 " rounds",
                    stats.rounds(), stats.unbalancedRounds());
    }
    out << "\n";
    for (const auto& entry : stats.levels()) writeOutcomes(out, stats, entry.second);
    writeRedeals(out, stats);
    writeMatches(out, stats);
    writeReturns(out, stats);
    writeOddsReminder(out, stats);
    // Read by position, in the order that chipOutcomeKeys gives in the JSON report: 0 accepted,
    // then too many chips, ceiling, money and both sides. A new kind of refusal needs a place in
    // both reports.
    const int64_t* chips = stats.humanChips;
    out << line("Seat 0's chips: %" PRId64 " accepted; refused: %" PRId64 " over 30 chips, %" PRId64
                " over the ceiling, %" PRId64 " beyond the money, %" PRId64 " Player with Banker",
                chips[0], chips[1], chips[2], chips[3], chips[4]);
    out << line("Seat 0's money: %" PRId64 " at the start, %" PRId64
                " at the end; casino gifts: %" PRId64,
                run.moneyAtStart, run.moneyAtEnd, stats.gifts());
    return out.str();
}
