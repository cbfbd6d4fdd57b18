/*
 * Books finished rounds and matches into running tallies and, beside the observed counts, adds
 * what an exact model expects of the same round. Each round selects its model by decks, main side
 * and level, so the expected sums stay comparable when those vary between rounds. The enumeration
 * behind a model is kept for the whole process, while the models built from it are kept per stats
 * object. Rounds and matches share the per-level entries, which come into being on first use by
 * either.
 */
#include "sim/SimulationStats.h"

#include <algorithm>
#include <map>
#include <utility>

#include "odds/ExpectedReturn.h"

double AreaMoney::realisedReturn() const {
    // paidBack includes the stake, so 200 staked and 190 paid back gives (190 - 200) / 200 =
    // -0.05.
    return staked == 0 ? 0.0 : static_cast<double>(paidBack - staked) / static_cast<double>(staked);
}

double AreaMoney::expectedReturn() const {
    return staked == 0 ? 0.0
                       : (expectedBack - static_cast<double>(staked)) / static_cast<double>(staked);
}

namespace {

// One enumeration per shoe size and main side for the whole process: every
// run and every stats object asks for the same few.
const RedealShift& redealShift(int decks, int mainSide) {
    static std::map<std::pair<int, int>, RedealShift> shifts;
    const auto key = std::make_pair(decks, mainSide);
    auto it = shifts.find(key);
    if (it == shifts.end()) it = shifts.emplace(key, computeRedealShift(decks, mainSide)).first;
    // Map entries don't move when others are added, so callers may hold this reference across
    // later calls.
    return it->second;
}

}  // namespace

const RoundModel& SimulationStats::roundModel(int decks, int mainSide, int level) const {
    // Without a main side nothing is dealt again, whatever the level.
    const bool redeals = mainSide == BaccaratPlayer || mainSide == BaccaratBanker;
    // Rounds without a main side all share the entry for level 0 instead of storing equal models
    // per level.
    const auto key =
        std::make_tuple(decks, redeals ? mainSide : kBaccaratNoMainSide, redeals ? level : 0);
    auto it = models.find(key);
    if (it != models.end()) return it->second;
    const auto [keyDecks, keySide, keyLevel] = key;
    RoundModel model{redealOdds(redealShift(keyDecks, keySide), keyLevel), {}, {}};
    for (int area = 0; area < kBaccaratAreaNum; ++area) {
        model.probability[area] = model.odds.probability(area);
        model.expectedReturn[area] = expectedReturn(model.odds, area);
    }
    return models.emplace(key, model).first->second;
}

const ExactOdds& SimulationStats::exactOdds(int decks) const {
    return redealShift(decks, kBaccaratNoMainSide).plain;
}

LevelStats& SimulationStats::level(int number, int decks) {
    LevelStats& stats = byLevel[number];
    stats.level = number;
    stats.decks = decks;
    return stats;
}

void SimulationStats::addRound(const RoundRecord& round) {
    ++roundCount;
    if (!isMoneyConserved(round)) ++unbalanced;
    LevelStats& stats = level(round.level, round.decks);
    ++stats.rounds;
    // A pair is counted on top of the winner, so the outcomes of a level can add up to more than
    // its rounds.
    ++stats.outcomes[round.result.winner];
    if (round.result.playerPair) ++stats.outcomes[BaccaratPlayerPair];
    if (round.result.bankerPair) ++stats.outcomes[BaccaratBankerPair];
    if (round.redealt) ++stats.redeals;
    if (round.mainSide == BaccaratPlayer || round.mainSide == BaccaratBanker) {
        ++stats.mainSideRounds;
        // Level 4 gives a chance of 0.05, and levels from 99 up give 1. With a main side that wins
        // 0.4 of plain rounds, level 4 adds 0.4 * 0.05 = 0.02 expected re-deals.
        const double chance = std::clamp(round.level + 1, 0, 100) / 100.0;
        stats.expectedRedeals += exactOdds(round.decks).probability(round.mainSide) * chance;
    }
    const RoundModel& model = roundModel(round.decks, round.mainSide, round.level);
    for (int area = 0; area < kBaccaratAreaNum; ++area) {
        stats.expectedOutcomes[area] += model.probability[area];
    }
    for (int seat = 0; seat < kBaccaratSeatNum; ++seat) {
        AreaMoney* areas = seat == 0 ? human : computers;
        for (int area = 0; area < kBaccaratAreaNum; ++area) {
            const int64_t stake = round.staked[seat][area];
            areas[area].staked += stake;
            areas[area].paidBack += betPayBack(area, stake, round.result);
            // The model's return is net, so 1.0 puts the stake back in to match paidBack: 100
            // staked at -0.05 adds 95.
            areas[area].expectedBack +=
                static_cast<double>(stake) * (1.0 + model.expectedReturn[area]);
        }
    }
}

void SimulationStats::addMatch(const MatchRecord& match) {
    matchList.push_back(match);
    giftCount += match.giftsBefore;
    LevelStats& stats = level(match.level, match.decks);
    // Must be read before the count goes up: the first match sets the extremes, otherwise the
    // minima would start from the initial 0.
    const bool first = stats.matches == 0;
    ++stats.matches;
    stats.fewestRounds = first ? match.rounds : std::min<int64_t>(stats.fewestRounds, match.rounds);
    stats.mostRounds = first ? match.rounds : std::max<int64_t>(stats.mostRounds, match.rounds);
    ++stats.stars[std::clamp(match.stars, 0, kStarKinds - 1)];
    stats.moneySum += match.humanMoney;
    stats.leastMoney = first ? match.humanMoney : std::min(stats.leastMoney, match.humanMoney);
    stats.mostMoney = first ? match.humanMoney : std::max(stats.mostMoney, match.humanMoney);
    stats.humanNetSum += match.humanNet;
}
