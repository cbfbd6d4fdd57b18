// The history of matches kept with the records: many seeded matches through
// the controller, whose round nets add up to the money they moved; a game
// killed in mid-match; the size cap; rewards beside the matches; histories of
// the wrong shape replaced alone.
#include <gtest/gtest.h>
#include <json/reader.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ControlFixture.h"
#include "baccarat/TBaccaratAI.h"
#include "cards/PublicRandom.h"
#include "control/GameClock.h"
#include "control/MatchHistory.h"
#include "stage/base/Log.h"
#include "storage/GameData.h"
#include "storage/fileOperation.h"

namespace {

using HistoryTest = ControlFixture;
using matchHistory::Match;

// Seat 0 stakes kind-0 chips on a random area (never both main sides), the
// computer seats plan theirs, and the round is executed.
void playRound(BaccaratControl& control) {
    // Last round's chips go before the computer seats plan, and their plans are laid as chips in
    // the loop below before seat 0 bets and the round runs.
    control.clearBet(false);
    control.computerBet();
    // Seat 0 is the player, so the computer seats run from 1 up to and including getPlayerNum();
    // stopping one short would leave the last seat's plan unlaid.
    for (int seat = 1; seat <= control.getPlayerNum(); ++seat) {
        TBaccaratAI* ai = control.readUserInfo(seat).ai;
        for (int i = 0; i < ai->getBetNum(); ++i) {
            control.betJetton(seat, ai->getBet(i).area, ai->getBet(i).chip);
        }
    }
    // With five areas the draw runs from 0 to 5, and one to three chips follow from the next draw.
    const int area = myPublicRandom(kBaccaratAreaNum + 1);  // 5: no bet this round
    const int chips = 1 + myPublicRandom(3);
    for (int i = 0; i < chips && area < kBaccaratAreaNum; ++i) {
        // Checked before each chip: the stake so far plus one more kind-0 chip must fit in the
        // player's total. With money for two chips and a draw of three, the third is not laid.
        if (control.getBetScore(0, -1) + control.getBetJettonScore(0) <=
            control.getUserTotalScore(0))
            control.betJetton(area, 0);
    }
    control.executeRound();
    // The clock stands still unless moved, so these 30 seconds between rounds let a match's start
    // and end times differ.
    GameClock::advance(30);
}

// Every round of `match` as the table dealt it: a hand of two or three
// cards, its points, and the stakes the net was paid on.
void expectRoundsWellFormed(const Match& match) {
    for (const matchHistory::Round& round : match.rounds) {
        EXPECT_GE(round.playerCards.size(), 2u);
        EXPECT_LE(round.playerCards.size(), 3u);
        EXPECT_GE(round.bankerCards.size(), 2u);
        // The bounds on the net need the stakes of all areas together, since one round may cover
        // several.
        int staked = 0;
        for (long long stake : round.stake) staked += static_cast<int>(stake);
        // At worst the whole stake is lost. At best it all lies on a pair, which pays 11 to 1: 10
        // staked there wins 110. With no bet both bounds are 0, so the net must be 0 too.
        EXPECT_GE(round.net, -staked);
        EXPECT_LE(round.net, 11 * staked);
        // The winner is worked out again from the points rather than taken from the record, so a
        // round whose winner and points disagree fails: 6 against 6 must be stored as a tie.
        const int expectedWinner = round.playerPoint > round.bankerPoint   ? BaccaratPlayer
                                   : round.playerPoint < round.bankerPoint ? BaccaratBanker
                                                                           : BaccaratTie;
        EXPECT_EQ(round.winner, expectedWinner);
    }
}

TEST_F(HistoryTest, RoundNetsAddUpToTheMoneyEveryMatchMoved) {
    // Fixed seeds make each run repeatable, and the trace names the seed of a failure.
    for (long seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The cached document and the file must both go. If either stayed, the matches of the seed
        // before would be loaded and the count of played + 1 would be wrong.
        forgetCachedDocuments();
        std::filesystem::remove(writableDir + gamedata::kCustomFile);
        auto control = startController();
        // Seeding after the start keeps random numbers drawn during start-up from shifting the
        // rounds.
        myPublicRandomize(seed);
        int played = 0;
        // The loop also ends when a match is refused, for instance for lack of money; the check on
        // `played` after it turns that into a failure.
        for (; played < 3 && control->beginNewMatch(); ++played) {
            // Taken after the match has begun and before its first round, as this is the balance
            // the stored moneyBefore has to equal.
            const long long before = control->getUserTotalScore(0);
            int rounds = 0;
            while (!control->isMatchEnd()) {
                playRound(*control);
                ++rounds;
            }
            // New matches are added at the end of the list, so the one just played is the last.
            const std::vector<Match> matches = control->readHistory().matches;
            ASSERT_EQ(static_cast<int>(matches.size()), played + 1);
            const Match& match = matches.back();
            EXPECT_EQ(static_cast<int>(match.rounds.size()), rounds);
            EXPECT_EQ(match.level, control->getBaccaratDesktop()->currentLevel());
            EXPECT_EQ(match.moneyBefore, before);
            EXPECT_EQ(match.moneyAfter, control->getUserTotalScore(0));
            // Two separate accounts must agree: the sum of the round nets and the change in the
            // balance. From 5000 to 5300 the nets have to add up to 300; the next line compares
            // the same sum with the controller's own match score.
            EXPECT_EQ(matchHistory::roundNets(match), match.moneyAfter - match.moneyBefore);
            EXPECT_EQ(matchHistory::roundNets(match), control->getUserMatchScore(0));
            EXPECT_EQ(match.stars, control->getStar());
            EXPECT_TRUE(match.ended);
            EXPECT_LE(match.startTime, match.endTime);
            expectRoundsWellFormed(match);
        }
        // Guards against a seed that passes because too few matches were played.
        EXPECT_EQ(played, 3);
    }
}

TEST_F(HistoryTest, AGameKilledInMidMatchKeepsTheRoundsSavedSoFar) {
    // Declared outside the block so that it outlives the first controller and can be compared with
    // what the second one reads.
    matchHistory::Match inPlay;
    {
        auto control = startController();
        ASSERT_TRUE(control->beginNewMatch(1));
        for (int round = 0; round < 4; ++round) playRound(*control);
        // Taken after the fourth round and kept as a copy, because the controller holding the
        // original is destroyed at the end of the block.
        inPlay = control->currentMatch();
    }  // killed: nothing more is saved
    // Without this the second controller could read the document still in memory, and the test
    // would not show that the rounds had reached the disk.
    forgetCachedDocuments();
    auto control = startController();
    const std::vector<Match> matches = control->readHistory().matches;
    ASSERT_EQ(matches.size(), 1u);
    const Match& kept = matches.back();
    ASSERT_EQ(kept.rounds.size(), 4u);
    // No later run closes the match: it keeps its four rounds but stays marked as not ended.
    EXPECT_FALSE(kept.ended);
    // The last round saved and the player's balance belong together; after a kill neither may be
    // ahead of the other.
    EXPECT_EQ(kept.moneyAfter, control->getUserTotalScore(0));
    EXPECT_EQ(matchHistory::roundNets(kept), kept.moneyAfter - kept.moneyBefore);
    // Comparing the JSON forms checks everything the history stores about a match at once, cards
    // and stakes included.
    EXPECT_EQ(matchHistory::toJson(kept), matchHistory::toJson(inPlay));

    // The new run's next match is a match of its own.
    ASSERT_TRUE(control->beginNewMatch(1));
    // One round is enough for the new match to be stored. The count goes from 1 to 2, where a
    // resumed match would have gained a fifth round and left it at 1.
    playRound(*control);
    EXPECT_EQ(control->readHistory().matches.size(), 2u);
}

TEST_F(HistoryTest, FiftyMatchesAreKeptTheOldestDropped) {
    auto control = startController();
    Json::Value matches(Json::arrayValue);
    for (int i = 0; i < matchHistory::kKeptMatches; ++i) {
        Match old;
        old.level = 1;
        // The start time serves as a label from 0 to kKeptMatches - 1, so that the check below can
        // tell which match was dropped.
        old.startTime = i;
        matches.append(matchHistory::toJson(old));
    }
    fileOperation::writeDocConfig("history", fixtureGuestID, Json::Value(Json::objectValue),
                                  gamedata::kCustomFile, gamedata::passphrase());
    Json::Value entry;
    entry["matches"] = matches;
    // The full list is planted while the controller is already running, so the next round has to
    // be added to the stored list and not to one remembered from the start.
    fileOperation::writeDocConfig("history", fixtureGuestID, entry, gamedata::kCustomFile,
                                  gamedata::passphrase());
    ASSERT_TRUE(control->beginNewMatch(1));
    playRound(*control);
    // The first round adds the new match and pushes out the oldest. This second one must update
    // that same entry: adding another would drop match 1 as well, and the front would then have
    // startTime 2.
    playRound(*control);
    const std::vector<Match> kept = control->readHistory().matches;
    ASSERT_EQ(static_cast<int>(kept.size()), matchHistory::kKeptMatches);
    EXPECT_EQ(kept.front().startTime, 1);  // match 0 went
    EXPECT_EQ(kept.back().rounds.size(), 2u);
    // The cap has to hold in the stored document too, not just in what readHistory returns.
    EXPECT_EQ(customDocument()["history"][fixtureGuestID]["matches"].size(),
              Json::ArrayIndex(matchHistory::kKeptMatches));
}

TEST_F(HistoryTest, RewardsAreEntriesOfTheirOwnAndCloseTheMatch) {
    auto control = startController();
    ASSERT_TRUE(control->beginNewMatch(1));
    playRound(*control);
    // Money that comes from outside the rounds would break the rule that a match's nets equal its
    // change in balance, so the match is closed here.
    control->addMoney(300);  // the daily share reward
    playRound(*control);     // after a reward the rounds are a new match's
    // Switches to another player with a debt of 40; what follows must go into that player's
    // history and not the guest's.
    loadPlayer(*control, "broke", -40, 0);
    // This first call only starts the countdown. The call after the wait pays the gift and returns
    // 0.
    control->giftTimeLeft();
    GameClock::advance(kFixtureGiftWait);
    EXPECT_EQ(control->giftTimeLeft(), 0);

    const matchHistory::PlayerHistory broke = control->readHistory();
    EXPECT_TRUE(broke.matches.empty());
    ASSERT_EQ(broke.rewards.size(), 1u);
    EXPECT_EQ(broke.rewards[0].kind, matchHistory::RewardKind::casinoGift);
    // The amount is the real change of the balance, from -40 up to kFixtureGiftEach, so it exceeds
    // the gift by 40.
    EXPECT_EQ(broke.rewards[0].amount, kFixtureGiftEach + 40);  // the debt forgiven as well
    EXPECT_EQ(broke.rewards[0].moneyAfter, kFixtureGiftEach);

    // Setting the guest's money and level anew leaves its history alone, because the history is
    // stored in a section of its own.
    loadPlayer(*control, fixtureGuestID, 0, 0);
    const matchHistory::PlayerHistory guest = control->readHistory();
    ASSERT_EQ(guest.rewards.size(), 1u);
    EXPECT_EQ(guest.rewards[0].kind, matchHistory::RewardKind::dailyShare);
    EXPECT_EQ(guest.rewards[0].amount, 300);
    // One round before the reward and one after it, each in its own match.
    ASSERT_EQ(guest.matches.size(), 2u);
    for (const Match& match : guest.matches) {
        EXPECT_EQ(match.rounds.size(), 1u);
        EXPECT_EQ(matchHistory::roundNets(match), match.moneyAfter - match.moneyBefore);
    }
}

TEST_F(HistoryTest, AGuestsHistoryMovesWithItsProgressToANewIdentity) {
    auto control = startController();
    ASSERT_TRUE(control->beginNewMatch(1));
    playRound(*control);
    // The guest is the current player and the identifier is new, so the guest's progress is handed
    // over, history included.
    control->readSavedUser("signed-in", "Ann");
    EXPECT_EQ(control->readHistory().matches.size(), 1u);
    // The history is moved and not copied; a copy left here would show the next guest somebody
    // else's matches.
    EXPECT_FALSE(customDocument()["history"].isMember(fixtureGuestID));
}

// A stored history that is not what the game writes: the game loads the
// record as stored, logs the shape it replaces, and keeps every other
// player's history and every other section.
TEST_F(HistoryTest, AWrongShapedHistoryIsReplacedAloneWithALogLine) {
    struct Case {
        const char* name;
        const char* section;  // history as stored, a JSON text
        // Zero also marks the cases in which the end of the loop expects a log line.
        size_t matchesRead;   // readable before the round
    };
    // In the last two cases the list itself is sound and a part inside it is not. Of the two
    // entries 3 and {"level": 2, "rounds": 5} the number is passed over and the object still reads
    // as a match, hence 1.
    const Case cases[] = {
        {"section no object", R"(7)", 0},
        {"player's entry no object", R"({"guest": "lost", "other": {"matches": [{}]}})", 0},
        {"matches no list", R"({"guest": {"matches": {"a": 1}, "note": "kept"}})", 0},
        {"a match no object", R"({"guest": {"matches": [3, {"level": 2, "rounds": 5}]}})", 1},
        {"a round no object", R"({"guest": {"matches": [{"rounds": [1, {"net": 4}]}]}})", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forgetCachedDocuments();
        std::filesystem::remove(writableDir + gamedata::kCustomFile);
        {
            auto first = startController();
            // The extra 1000 tells a loaded record from a new one, which would start with
            // fixtureGiftInit alone.
            first->addMoney(1000);
        }
        Json::Value stored;
        ASSERT_TRUE(Json::Reader().parse(c.section, stored));
        fileOperation::writeDocConfig("history", "", stored, gamedata::kCustomFile,
                                      gamedata::passphrase());
        // A section the game does not know; replacing the history must leave it as it is.
        fileOperation::writeDocConfig("extra", "note", "kept", gamedata::kCustomFile,
                                      gamedata::passphrase());
        forgetCachedDocuments();

        std::vector<std::string> lines;
        // Each line is copied into a string, because a string_view does not own its text. The sink
        // refers to `lines`, so it is taken off again before `lines` goes out of scope.
        stage::setLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
        auto control = startController();
        EXPECT_EQ(control->getUserTotalScore(0), fixtureGiftInit + 1000);
        // Read before the round, while the stored shape is still the wrong one: reading must cope
        // with it without a save having put it right.
        const matchHistory::PlayerHistory read = control->readHistory();
        EXPECT_EQ(read.matches.size(), c.matchesRead);
        ASSERT_TRUE(control->beginNewMatch(1));
        playRound(*control);
        stage::setLogSink(nullptr);

        const matchHistory::PlayerHistory after = control->readHistory();
        // What could be read stays in the list and the new match is added to it: 0 becomes 1, and
        // 1 becomes 2.
        EXPECT_EQ(after.matches.size(), c.matchesRead + 1);
        EXPECT_EQ(after.matches.back().rounds.size(), 1u);
        const Json::Value document = customDocument();
        EXPECT_EQ(document["extra"]["note"], Json::Value("kept"));
        EXPECT_EQ(document["userInfo"][fixtureGuestID]["totalScore"].asInt64(),
                  control->getUserTotalScore(0));
        // In these cases the section, the entry or the list is replaced, and the first line logged
        // must name the history.
        if (c.matchesRead == 0) {
            ASSERT_FALSE(lines.empty());
            EXPECT_NE(lines.front().find("history"), std::string::npos) << lines.front();
        }
        // isObject comes first because isMember may be asked of objects only, and in the first
        // case the section is the number 7.
        if (stored.isObject() && stored.isMember("other")) {
            EXPECT_EQ(document["history"]["other"], stored["other"]);
        }
        // Where just the list has the wrong type, the list alone is replaced and the other members
        // of the player's entry remain.
        if (stored.isObject() && stored["guest"].isObject() && stored["guest"].isMember("note")) {
            EXPECT_EQ(document["history"]["guest"]["note"], Json::Value("kept"));
        }
    }
}

}  // namespace
