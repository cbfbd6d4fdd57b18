#include "sim/SimulationStats.h"

#include <algorithm>

#include "designer/BetPayout.h"

double AreaMoney::realisedReturn() const {
    return staked == 0 ? 0.0 : static_cast<double>(paidBack - staked) / static_cast<double>(staked);
}

const ExactOdds& SimulationStats::exactOdds(int decks) const {
    auto it = oddsByDecks.find(decks);
    if (it == oddsByDecks.end())
        it = oddsByDecks.emplace(decks, computeExactOdds(decks, false)).first;
    return it->second;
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
    ++stats.outcomes[round.result.winner];
    if (round.result.playerPair) ++stats.outcomes[BaccaratPlayerPair];
    if (round.result.bankerPair) ++stats.outcomes[BaccaratBankerPair];
    if (round.redealt) ++stats.redeals;
    if (round.mainSide == BaccaratPlayer || round.mainSide == BaccaratBanker) {
        ++stats.mainSideRounds;
        stats.expectedRedeals +=
            exactOdds(round.decks).probability(round.mainSide) * (round.level + 1) / 100.0;
    }
    for (int seat = 0; seat < baccaratSeatNum; ++seat) {
        AreaMoney* areas = seat == 0 ? human : computers;
        for (int area = 0; area < baccaratAreaNum; ++area) {
            const int64_t stake = round.staked[seat][area];
            areas[area].staked += stake;
            areas[area].paidBack += betPayBack(area, stake, round.result);
        }
    }
}

void SimulationStats::addMatch(const MatchRecord& match) {
    matchList.push_back(match);
    giftCount += match.giftsBefore;
    LevelStats& stats = level(match.level, match.decks);
    const bool first = stats.matches == 0;
    ++stats.matches;
    stats.fewestRounds = first ? match.rounds : std::min<int64_t>(stats.fewestRounds, match.rounds);
    stats.mostRounds = first ? match.rounds : std::max<int64_t>(stats.mostRounds, match.rounds);
    ++stats.stars[std::clamp(match.stars, 0, starKinds - 1)];
    stats.moneySum += match.humanMoney;
    stats.leastMoney = first ? match.humanMoney : std::min(stats.leastMoney, match.humanMoney);
    stats.mostMoney = first ? match.humanMoney : std::max(stats.mostMoney, match.humanMoney);
    stats.humanNetSum += match.humanNet;
}
