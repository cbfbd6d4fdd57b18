// The JSON report of a run; counts and money as exact integers.
#include "odds/ExpectedReturn.h"
#include "odds/OddsJson.h"
#include "sim/Confidence.h"
#include "sim/SimReport.h"

namespace {

// Indexed by the same kinds as stats.humanChips, with accepted chips at 0, so the order here must
// follow that numbering.
const char* const chipOutcomeKeys[kChipRefusalKinds] = {"accepted", "tooManyChips", "ceiling",
                                                        "money", "bothSides"};

// The cast names one Json::Value constructor; where int64_t and Json::Int64 are different types,
// passing the value bare would be ambiguous between the numeric overloads.
Json::Value exact(int64_t value) {
    return Json::Value(static_cast<Json::Int64>(value));
}

// An empty denominator gives 0 instead of NaN or infinity, which JSON cannot express; it happens,
// for example, at a level where no round had a main side.
double ratio(double part, double whole) {
    return whole == 0 ? 0.0 : part / whole;
}

// Writes just the settings the chosen strategy uses, so a reader of the JSON must look at
// "strategy" before expecting "area", "chips" or "courage".
Json::Value humanSeatJson(const HumanSeatPlan& plan) {
    Json::Value seat(Json::objectValue);
    seat["strategy"] = humanStrategyNames[static_cast<int>(plan.strategy)];
    if (plan.strategy == HumanStrategy::flat) {
        seat["area"] = baccaratAreaKeys[plan.area];
        seat["chips"] = plan.chips;
    } else if (plan.strategy == HumanStrategy::bettor) {
        seat["courage"] = plan.courage;
    }
    return seat;
}

// Gives three views of each area: "frequency" with its 95 % interval is what happened, "exact"
// comes from the odds for the level's deck count, and "expected" averages the expectation summed
// up over the rounds played. Compare "frequency" with "expected" to judge a run, since "exact"
// depends on the decks alone.
Json::Value outcomesJson(const SimulationStats& stats, const LevelStats& level) {
    const ExactOdds& odds = stats.exactOdds(level.decks);
    Json::Value outcomes(Json::objectValue);
    for (int area = 0; area < kBaccaratAreaNum; ++area) {
        const Interval ci = wilsonInterval95(level.outcomes[area], level.rounds);
        Json::Value entry(Json::objectValue);
        entry["rounds"] = exact(level.outcomes[area]);
        entry["frequency"] = ratio(level.outcomes[area], level.rounds);
        entry["low"] = ci.low;
        entry["high"] = ci.high;
        entry["exact"] = odds.probability(area);
        entry["exactReturn"] = expectedReturn(odds, area);
        entry["expected"] = ratio(level.expectedOutcomes[area], level.rounds);
        outcomes[baccaratAreaKeys[area]] = entry;
    }
    return outcomes;
}

Json::Value levelJson(const SimulationStats& stats, const LevelStats& level) {
    const double matches = static_cast<double>(level.matches);
    Json::Value entry(Json::objectValue);
    entry["level"] = level.level;
    entry["decks"] = level.decks;
    entry["matches"] = exact(level.matches);
    entry["rounds"] = exact(level.rounds);
    // Indexing a missing key creates a null member, which turns into an object when it is indexed
    // by a string in turn, so the nested entries need no setup.
    entry["roundsPerMatch"]["mean"] = ratio(level.rounds, matches);
    entry["roundsPerMatch"]["min"] = exact(level.fewestRounds);
    entry["roundsPerMatch"]["max"] = exact(level.mostRounds);
    entry["outcomes"] = outcomesJson(stats, level);
    entry["redeals"] = exact(level.redeals);
    entry["redealRate"] = ratio(level.redeals, level.rounds);
    entry["mainSideRounds"] = exact(level.mainSideRounds);
    // Same numerator as "redealRate" but a smaller base: 30 re-deals in 1000 rounds, 600 of them
    // with a main side, give 0.03 there and 0.05 here.
    entry["redealRateOnMainSide"] = ratio(level.redeals, level.mainSideRounds);
    entry["expectedRedealRateOnMainSide"] = ratio(level.expectedRedeals, level.mainSideRounds);
    // Slot 0 counts lost matches, although a MatchRecord marks a loss with -1; slots from 1 up are
    // the star ratings and become the keys "1", "2" and so on.
    entry["stars"]["lost"] = exact(level.stars[0]);
    for (int star = 1; star < kStarKinds; ++star) {
        entry["stars"][std::to_string(star)] = exact(level.stars[star]);
    }
    entry["humanNetMean"] = ratio(level.humanNetSum, matches);
    entry["money"]["mean"] = ratio(level.moneySum, matches);
    entry["money"]["min"] = exact(level.leastMoney);
    entry["money"]["max"] = exact(level.mostMoney);
    return entry;
}

// What seat 0 (human) or the computer seats staked and got back, by area.
Json::Value returnsJson(const SimulationStats& stats, bool human) {
    Json::Value returns(Json::objectValue);
    // Each area gets an entry even when nothing was staked on it, so the set of keys stays the
    // same from run to run.
    for (int area = 0; area < kBaccaratAreaNum; ++area) {
        const AreaMoney& money = human ? stats.humanArea(area) : stats.computerArea(area);
        Json::Value entry(Json::objectValue);
        entry["staked"] = exact(money.staked);
        entry["paidBack"] = exact(money.paidBack);
        entry["return"] = money.realisedReturn();
        entry["expected"] = money.expectedReturn();
        returns[baccaratAreaKeys[area]] = entry;
    }
    return returns;
}

}  // namespace

Json::Value jsonReport(const SimulationStats& stats, const RunSummary& run) {
    Json::Value root(Json::objectValue);
    root["seed"] = exact(run.seed);
    // A 0 here means the run climbed the ladder; the levels it reached are listed under "levels".
    root["level"] = run.plan.level;
    root["matchesPlanned"] = run.plan.matches;
    root["matchesPlayed"] = run.matchesPlayed;
    root["humanSeat"] = humanSeatJson(run.plan.human);
    root["rounds"] = exact(stats.rounds());
    root["unbalancedRounds"] = exact(stats.unbalancedRounds());
    root["gifts"] = exact(stats.gifts());
    root["moneyAtStart"] = exact(run.moneyAtStart);
    root["moneyAtEnd"] = exact(run.moneyAtEnd);
    for (int kind = 0; kind < kChipRefusalKinds; ++kind) {
        root["humanChips"][chipOutcomeKeys[kind]] = exact(stats.humanChips[kind]);
    }
    // Set to an empty array first, so that a run without any level still prints [] and not a
    // missing key.
    root["levels"] = Json::Value(Json::arrayValue);
    for (const auto& entry : stats.levels()) root["levels"].append(levelJson(stats, entry.second));
    root["returns"]["human"] = returnsJson(stats, true);
    root["returns"]["computers"] = returnsJson(stats, false);
    return root;
}
