// Whole matches through the controller: money conserved in every round,
// repeatable runs, re-deals seen where the rule fires, the casino gift on the
// ladder, and the plans the simulator refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "SimBundle.h"
#include "control/BaccaratControl.h"
#include "sim/MatchSimulator.h"
#include "sim/SimReport.h"
#include "sim/SimulationSession.h"
#include "storage/DocumentBackend.h"

namespace {

// Plays whole matches in-process and checks both single rounds, through a callback, and the totals
// gathered in SimulationStats. A test builds a plan, play() opens a fresh seeded session on the
// shared bundle, and MatchSimulator drives that session's controller. Measured frequencies are
// compared with exact odds within five standard errors, while accumulated expectations must match
// almost to the last digit. The remaining tests build the session themselves to look at refusals,
// errors and where saves go.
SimulationPlan plan(int matches, int level, HumanStrategy strategy, int area = BaccaratBanker,
                    int chips = 1) {
    SimulationPlan p;
    p.matches = matches;
    p.level = level;
    p.human.strategy = strategy;
    p.human.area = area;
    p.human.chips = chips;
    return p;
}

// Sums the seat's stakes over all areas of the round.
int64_t seatStake(const RoundRecord& round, int seat) {
    int64_t total = 0;
    for (int64_t stake : round.staked[seat]) total += stake;
    return total;
}

}  // namespace

// The game data bundle is made once for the whole suite and shared; each run gets its own session,
// so no controller is carried from one run to the next.
class SimulatorTest : public testing::Test {
protected:
    static void SetUpTestSuite() { bundle = new SimBundle(); }
    static void TearDownTestSuite() {
        delete bundle;
        bundle = nullptr;
    }

    // Plays `p` from `seed`, calling `check` after every round.
    static SimulationStats play(const SimulationPlan& p, long seed,
                                const std::function<void(const RoundRecord&)>& check = {}) {
        SimulationStats stats;
        SimulationSession session(bundle->root(), seed);
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and the next line leaves with empty statistics.
        EXPECT_TRUE(session.ready()) << session.error();
        if (!session.ready()) return stats;
        // The simulator works on the session's controller, so the session is declared first and
        // outlives it.
        MatchSimulator simulator(session.control(), p);
        EXPECT_EQ(simulator.check(), "");
        if (check) simulator.onRound(check);
        // run() returns the number of matches played; a smaller number than planned means the run
        // stopped early.
        EXPECT_EQ(simulator.run(stats), p.matches);
        return stats;
    }

    static SimBundle* bundle;
};

SimBundle* SimulatorTest::bundle = nullptr;

TEST_F(SimulatorTest, MoneyIsConservedInEveryRound) {
    // Level 0 fixes no level: the matches follow the ladder.
    SimulationPlan bettor = plan(1, 0, HumanStrategy::bettor);
    bettor.human.courage = 2.0f;
    // The plans cover a main side, a tie, a pair, the bettor at a fixed level and on the ladder,
    // and a human seat that never bets.
    const SimulationPlan plans[] = {
        plan(2, 2, HumanStrategy::flat, BaccaratBanker, 3),
        plan(2, 1, HumanStrategy::flat, BaccaratTie, 30),
        plan(2, 3, HumanStrategy::flat, BaccaratPlayerPair, 5),
        plan(2, 1, HumanStrategy::bettor),
        plan(1, 2, HumanStrategy::none),
        bettor,
    };
    for (const SimulationPlan& p : plans) {
        SCOPED_TRACE("level " + std::to_string(p.level) + ", " + describeHumanSeat(p.human));
        int64_t humanStaked = 0;
        int64_t computersStaked = 0;
        // The callback runs inside play(), so both sums are complete when they are read after it
        // returns.
        SimulationStats stats = play(p, 11, [&](const RoundRecord& round) {
            int64_t nets = 0;
            for (int seat = 0; seat < kBaccaratSeatNum; ++seat) {
                const int64_t net = round.result.seatNet[seat];
                EXPECT_EQ(round.moneyAfter[seat] - round.moneyBefore[seat], net) << "seat " << seat;
                nets += net;
            }
            // The house takes the other side of every seat: nets of +950 and +800 need a house
            // result of -1750.
            EXPECT_EQ(nets + round.houseResult, 0);
            EXPECT_LE(seatStake(round, 0), 20000) << "over the ceiling";
            // Seat 0 may back one main side in a round, not both.
            EXPECT_FALSE(round.staked[0][BaccaratPlayer] > 0 &&
                         round.staked[0][BaccaratBanker] > 0);
            humanStaked += seatStake(round, 0);
            for (int seat = 1; seat < kBaccaratSeatNum; ++seat)
                computersStaked += seatStake(round, seat);
        });
        // Without a round the callback would never run and its checks would pass unseen.
        EXPECT_GT(stats.rounds(), 0);
        EXPECT_EQ(stats.unbalancedRounds(), 0);
        EXPECT_GT(computersStaked, 0);
        // Checks both directions: a betting strategy must stake something, and an idle seat
        // nothing.
        EXPECT_EQ(humanStaked > 0, p.human.strategy != HumanStrategy::none);
    }
}

