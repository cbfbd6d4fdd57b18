// The computer bettor of one computer seat: plans how much a seat stakes in a
// round, in which chips, on which of the five areas, and when each chip goes
// down. The plan's random draws come from the shared random source in a fixed
// order, so a seed replays a plan exactly.
#pragma once

#include <cstdint>

// A bettor's character.
struct BacAIConfig {
    int32_t jetton[3];      // the three chip values, smallest first; all positive
    int32_t minBet;         // smallest bet, the unit of the stake; positive
    int32_t maxBet;         // bet ceiling; at least 2 x minBet
    float courage;          // stake shape: 1.0 uniform, larger favours larger stakes; positive
    float playerValue;      // weight factor of the Player area
    float bankerValue;      // weight factor of the Banker area
    float tieValue;         // weight factor of the Tie area
    float playerPairValue;  // weight factor of the Player-pair area
    float bankerPairValue;  // weight factor of the Banker-pair area
};

// One planned chip.
struct BacAIBet {
    int32_t chip;  // chip kind 0-2, an index into jetton
    int32_t area;  // BaccaratType 0-4
    float delay;   // seconds from the start of the computer bets until the chip goes down
    bool placed;   // booked through setBet
};

constexpr int kBacAIBetCapacity = 30;

class TBaccaratAI {
public:
    // Base percentages of the areas, in BaccaratType order.
    static constexpr float areaBase[5] = {44.6279f, 45.8653f, 9.5069f, 4.2f, 4.2f};

    BacAIConfig config;                // the bettor's character
    int32_t planNum;                   // chips planned, at most kBacAIBetCapacity
    BacAIBet bets[kBacAIBetCapacity];  // the plan: all chips of kind 2, then 1, then 0

    explicit TBaccaratAI(BacAIConfig c);

    // Empties the plan: no chips, every record unplaced with chip 0 and delay 0.
    void clear();
    BacAIConfig getConfig() const { return config; }
    void setConfig(BacAIConfig c) { config = c; }

    // Replaces the plan with a new one: a stake in steps of minBet, split
    // greedily into chips largest first, an area per chip by weighted draw,
    // and each chip's delay within one of up to two waves. A stake that would
    // need more than 30 chips is truncated to its first 30 (largest) chips.
    // A configuration without positive chip values and minBet plans nothing.
    void executeBet();
    int getBetNum() const { return planNum; }
    // Copy of record i (0 .. getBetNum()-1).
    BacAIBet getBet(int i) const;
    // Marks record i as booked.
    void setBet(int i);

private:
    int64_t drawStake() const;
    void planChips(int64_t stake);
    void drawAreas();
    void drawDelays();
};
