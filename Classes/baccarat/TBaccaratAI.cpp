/*
 * Turns a bettor's character into a complete betting plan for one round. executeBet clears the old
 * plan, draws a stake, splits it into chips, then gives each chip an area and a delay. The steps
 * share bets and planNum, so the chips must be planned before areas and delays are drawn.
 * Reordering the steps would also change what a given seed produces.
 */
#include "baccarat/TBaccaratAI.h"

#include <cmath>

#include "baccarat/BaccaratType.h"
#include "cards/PublicRandom.h"
#include "cards/RandomDraws.h"

namespace {

constexpr int kWaveWeights[3] = {600, 300, 100};
constexpr int kWaveStartRange = 19;    // whole seconds
constexpr int kChipSpreadRange = 400;  // milliseconds

// These four values are later used as divisors, so a zero must be turned away before any draw.
bool validConfig(const BacAIConfig& c) {
    return c.minBet > 0 && c.jetton[0] > 0 && c.jetton[1] > 0 && c.jetton[2] > 0;
}

}  // namespace

TBaccaratAI::TBaccaratAI(BacAIConfig c) {
    // clear() leaves the areas alone, so they get their first value here.
    for (BacAIBet& b : bets) b.area = BaccaratPlayer;
    clear();
    setConfig(c);
}

void TBaccaratAI::clear() {
    planNum = 0;
    for (BacAIBet& b : bets) {
        b.chip = 0;
        b.delay = 0.0f;
        b.placed = false;
    }
}

BacAIBet TBaccaratAI::getBet(int i) const {
    if (i < 0 || i >= kBacAIBetCapacity) return BacAIBet{0, BaccaratPlayer, 0.0f, false};
    return bets[i];
}

void TBaccaratAI::setBet(int i) {
    if (i >= 0 && i < kBacAIBetCapacity) bets[i].placed = true;
}

void TBaccaratAI::executeBet() {
    clear();
    if (!validConfig(config)) return;
    planChips(drawStake());
    drawAreas();
    drawDelays();
}

int64_t TBaccaratAI::drawStake() const {
    // For bets of 100 to 1000 the range is 9. With courage 2 the exponent is 0.5, so a draw of 4
    // becomes 2 * (9 / 3) = 6 units, a stake of 600; with courage 1 it stays 4.
    const int range = (config.maxBet - config.minBet) / config.minBet;
    const int r = myPublicRandom(range);
    // A non-positive courage has no shape; it stakes as courage 1.
    const float e = config.courage > 0.0f ? 1.0f / config.courage : 1.0f;
    double v = 1.0;
    if (r >= 0) {
        const double R = range;
        v = std::pow(static_cast<double>(r), static_cast<double>(e)) *
            (R / std::pow(R, static_cast<double>(e)));
    }
    // Written as a negation to catch NaN too: a range of 0 gives 0 / 0 above, and the stake
    // becomes one minBet.
    if (!(v >= 1.0)) v = 1.0;
    if (v > range && range >= 1) v = range;
    const auto units = static_cast<int64_t>(v);
    return units * config.minBet;
}

// With chips of 10, 50 and 100, a stake of 165 becomes one chip of each kind, and the last 5 is
// dropped as smaller than any chip.
void TBaccaratAI::planChips(int64_t stake) {
    for (int kind = 2; kind >= 0; --kind) {
        const int64_t value = config.jetton[kind];
        const int64_t chips = stake / value;
        stake %= value;
        for (int64_t i = 0; i < chips && planNum < kBacAIBetCapacity; ++i)
            bets[planNum++].chip = kind;
    }
}

void TBaccaratAI::drawAreas() {
    const float factor[kBaccaratAreaNum] = {config.playerValue, config.bankerValue, config.tieValue,
                                            config.playerPairValue, config.bankerPairValue};
    int weights[kBaccaratAreaNum];
    // The factor 1000 keeps three decimals of the percentages when they become integers: 9.5069
    // with factor 1 weighs 9506.
    for (int a = 0; a < kBaccaratAreaNum; ++a)
        weights[a] = static_cast<int>(areaBase[a] * 1000.0f * factor[a]);
    for (int i = 0; i < planNum; ++i) bets[i].area = PublicRoulette(kBaccaratAreaNum, weights);
}

void TBaccaratAI::drawDelays() {
    // The drawn index is itself the number of waves, so 0, 1 and 2 waves have weights 600, 300 and
    // 100. Plans of up to three chips skip this draw and use one wave.
    const int waves = planNum > 3 ? PublicRoulette(3, kWaveWeights) : 1;
    float starts[3] = {0.0f, 0.0f, 0.0f};
    for (int w = 0; w < waves; ++w) starts[w] = static_cast<float>(myPublicRandom(kWaveStartRange));
    for (int i = 0; i < planNum; ++i) {
        const int g = myPublicRandom(waves);
        // Without waves no start was drawn, and all chips fall within the first 0.4 s.
        const float base = waves == 0 ? 0.0f : starts[g];
        bets[i].delay = static_cast<float>(base + myPublicRandom(kChipSpreadRange) / 1000.0);
    }
}