TEST_F(SimulatorTest, TheSameSeedReplaysTheRun) {
    const SimulationPlan p = plan(3, 0, HumanStrategy::bettor);
    const std::string first = csvReport(play(p, 5));
    EXPECT_EQ(csvReport(play(p, 5)), first);
    // Another seed must give another run, or a seed that was ignored would pass the line above.
    EXPECT_NE(csvReport(play(p, 6)), first);
}

// At the top level the re-deal chance is 100 %: a first deal won by the main
// side is always dealt again, so a round the main side wins is a re-dealt
// one. One deck holds no identical cards, so every re-deal is seen.
TEST_F(SimulatorTest, AtTheTopLevelEveryMainSideWinIsARedeal) {
    for (int side : {BaccaratPlayer, BaccaratBanker}) {
        SCOPED_TRACE("main side " + std::to_string(side));
        int64_t sideWins = 0;
        SimulationStats stats = play(plan(20, kBundleTopLevel, HumanStrategy::flat, side), 3,
                                     [&](const RoundRecord& round) {
                                         EXPECT_EQ(round.mainSide, side);
                                         if (round.result.winner == side) {
                                             ++sideWins;
                                             EXPECT_TRUE(round.redealt);
                                         }
                                     });
        const LevelStats& level = stats.levels().at(kBundleTopLevel);
        // The flat stake on a main side is there in every round, so every round can be re-dealt.
        EXPECT_EQ(level.mainSideRounds, level.rounds);
        // Not an equality: a re-dealt round may end in a tie or a win for the other side.
        EXPECT_GE(level.redeals, sideWins);
        const double p = stats.exactOdds(1).probability(side);
        // With a certain re-deal, the chance of one per round is just the chance that the side
        // wins the first deal.
        EXPECT_NEAR(level.expectedRedeals / level.rounds, p, 1e-12);
        // Five standard errors: about 0.11 here, where no re-deal would be 0.45 off.
        const double rate = static_cast<double>(level.redeals) / level.rounds;
        EXPECT_NEAR(rate, p, 5 * std::sqrt(p * (1 - p) / level.rounds));
    }
}

// At level 98 of four decks, 99 % of the main side's first wins are dealt
// again with the hands' opening cards swapped: the Banker then wins about one
// round in ten, not 45 in a hundred. The tolerance is five standard errors.
TEST_F(SimulatorTest, OutcomesFollowTheExactOddsWithRedeals) {
    SimulationStats stats = play(plan(10, 98, HumanStrategy::flat, BaccaratBanker), 21);
    const LevelStats& level = stats.levels().at(98);
    // Keeps the tolerance narrow: with 300 rounds and a chance of 0.1 it is 5 * sqrt(0.09 / 300),
    // about 0.087.
    ASSERT_GT(level.rounds, 300);
    const ExactOdds plain = computeExactOdds(4, false);
    for (int area = 0; area < kBaccaratAreaNum; ++area) {
        // Expectations are summed round by round, so dividing by the rounds gives the mean chance.
        const double expected = level.expectedOutcomes[area] / level.rounds;
        const double frequency = static_cast<double>(level.outcomes[area]) / level.rounds;
        EXPECT_NEAR(expected, computeRedealOdds(4, BaccaratBanker, 98).probability(area), 1e-12);
        EXPECT_NEAR(frequency, expected, 5 * std::sqrt(expected * (1 - expected) / level.rounds))
            << "area " << area;
    }
    // Half the plain chance is about 0.23, well above the one in ten expected here.
    EXPECT_LT(static_cast<double>(level.outcomes[BaccaratBanker]) / level.rounds,
              plain.probability(BaccaratBanker) / 2);
    // A winning Banker stake earns 0.95 of itself, so one win in ten brings in about 0.095, far
    // less than the lost stakes cost.
    EXPECT_LT(stats.humanArea(BaccaratBanker).expectedReturn(), -0.5);
}

