// Settlement by the payout table, bets and their derived counts, match begins.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "ControlAccess.h"
#include "ControlFixture.h"
#include "baccarat/TBaccaratAI.h"
#include "cards/PublicRandom.h"

namespace {

using SettlementTest = ControlFixture;

// One pile of equal chips from one seat on one area. The table test plays at level 1 with chip
// index 0, so the number of chips is also the money staked.
struct Stake {
    int seat;
    int area;
    int amount;  // in level-1 chips worth 1
};

// A staged outcome, the chips on the table and the net change expected for each seat. The outcome
// is set by hand, so winner and pair flags can be combined freely.
struct SettlementCase {
    const char* what;
    int winner;
    bool playerPair;
    bool bankerPair;
    std::vector<Stake> stakes;
    // Winnings minus all stakes. Seats left out of the initializer are zero, so they are checked
    // to net 0. Tie example: the stakes of 1000 and 20 come back, the 10 on tie returns 90, which
    // nets 80. Pair example: a pair stake of 5 nets 55, less the 10 lost on the other pair gives
    // 45.
    long long net[kBaccaratSeatNum];
};

// clang-format off
const SettlementCase settlementCases[] = {
    {"banker win on 1000", BaccaratBanker, false, false, {{0, BaccaratBanker, 1000}}, {950}},
    {"banker win on 10 returns 19", BaccaratBanker, false, false, {{0, BaccaratBanker, 10}}, {9}},
    {"player win pays 1 to 1", BaccaratPlayer, false, false, {{0, BaccaratPlayer, 70}}, {70}},
    {"losing side", BaccaratPlayer, false, false, {{0, BaccaratBanker, 70}}, {-70}},
    {"tie returns both main stakes and pays tie 9 in total", BaccaratTie, false, false,
     {{0, BaccaratPlayer, 1000}, {0, BaccaratBanker, 20}, {0, BaccaratTie, 10}}, {80}},
    {"pair paid although player won", BaccaratPlayer, false, true,
     {{0, BaccaratBankerPair, 100}}, {1100}},
    {"both pairs flagged", BaccaratBanker, true, true,
     {{0, BaccaratPlayerPair, 10}, {0, BaccaratBankerPair, 10}}, {220}},
    {"unflagged pair loses", BaccaratTie, true, false,
     {{0, BaccaratBankerPair, 10}, {0, BaccaratPlayerPair, 5}}, {45}},
    {"every seat settled, seats without chips net 0", BaccaratPlayer, false, false,
     {{0, BaccaratPlayer, 10}, {1, BaccaratBanker, 30}, {3, BaccaratTie, 7}, {5, BaccaratPlayer, 4}},
     {10, -30, 0, -7, 0, 4}},
};
// clang-format on

TEST_F(SettlementTest, PaysByTheTableWithTruncation) {
    for (const SettlementCase& c : settlementCases) {
        // A new controller for each case: the match score is compared with the net itself, not
        // with a difference, so no earlier round may have added to it.
        auto control = startController();
        loadPlayer(*control, "tester", 100000, 0);
        ASSERT_TRUE(control->beginNewMatch(1)) << c.what;
        long long before[kBaccaratSeatNum];
        // Taken after the match has begun, because that is when the computer seats are filled and
        // their money is not set by this test.
        for (int s = 0; s < kBaccaratSeatNum; ++s) before[s] = control->getUserTotalScore(s);
        for (const Stake& stake : c.stakes) {
            place(*control, stake.seat, stake.area, 0, stake.amount);
        }
        // The derived counts must be brought up to date with the placed chips before settling,
        // since this test calls the steps itself instead of executeRound.
        control->countBetNum();
        // Kept as a reference on purpose: settle fills in seatNet afterwards, and a copy taken
        // here would not show it.
        roundResult& result = stageOutcome(*control, c.winner, c.playerPair, c.bankerPair);
        control->settle();
        for (int s = 0; s < kBaccaratSeatNum; ++s) {
            EXPECT_EQ(result.seatNet[s], c.net[s]) << c.what << " seat " << s;
            // The same net has to show up in three places: the round result, the seat's total and
            // its match score. A banker win on 10 adds 9 to each, the half being cut off.
            EXPECT_EQ(control->getUserTotalScore(s) - before[s], c.net[s])
                << c.what << " seat " << s;
            EXPECT_EQ(control->getUserMatchScore(s), c.net[s]) << c.what << " seat " << s;
        }
    }
}

// Money from the saved record may be anywhere in its range: a round stops it
// at the ends of the range, the match result at the ends of its 32 bits.
TEST_F(SettlementTest, MoneyFromTheRecordSaturatesInsteadOfWrapping) {
    constexpr long long kMax = INT64_MAX, kMin = INT64_MIN;
    const struct {
        const char* what;
        long long money;
        int stake;  // on Player, in level-1 chips worth 1
        int winner;
        // Expected total after the round. From kMax - 8 a win of 1000 would pass the top by 992
        // and stops at kMax, while the match result still records the full 1000.
        long long total;
        int match;
    } cases[] = {
        {"a win near the top", kMax - 8, 1000, BaccaratPlayer, kMax, 1000},
        {"a loss near the bottom", kMin + 5, 1000, BaccaratBanker, kMin, -1000},
        {"a win beyond 32 bits", 0, 3'000'000, BaccaratPlayer, 3'000'000, 3'000'000},
        {"a match result beyond 32 bits", 0, 2'147'483'647, BaccaratPlayer, 2'147'483'647,
         INT32_MAX},
    };
    for (const auto& c : cases) {
        auto control = startController();
        loadPlayer(*control, "tester", 100000, 0);
        ASSERT_TRUE(control->beginNewMatch(1)) << c.what;
        // The money is set after the match has begun, because beginNewMatch refuses a player who
        // cannot afford the level, as these zero and negative amounts could not.
        ControlAccess::user(*control, 0).totalScore = c.money;
        // The largest stake wins exactly INT32_MAX, which still fits. Starting that case from 1
        // makes the sum 2147483648, one too many, so the clamp is really exercised.
        ControlAccess::user(*control, 0).matchScore = c.match == INT32_MAX ? 1 : 0;
        // Indexed by seat, area and chip. Writing the count directly leaves the derived counts
        // stale, hence the countBetNum call that follows.
        ControlAccess::bet(*control).betJetton[0][BaccaratPlayer][0] = c.stake;
        control->countBetNum();
        stageOutcome(*control, c.winner);
        control->settle();
        EXPECT_EQ(control->getUserTotalScore(0), c.total) << c.what;
        EXPECT_EQ(control->getUserMatchScore(0), c.match) << c.what;
        // The stored record has to carry the clamped total too, not just the controller's copy in
        // memory.
        EXPECT_EQ(customDocument()["userInfo"]["tester"]["totalScore"].asInt64(), c.total)
            << c.what;
    }
}

// A level beyond this build's ladder (a later build may have more) is kept as
// stored and saved back unchanged; only where it picks from the game's tables
// does it read as 0 below 0 and as the star table's last level beyond it.
TEST_F(SettlementTest, AStoredLevelIsKeptAndOnlyClampedWhereItIsUsed) {
    const struct {
        int stored;
        // The level beginNewMatch picks without an argument, one above the level as clamped: -5
        // reads as 0 and gives 1, 2 gives 3. INT_MAX must be clamped before 1 is added, or the sum
        // would overflow.
        int nextMatch;
    } cases[] = {{INT_MAX, kFixtureMaxLevel},
                 {kFixtureMaxLevel + 1, kFixtureMaxLevel},
                 {kBaccaratStarLevels, kFixtureMaxLevel},
                 {-5, 1},
                 {INT_MIN, 1},
                 {2, 3}};
    for (const auto& c : cases) {
        auto control = startController();
        // Enough money for the top level, so the stored level alone decides which match begins.
        loadPlayer(*control, "tester", 10'000'000, c.stored);
        EXPECT_EQ(control->readUserInfo(0).level, c.stored);
        ASSERT_TRUE(control->beginNewMatch()) << c.stored;
        EXPECT_EQ(control->getBaccaratDesktop()->currentLevel(), c.nextMatch) << c.stored;
        // A small change of money gets the record saved again, so the check below sees the level
        // as the controller writes it back.
        control->addMoney(1);
        EXPECT_EQ(customDocument()["userInfo"]["tester"]["level"].asInt(), c.stored);
    }
}

// At level 2 the three chips are worth 100, 500 and 1000. Seat 0 puts chips 0 and 2 on tie, 1100
// in all; seat 1 adds a 500 there, which makes 1600 for all seats.
TEST_F(SettlementTest, BetCountsAndScores) {
    auto control = startController();
    loadPlayer(*control, "tester", 100000, 0);
    ASSERT_TRUE(control->beginNewMatch(2));
    // Without a seat argument the bet goes to seat 0; the calls with three arguments name the seat
    // first.
    control->betJetton(BaccaratTie, 0);
    control->betJetton(BaccaratTie, 2);
    control->betJetton(1, BaccaratTie, 1);
    control->betJetton(4, BaccaratBanker, 2);
    EXPECT_EQ(control->getBetJetton(0, BaccaratTie, 2), 1);
    EXPECT_EQ(control->getBetJetton(0, BaccaratTie, -1), 2);
    // -1 stands for all areas or all chips, and for all seats in getBetScore. Other values out of
    // range, such as 5 or -2 as an area, count as 0 and are not wildcards.
    EXPECT_EQ(control->getBetJetton(0, -1, -1), 2);
    EXPECT_EQ(control->getBetJetton(0, 5, -1), 0);
    EXPECT_EQ(control->getBetJetton(0, -2, -1), 0);
    EXPECT_EQ(control->getBetScore(0, BaccaratTie), 1100);
    EXPECT_EQ(control->getBetScore(-1, BaccaratTie), 1600);
    EXPECT_EQ(control->getBetScore(4, -1), 1000);
    EXPECT_EQ(control->getBetScore(0, 5), 0);
    EXPECT_EQ(control->getBetJettonScore(1), 500);

    // With true, seat 0's chips are taken off and the others stay, so seat 1's 500 remains on tie.
    // With false the whole table is cleared. Chip values belong to the match and survive both.
    control->clearBet(true);
    EXPECT_EQ(control->getBetJetton(0, -1, -1), 0);
    EXPECT_EQ(control->getBetScore(-1, BaccaratTie), 500);
    EXPECT_EQ(control->getBetJettonScore(2), 1000);
    control->clearBet(false);
    EXPECT_EQ(control->getBetScore(-1, -1), 0);
}

TEST_F(SettlementTest, PreviousBetsSurviveClearBet) {
    auto control = startController();
    loadPlayer(*control, "tester", 100000, 0);
    ASSERT_TRUE(control->beginNewMatch(2));
    // The arguments are seat, area, chip index and number of chips: three of chip 1 here. Seat 2
    // is included to show that previous bets are kept for computer seats as well.
    place(*control, 0, BaccaratPlayer, 1, 3);
    place(*control, 2, BaccaratBankerPair, 0, 2);
    control->executeRound();
    control->clearBet(false);
    // The live count is gone while the previous one still answers, with the same -1 wildcards as
    // the live query.
    EXPECT_EQ(control->getBetJetton(0, BaccaratPlayer, 1), 0);
    EXPECT_EQ(control->getPrevBetJetton(0, BaccaratPlayer, 1), 3);
    EXPECT_EQ(control->getPrevBetJetton(0, BaccaratPlayer, -1), 3);
    EXPECT_EQ(control->getPrevBetJetton(2, BaccaratBankerPair, 0), 2);
    EXPECT_EQ(control->getPrevBetJetton(2, -1, -1), 2);
}

TEST_F(SettlementTest, BeginNewMatchRefusals) {
    auto control = startController();
    loadPlayer(*control, "tester", 100000, 0);
    for (int level : {0, -1, kFixtureMaxLevel + 1})
        EXPECT_FALSE(control->beginNewMatch(level)) << level;
    // One short of the smallest level 3 chip, which is enough to be refused there but still
    // affords level 2.
    loadPlayer(*control, "poor", kFixtureLevels[3].jetton1 - 1, 0);
    EXPECT_FALSE(control->beginNewMatch(3));
    EXPECT_TRUE(control->beginNewMatch(2));
    EXPECT_EQ(control->getBaccaratDesktop()->currentLevel(), 2);
    EXPECT_EQ(control->getBetJettonScore(0), kFixtureLevels[2].jetton1);
}

// With no level given, the search starts one above the player's level, stops at the top level, and
// goes down until the money suffices. With 100 at level 3 it tries 4, then 3, and begins 2.
TEST_F(SettlementTest, NextMatchIsTheHighestAffordableUpToTheNextLevel) {
    const struct {
        // The bottom limit is not the price of a chip: level 1's smallest chip is worth 1, yet 99
        // is refused and 100 accepted.
        long long money;
        int level;
        // clang-format off
        int begun;  // 0: refused
    } cases[] = {
        {99, 0, 0},
        {100, 0, 1},
        {100, 3, 2},                                    // level 4's and 3's chips too dear
        {kFixtureLevels[4].jetton1 - 1, 3, 3},           // below level 4, enough for 3
        {kFixtureLevels[4].jetton1, 3, 4},
        {10'000'000, kFixtureMaxLevel, kFixtureMaxLevel}, // never beyond the top level
        {10'000'000, 1, 2},
    };
    // clang-format on
    for (const auto& c : cases) {
        auto control = startController();
        loadPlayer(*control, "tester", c.money, c.level);
        EXPECT_EQ(control->beginNewMatch(), c.begun != 0) << c.money << " at " << c.level;
        if (c.begun != 0) {
            EXPECT_EQ(control->getBaccaratDesktop()->currentLevel(), c.begun) << c.money;
        }
    }
}

TEST_F(SettlementTest, ComputerSeatsFromTheLevelsProfiles) {
    auto control = startController("en");
    loadPlayer(*control, "tester", 100000, 0);
    ASSERT_TRUE(control->beginNewMatch(2));
    // Compared as a set, because the drawn keys decide who gets which seat; this test fixes just
    // who may sit at level 2.
    std::set<std::string> seated;
    for (int seat = 1; seat <= kFixturePlayerNum; ++seat) {
        const BaccaratUser user = control->readUserInfo(seat);
        EXPECT_TRUE(user.isComputer);
        seated.insert(user.guserID);
        EXPECT_EQ(user.userName, user.guserID);
        const BacAIConfig config = user.ai->getConfig();
        // Chip values and bet limits come from the match level, so the computer seats must be set
        // up again when the level changes.
        EXPECT_EQ(config.jetton[2], kFixtureLevels[2].jetton3);
        EXPECT_EQ(config.minBet, kFixtureLevels[2].jetton1);
        EXPECT_EQ(config.maxBet, kFixtureLevels[2].highestPay);
        EXPECT_FLOAT_EQ(config.bankerValue, 1.2f);
    }
    EXPECT_EQ(seated, (std::set<std::string>{"Lily", "Violet"}));
}

TEST_F(SettlementTest, AtTheTopLevelEveryProfileIsACandidate) {
    auto control = startController("zh");
    loadPlayer(*control, "tester", 100'000'000, kFixtureMaxLevel);
    std::set<int> portraits;
    // Seating is random, so many matches are begun to give each of the nine profiles a chance to
    // appear. No round needs to be played in between.
    for (int match = 0; match < 60; ++match) {
        ASSERT_TRUE(control->beginNewMatch(kFixtureMaxLevel));
        for (int seat = 1; seat <= kFixturePlayerNum; ++seat)
            portraits.insert(control->readUserInfo(seat).id);
    }
    EXPECT_EQ(portraits, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const BaccaratUser seat1 = control->readUserInfo(1);
    EXPECT_NE(seat1.userName, seat1.guserID);  // Chinese display name
}

// Each candidate draws one key from the stream, in profile order, before any is
// placed; the seats then take the candidates by descending key.
TEST_F(SettlementTest, SeatingOrderFollowsTheDrawnKeys) {
    // Both lists must stay in profile order, since the key drawn at position i belongs to
    // candidate i.
    const std::vector<std::string> levelOne = {"Rose", "Iris", "Jade"};
    const std::vector<std::string> everyone = {"Rose",   "Iris",   "Jade",  "Lily",   "Violet",
                                               "Goldie", "Silver", "Pearl", "Emerald"};
    const struct {
        int level;
        const std::vector<std::string>& candidates;
    } cases[] = {{1, levelOne}, {kFixtureMaxLevel, everyone}};
    auto control = startController("en");
    loadPlayer(*control, "tester", 100'000'000, 0);
    ASSERT_TRUE(control->beginNewMatch(1));
    int checked = 0;
    for (const auto& c : cases) {
        for (long seed = 1; seed <= 40; ++seed) {
            // Repeats the controller's draws outside it: one lrand48 value modulo 10000 for each
            // candidate. This works because myPublicRandomize seeds the same stream as srand48.
            srand48(seed);
            std::vector<long> keys;
            for (size_t i = 0; i < c.candidates.size(); ++i) keys.push_back(lrand48() % 10000);
            // Seeds that give two candidates the same key are skipped, so the test does not fix
            // how such a draw is resolved.
            if (std::set<long>(keys.begin(), keys.end()).size() != keys.size()) continue;
            std::vector<size_t> order(keys.size());
            std::iota(order.begin(), order.end(), 0);
            // Turns the keys into candidate indices, highest key first. Keys 10, 50, 30 give the
            // order 1, 2, 0, so at level 1 seat 1 gets Iris and seat 2 gets Jade.
            std::stable_sort(order.begin(), order.end(),
                             [&keys](size_t a, size_t b) { return keys[a] > keys[b]; });

            // Seeding again right before the call puts the controller at the first key. Calling
            // createComputerUser directly keeps other draws of a match begin out of the way.
            myPublicRandomize(seed);
            control->createComputerUser(c.level);
            for (int seat = 1; seat <= kFixturePlayerNum; ++seat) {
                EXPECT_EQ(control->readUserInfo(seat).guserID,
                          c.candidates[order[static_cast<size_t>(seat - 1)]])
                    << "level " << c.level << " seed " << seed << " seat " << seat;
            }
            ++checked;
        }
    }
    // Of the 80 possible runs more than 60 must have been compared, so skipped seeds cannot leave
    // the test nearly empty.
    EXPECT_GT(checked, 60);
}

// The seats plan one after another, seat 1 first, each from the stream where
// the one before left it.
TEST_F(SettlementTest, ComputerSeatsPlanInSeatOrder) {
    auto control = startController();
    loadPlayer(*control, "tester", 100'000'000, 0);
    ASSERT_TRUE(control->beginNewMatch(3));
    std::vector<TBaccaratAI> expected;
    for (int seat = 1; seat <= kFixturePlayerNum; ++seat) {
        // Separate planners with the same settings as the seats, in seat order, serve as the
        // reference.
        expected.emplace_back(control->readUserInfo(seat).ai->getConfig());
    }
    myPublicRandomize(77L);
    control->computerBet();
    // The same seed again, so the reference planners draw what the seats drew. They share one
    // stream: a different seat order, or an extra draw between two seats, would shift the plans
    // that follow.
    myPublicRandomize(77L);
    for (TBaccaratAI& ai : expected) ai.executeBet();
    for (int seat = 1; seat <= kFixturePlayerNum; ++seat) {
        const TBaccaratAI& reference = expected[static_cast<size_t>(seat - 1)];
        const TBaccaratAI& planned = *control->readUserInfo(seat).ai;
        // Must stop the test on a mismatch, because the loop below reads both plans up to the
        // reference's length.
        ASSERT_EQ(planned.getBetNum(), reference.getBetNum()) << "seat " << seat;
        for (int i = 0; i < reference.getBetNum(); ++i) {
            const BacAIBet want = reference.getBet(i);
            const BacAIBet got = planned.getBet(i);
            EXPECT_EQ(got.chip, want.chip) << "seat " << seat << " chip " << i;
            EXPECT_EQ(got.area, want.area) << "seat " << seat << " chip " << i;
            EXPECT_EQ(got.delay, want.delay) << "seat " << seat << " chip " << i;
        }
    }
}

// The table draws for the re-deal only when the round's winner is seat 0's main
// side: Player when it holds chips there, else Banker, else none at all. The
// stream after a round shows whether that draw was made.
TEST_F(SettlementTest, TheMainSideIsPlayerThenBankerElseNone) {
    // clang-format off
    const struct {
        std::vector<int> areas;  // one chip of seat 0 on each
        // kBaccaratNoMainSide must differ from every winner, tie included: with chips on tie and
        // the pairs alone, a tie may not cause a draw.
        int mainSide;
    } cases[] = {
        {{BaccaratPlayer}, BaccaratPlayer},
        {{BaccaratBanker}, BaccaratBanker},
        {{BaccaratBanker, BaccaratPlayer}, BaccaratPlayer},
        {{BaccaratTie, BaccaratBanker}, BaccaratBanker},
        {{BaccaratTie, BaccaratPlayerPair, BaccaratBankerPair}, kBaccaratNoMainSide},
        {{}, kBaccaratNoMainSide},
    };
    // clang-format on
    auto control = startController();
    loadPlayer(*control, "tester", 100'000'000, 0);
    long seed = 1000;
    for (const auto& c : cases) {
        int decided = 0;  // rounds won by Player or Banker
        // Ties do not count as decided, so up to 60 rounds are allowed to reach four. The seed
        // runs on across the cases, so no two rounds share one.
        for (int round = 0; round < 60 && decided < 4; ++round, ++seed) {
            // A match can end between rounds, and none is begun before the loop, so this also has
            // to open the first one.
            if (control->isMatchEnd()) {
                ASSERT_TRUE(control->beginNewMatch(1));
            }
            control->clearBet(false);
            for (int area : c.areas) control->betJetton(area, 0);
            // Seeded after the match begin and the bets, so that whatever is drawn from here on
            // belongs to the round.
            myPublicRandomize(seed);
            control->executeRound();
            const long next = lrand48();
            const int winner = control->getBaccaratDesktop()->currentResult()->winner;
            // Replays the stream from the same seed. With chips on Player and Player winning, one
            // number is used up and the second must come next; if Banker wins, the first must. The
            // comparison thus also fails if the round takes any other number from this stream.
            srand48(seed);
            if (winner == c.mainSide) lrand48();
            EXPECT_EQ(next, lrand48()) << "main side " << c.mainSide << " winner " << winner;
            decided += winner != BaccaratTie;
        }
        // Makes sure four rounds were really won by a side; a run of ties alone would say nothing
        // about Player or Banker.
        EXPECT_EQ(decided, 4) << "main side " << c.mainSide;
    }
}

}  // namespace
