// Whole matches through the controller: computer seats plan and place their
// chips, seat 0 bets, rounds are executed and settled, achievements and scores
// go to the host; then a new run finds the same player.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ControlFixture.h"
#include "baccarat/TBaccaratAI.h"
#include "control/GameCenter.h"
#include "control/LeaderboardHost.h"

namespace {

// Records what the game reports to the host. The set keeps an id once however often it is
// reported, while scores are merely counted and their values dropped.
class ReportedAchievements : public LeaderboardHost {
public:
    void submitScore(const std::string&, long long) override { ++scores; }
    void reportAchivement(const std::string& id, bool) override { ids.insert(id); }
    std::set<std::string> ids;
    int scores = 0;
};

class WholeMatchTest : public ControlFixture {
protected:
    // The base fixture is set up first and taken down last. TearDown() detaches the host before
    // this fixture's member is destroyed, so GameCenter is not left with a dangling pointer.
    void SetUp() override {
        ControlFixture::SetUp();
        GameCenter::setLeaderboardHost(&host);
    }
    void TearDown() override {
        GameCenter::setLeaderboardHost(nullptr);
        ControlFixture::TearDown();
    }

    // The computer seats' plans, placed chip by chip as the table scene does.
    static void placeComputerChips(BaccaratControl& control) {
        control.computerBet();
        // Seat 0 is left out because placePlayerChips() bets for it; the last seat number,
        // getPlayerNum(), is included.
        for (int seat = 1; seat <= control.getPlayerNum(); ++seat) {
            TBaccaratAI* ai = control.readUserInfo(seat).ai;
            for (int i = 0; i < ai->getBetNum(); ++i) {
                const BacAIBet chip = ai->getBet(i);
                control.betJetton(seat, chip.area, chip.chip);
                // Marks the chip as placed in the plan, which the next line reads back through the
                // AI itself.
                control.setComputerBetStatus(seat, i);
                EXPECT_TRUE(ai->getBet(i).placed);
            }
        }
    }

    // Seat 0 within the table's limits: its money and the ceiling, never both main sides.
    static void placePlayerChips(BaccaratControl& control, int round) {
        static constexpr int mainAreas[] = {BaccaratBanker, BaccaratPlayer, BaccaratTie};
        // Read once before any chip goes down, so the limit stays fixed while the stake in fits()
        // grows with each chip.
        const long long limit = std::min(control.getUserTotalScore(0), control.getHighestPay());
        const auto fits = [&](int chip) {
            return control.getBetScore(0, -1) + control.getBetJettonScore(chip) <= limit;
        };
        // The larger index is tried first and each chip is checked separately, so chip 0 can still
        // go down when chip 1 does not fit.
        for (int chip = 1; chip >= 0; --chip) {
            if (fits(chip)) control.betJetton(mainAreas[round % 3], chip);
        }
        // Round 0 bets banker and the pair, round 4 player and the pair (4 % 3 = 1), round 8 tie
        // and the pair.
        if (round % 4 == 0 && fits(0)) control.betJetton(BaccaratPlayerPair, 0);
    }

    // One round; checks that the money moved as the round record says.
    void playRound(BaccaratControl& control, GameCenter& center, int round) {
        control.clearBet(false);
        placeComputerChips(control);
        placePlayerChips(control, round);
        long long before[kBaccaratSeatNum];
        long long staked[kBaccaratSeatNum];
        for (int s = 0; s < kBaccaratSeatNum; ++s) {
            // Taken after the chips are down, so the difference checked below covers
            // executeRound() alone.
            before[s] = control.getUserTotalScore(s);
            staked[s] = control.getBetScore(s, -1);
        }
        control.executeRound();
        const roundResult& result = *control.getBaccaratDesktop()->currentResult();
        for (int s = 0; s < kBaccaratSeatNum; ++s) {
            EXPECT_EQ(control.getUserTotalScore(s) - before[s], result.seatNet[s]) << "seat " << s;
            // A seat loses at most its stake and wins at most 11 times it: with 100 staked, the
            // net lies between -100 and 1,100.
            EXPECT_GE(result.seatNet[s], -staked[s]) << "seat " << s;
            EXPECT_LE(result.seatNet[s], 11 * staked[s]) << "seat " << s;
        }
        EXPECT_EQ(control.getPrevBetJetton(0, -1, -1), control.getBetJetton(0, -1, -1));
        center.submitAchievementRound();
        center.submitAllScore();
    }

    // Plays matches from beginNewMatch() to their ends; returns how many began.
    int playMatches(BaccaratControl& control, int matches) {
        GameCenter center(control);
        int begun = 0;
        // The count is tested before beginNewMatch(), so no extra match is begun. If the third
        // cannot begin, the loop stops and 2 is returned.
        for (int match = 0; match < matches && control.beginNewMatch(); ++match, ++begun) {
            const int level = control.getBaccaratDesktop()->currentLevel();
            int round = 0;
            long long matchNet = 0;
            while (!control.isMatchEnd()) {
                playRound(control, center, round++);
                matchNet += control.getBaccaratDesktop()->currentResult()->seatNet[0];
            }
            // A match without rounds would let the sums below agree at zero.
            EXPECT_GT(round, 0);
            EXPECT_EQ(control.getUserMatchScore(0), matchNet);
            long long seats = 0;
            for (int s = 0; s < kBaccaratSeatNum; ++s) seats += control.getUserMatchScore(s);
            // The banker is the other side of all the seats: nets of +300 and -500 leave it with
            // +200.
            EXPECT_EQ(control.readBankerScore(), -seats);
            center.submitAchievementMatch();
            const int stars = control.getStar();
            if (stars > 0) {
                // At least, not equal: an earlier match on the same level may have left more
                // stars.
                EXPECT_GE(control.readUserInfo(0).userStar[level], stars);
            }
        }
        return begun;
    }

    ReportedAchievements host;
};

TEST_F(WholeMatchTest, MatchesPlayedAndTheRecordReloadedInANewRun) {
    BaccaratUser played;
    {
        auto control = startController();
        control->addMoney(100000);
        ASSERT_EQ(playMatches(*control, 3), 3);
        // Copied by value, because the first controller's scope ends with this block.
        played = control->readUserInfo(0);
        EXPECT_GT(played.prestige, 0);
    }
    EXPECT_FALSE(host.ids.empty());
    EXPECT_GT(host.scores, 0);

    // Without this the second run could be answered from documents still in memory, and the test
    // would not show that they were stored.
    forgetCachedDocuments();
    auto control = startController();
    const BaccaratUser reloaded = control->readUserInfo(0);
    EXPECT_EQ(reloaded.guserID, played.guserID);
    EXPECT_EQ(reloaded.userName, played.userName);
    EXPECT_EQ(reloaded.totalScore, played.totalScore);
    EXPECT_EQ(reloaded.level, played.level);
    EXPECT_EQ(reloaded.prestige, played.prestige);
    for (int level = 0; level < kBaccaratStarLevels; ++level) {
        EXPECT_EQ(reloaded.userStar[level], played.userStar[level]) << "level " << level;
    }
    GameCenter center(*control);
    for (const std::string& id : host.ids) EXPECT_TRUE(center.readAchievement(id.c_str())) << id;
    EXPECT_FALSE(center.readAchievement("grp.baccarat.Achievement.Unknown"));
}

}  // namespace
