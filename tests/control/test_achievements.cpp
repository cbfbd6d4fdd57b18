// Achievements after rounds and at match ends, as stored and as reported to the host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlFixture.h"
#include "control/GameCenter.h"
#include "control/LeaderboardHost.h"

namespace {

// The host's service as a list of what it was told.
class RecordingHost : public LeaderboardHost {
public:
    void submitScore(const std::string& id, long long score) override {
        calls.push_back("score " + id + " " + std::to_string(score));
    }
    void reportAchivement(const std::string& id, bool flag) override {
        // Keeps the part after the last dot, so "grp.baccarat.Achievement.FirstWin" becomes
        // "FirstWin"; an ID without a dot stays whole, since npos + 1 is 0. Score IDs are recorded
        // in full.
        calls.push_back(id.substr(id.rfind('.') + 1) + (flag ? " true" : " false"));
    }
    std::vector<std::string> calls;
};

struct Stake {
    int area;
    int amount;  // in chips of kind 0
};

class AchievementTest : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        // GameCenter is handed a plain pointer to a member of this fixture, so TearDown has to
        // withdraw it before the fixture goes.
        GameCenter::setLeaderboardHost(&host);
        control = startController();
        loadPlayer(*control, "tester", 100000, 0);
        ASSERT_TRUE(control->beginNewMatch(1));
    }
    void TearDown() override {
        GameCenter::setLeaderboardHost(nullptr);
        ControlFixture::TearDown();
    }

    // A settled round `winner` with seat 0's stakes as given.
    void playRound(int winner, bool playerPair, bool bankerPair, std::vector<Stake> stakes) {
        // Chips of the round before would otherwise count again. The order matters: the outcome is
        // staged after the bets are counted and before settle reads it.
        control->clearBet(false);
        for (const Stake& s : stakes) place(*control, 0, s.area, 0, s.amount);
        control->countBetNum();
        stageOutcome(*control, winner, playerPair, bankerPair);
        control->settle();
    }
    // Seat 0 won rounds 1 .. rounds; the next round is the current one.
    void winEarlierRounds(int rounds) {
        TBaccaratDestop* table = control->getBaccaratDesktop();
        // A positive net for seat 0 is what marks a round as won. With 11 rounds, records 1 to 11
        // are filled and round 12 is current, so winning it makes a streak of 12.
        for (int r = 1; r <= rounds; ++r) table->results[r].seatNet[0] = 10;
        table->roundNo = rounds + 1;
    }

    RecordingHost host;
    std::unique_ptr<BaccaratControl> control;
};