TEST_F(SimulatorTest, WithoutAMainSideNothingIsDealtAgain) {
    // The top level would make a re-deal certain after a main side's win, so zero re-deals can
    // only come from the stake lying on the tie.
    SimulationStats stats = play(plan(2, kBundleTopLevel, HumanStrategy::flat, BaccaratTie), 4);
    const LevelStats& level = stats.levels().at(kBundleTopLevel);
    EXPECT_GT(level.rounds, 0);
    EXPECT_EQ(level.mainSideRounds, 0);
    EXPECT_EQ(level.redeals, 0);
}

TEST_F(SimulatorTest, ABrokePlayerOnTheLadderWaitsForTheCasinoGift) {
    SimulationPlan p = plan(2, 0, HumanStrategy::flat, BaccaratBanker, 30);
    // No money at all is accepted on the ladder, where a gift can come before the first match.
    p.money = 0;
    SimulationStats stats = play(p, 8);
    ASSERT_EQ(stats.matches().size(), 2u);
    EXPECT_GE(stats.matches()[0].giftsBefore, 1);
    EXPECT_GE(stats.gifts(), 1);
    EXPECT_EQ(stats.matches()[0].level, 1);
}

TEST_F(SimulatorTest, MatchesEndAsTheControllerSays) {
    SimulationStats stats = play(plan(2, 2, HumanStrategy::none), 9);
    for (const MatchRecord& match : stats.matches()) {
        // No stake of seat 0: only the shoe ends the match, at most 5 cards left.
        EXPECT_GE(match.rounds, (416 - 5) / 6);
        // A round takes four to six cards. At least 411 of the 416 are dealt, so there are 68
        // rounds or more, and at most 416 / 4 = 104.
        EXPECT_LE(match.rounds, 416 / 4);
        EXPECT_EQ(match.stars, -1);
        EXPECT_EQ(match.humanNet, 0);
    }
}

TEST_F(SimulatorTest, RefusesPlansTheDataCannotPlay) {
    SimulationSession session(bundle->root(), 1);
    ASSERT_TRUE(session.ready()) << session.error();
    SimulationPlan poor = plan(1, 1, HumanStrategy::flat);
    // Too little money is refused at a fixed level, while the ladder plan above starts with none
    // and waits for a gift.
    poor.money = 99;
    const SimulationPlan refused[] = {plan(1, kBundleTopLevel + 1, HumanStrategy::flat), poor};
    for (const SimulationPlan& p : refused) {
        // Only check() is called: the refusal must come before any match is run.
        MatchSimulator simulator(session.control(), p);
        EXPECT_NE(simulator.check(), "") << "level " << p.level;
    }
}

TEST_F(SimulatorTest, SessionIsNotReadyWithoutGameDataOrADataDirectory) {
    SimulationSession noData(bundle->root() + "missing/", 1);
    EXPECT_FALSE(noData.ready());
    EXPECT_NE(noData.error().find("config.dat"), std::string::npos);
    // The game data is good this time and only the place for the data directory is missing, so the
    // error must name that instead.
    SimulationSession noDirectory(bundle->root(), 1, bundle->root() + "missing");
    EXPECT_FALSE(noDirectory.ready());
    EXPECT_NE(noDirectory.error().find("temporary data directory"), std::string::npos);
}

TEST_F(SimulatorTest, SavesGoNowhereDuringASessionAndToFilesAfterIt) {
    {
        SimulationSession session(bundle->root(), 2);
        ASSERT_TRUE(session.ready()) << session.error();
        EXPECT_EQ(documentBackend::current(), documentBackend::Saves::nowhere);
        MatchSimulator simulator(session.control(), plan(1, 1, HumanStrategy::flat));
        SimulationStats stats;
        EXPECT_EQ(simulator.run(stats), 1);
        // Looked at after a full match, so a save that still reached the disk would show.
        EXPECT_TRUE(std::filesystem::is_empty(session.dataDirectory()));
    }
    EXPECT_EQ(documentBackend::current(), documentBackend::Saves::toFiles);
    SimulationSession saving(bundle->root(), 2, "", documentBackend::Saves::toFiles);
    ASSERT_TRUE(saving.ready()) << saving.error();
    // The file is there as soon as the session is ready, before any match.
    EXPECT_TRUE(std::filesystem::exists(saving.dataDirectory() + "custom.dat"));
}
