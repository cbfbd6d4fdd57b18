// A controller on a small data set of its own: config.dat written into a
// scratch bundle, custom.dat in a scratch writable directory, the clock set
// and the random source seeded. Helpers stage rounds and players.
#pragma once

#include <gtest/gtest.h>
#include <json/value.h>

#include <memory>
#include <string>

#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "scratch/ScratchDirectory.h"

// The data set: four levels, two computer seats.
struct FixtureLevel {
    int suitNum;
    int jetton1, jetton2, jetton3;
    long long highestPay;
};
inline constexpr FixtureLevel kFixtureLevels[] = {
    {0, 0, 0, 0, 0},     // element 0 is no level
    {1, 1, 5, 10, 100},  // small chips, any stake in whole units
    {2, 100, 500, 1000, 10000},
    {4, 1000, 5000, 10000, 100000},
    {8, 5000, 20000, 100000, 1000000},
};
inline constexpr int kFixtureMaxLevel = 4;
inline constexpr int kFixturePlayerNum = 2;
inline constexpr long long fixtureGiftInit = 5000;
inline constexpr int kFixtureGiftWait = 600;
inline constexpr int kFixtureGiftEach = 1000;
inline constexpr const char* fixtureGuestID = "guest";
inline constexpr const char* fixtureGuestName = "游客";
inline constexpr long long fixtureStartTime = 1'700'000'000;

// The config.dat tree of the data set; star3Base 0 stands for absent.
Json::Value fixtureConfig(int star3Base);

// The store keeps one document of each kind; a new run starts without them.
struct DocumentCaches {
    static void forget();
};

class ControlFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Rewrites config.dat (the store reloads it) with another star base.
    void writeConfig(int star3Base);
    // Rewrites config.dat with the given tree.
    void writeConfig(const Json::Value& config);
    // A controller started on the scratch files, the random source then seeded.
    std::unique_ptr<BaccaratControl> startController(const char* language = "zh");
    // Forgets the cached documents, as a new run of the game would.
    static void forgetCachedDocuments() { DocumentCaches::forget(); }

    // Stores a player record and switches `control` to it.
    static void loadPlayer(BaccaratControl& control, const std::string& id, long long money,
                           int level);
    // Makes the round record of the table's current round say this outcome.
    static roundResult& stageOutcome(BaccaratControl& control, int winner, bool playerPair = false,
                                     bool bankerPair = false);
    // Deals rounds without bets until the shoe is used up.
    static void playOutShoe(BaccaratControl& control);
    // Places `units` chips of kind `chip` of `seat` on `area`.
    static void place(BaccaratControl& control, int seat, int area, int chip, int units);
    // One settled round of seat 0 with `stake` in kind-0 chips on `area` and the outcome `winner`.
    static void settleStake(BaccaratControl& control, int area, int stake, int winner);

    Json::Value customDocument() const;
    // Stores `text` enciphered as custom.dat, as a hand or another build may
    // have written it, for the next controller to load.
    void writeCustomText(const std::string& text);

    ScratchDirectory bundleScratch;
    ScratchDirectory homeScratch;
    std::string bundleDir;    // bundleScratch.path()
    std::string writableDir;  // homeScratch.path()
};