TEST_F(AchievementTest, RoundAchievementsInTheirOrder) {
    // clang-format off
    const struct {
        const char* what;
        int earlierWins;
        int winner;
        bool playerPair, bankerPair;
        std::vector<Stake> stakes;
        std::vector<std::string> reports;
    } cases[] = {
        {"streak of 1", 0, BaccaratPlayer, false, false, {{BaccaratPlayer, 10}}, {"FirstWin false"}},
        {"streak of 3", 2, BaccaratPlayer, false, false, {{BaccaratPlayer, 10}},
         {"FirstWin false", "Win3 true"}},
        {"streak of 12 counts as 9", 11, BaccaratBanker, false, false, {{BaccaratBanker, 10}},
         {"FirstWin false", "Win9 true"}},
        {"a lost round ends the streak", 5, BaccaratBanker, false, false, {{BaccaratPlayer, 10}}, {}},
        {"tie with a chip on tie", 0, BaccaratTie, false, false, {{BaccaratTie, 1}},
         {"FirstWin false", "WinTie false"}},
        {"tie without a chip on it, won on a pair", 0, BaccaratTie, true, false,
         {{BaccaratPlayerPair, 10}}, {"FirstWin false", "WinPlayerPair false"}},
        {"both pairs with chips on both", 0, BaccaratPlayer, true, true,
         {{BaccaratBankerPair, 1}, {BaccaratPlayerPair, 1}},
         {"FirstWin false", "WinBankerPair false", "WinPlayerPair false"}},
        {"pair without a chip on it", 0, BaccaratPlayer, false, true, {{BaccaratPlayer, 1}},
         {"FirstWin false"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        host.calls.clear();
        ASSERT_TRUE(control->beginNewMatch(1));
        // Must come before playRound, which writes its outcome into the record that roundNo points
        // to.
        winEarlierRounds(c.earlierWins);
        playRound(c.winner, c.playerPair, c.bankerPair, c.stakes);
        GameCenter(*control).submitAchievementRound();
        // Whole lists are compared, so an extra report or another order fails too: a streak of 12
        // may report Win9 but not Win3 beside it.
        EXPECT_EQ(host.calls, c.reports) << c.what;
    }
}

TEST_F(AchievementTest, StoredInThePlayersRecordWithTheUnreadFlag) {
    GameCenter center(*control);
    EXPECT_FALSE(center.readAchievement("grp.baccarat.Achievement.FirstWin"));
    playRound(BaccaratPlayer, false, false, {{BaccaratPlayer, 10}});
    center.submitAchievementRound();
    EXPECT_TRUE(center.isUnreadAchievement());
    EXPECT_TRUE(center.readAchievement("grp.baccarat.Achievement.FirstWin"));
    // Checks the file on disk, not just the controller's own view of the record.
    EXPECT_EQ(customDocument()["userInfo"]["tester"]["grp.baccarat.Achievement.FirstWin"].asInt(),
              1);

    // Without an ID this call marks the achievements as read; with an ID it just asks whether one
    // is earned.
    center.readAchievement();
    EXPECT_FALSE(center.isUnreadAchievement());
    host.calls.clear();
    playRound(BaccaratPlayer, false, false, {{BaccaratPlayer, 10}});
    center.submitAchievementRound();  // earned again: reported again, not unread
    EXPECT_FALSE(center.isUnreadAchievement());
    EXPECT_EQ(host.calls.front(), "FirstWin false");

    control->addMoney(1);  // the next save of the record keeps the achievement
    EXPECT_TRUE(center.readAchievement("grp.baccarat.Achievement.FirstWin"));
    control->readSavedUser("someone else", "Fay");  // another identity, another set
    EXPECT_FALSE(center.readAchievement("grp.baccarat.Achievement.FirstWin"));
}

TEST_F(AchievementTest, EarnedOnlyWhenTheMemberIsTheInteger1) {
    // A plain asInt() would not do for this check: jsoncpp turns 1.0 and true into 1, and it fails
    // on a string, an array or a number beyond int such as 18446744073709551615, the largest
    // unsigned 64-bit value.
    const struct {
        const char* stored;
        bool earned;
    } cases[] = {{"1", true},      {"1.0", false}, {"true", false},
                 {"\"1\"", false}, {"2", false},   {"18446744073709551615", false},
                 {"[1]", false}};
    for (const auto& c : cases) {
        writeCustomText(std::string(R"({"userInfo": {"lastUserID": "ach", "ach": {
            "totalScore": 5, "grp.baccarat.Achievement.FirstWin": )") +
                        c.stored + "}}}");
        // A new controller for each case, since the record is loaded at start, for the player whom
        // lastUserID names.
        auto reader = startController();
        GameCenter center(*reader);
        EXPECT_EQ(center.readAchievement("grp.baccarat.Achievement.FirstWin"), c.earned)
            << c.stored;
    }
}

TEST_F(AchievementTest, MatchEndAchievementsAndScores) {
    const long long ceiling = kFixtureLevels[4].highestPay;
    GameCenter center(*control);
    loadPlayer(*control, "tester", 100'000'000, 3);
    ASSERT_TRUE(control->beginNewMatch(4));
    // The match has only begun: no achievement is due, and just the player's money goes out as a
    // score.
    center.submitAchievementMatch();
    center.submitAllScore();
    EXPECT_EQ(host.calls, std::vector<std::string>{"score grp.baccarat.Scores.MaxScore 100000000"});

    host.calls.clear();
    // Without bets the money stays at 100,000,000, so the one staked round below accounts for the
    // whole gain of the match.
    playOutShoe(*control);
    control->clearBet(false);
    // 4 x 1,000,000 / 100,000 + 1 = 41 chips of the largest kind, or 4,100,000: one chip more than
    // four times highestPay. A win on the player pays even money, so the gain is the same amount.
    place(*control, 0, BaccaratPlayer, 2,
          static_cast<int>(4 * ceiling / kFixtureLevels[4].jetton3 + 1));
    control->countBetNum();
    stageOutcome(*control, BaccaratPlayer);
    control->settle();
    ASSERT_EQ(control->getStar(), 3);
    center.submitAchievementMatch();
    center.submitAllScore();
    const long long won = 4 * ceiling + kFixtureLevels[4].jetton3;
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{
                  "Match4Great true",
                  "score grp.baccarat.Scores.MaxScore " + std::to_string(100'000'000 + won),
                  "score grp.baccarat.Scores.MatchScore " + std::to_string(won)}));
}

TEST_F(AchievementTest, CrushingDefeatAtTheEndButNotAMereLoss) {
    // Four times level 1's highestPay of 100 is 400. A loss of 401 reports Fail and a loss of
    // exactly 400 does not, so the limit itself is still a mere loss.
    const long long line = 4 * kFixtureLevels[1].highestPay;
    for (long long lost : {line + 1, line}) {
        host.calls.clear();
        // A new match for each amount, so that the first loss is not added to the second.
        ASSERT_TRUE(control->beginNewMatch(1));
        // The shoe is used up first because the achievement belongs to a finished match; the
        // staged loss then takes the place of the last round.
        playOutShoe(*control);
        settleStake(*control, BaccaratBanker, static_cast<int>(lost), BaccaratPlayer);
        GameCenter(*control).submitAchievementMatch();
        const std::vector<std::string> expected =
            lost > line ? std::vector<std::string>{"Fail true"} : std::vector<std::string>{};
        EXPECT_EQ(host.calls, expected) << lost;
    }
}

}  // namespace
