// The round recorder: round numbers, score sums and the operation log.
#include <gtest/gtest.h>

#include "cards/TPokerRecorder.h"

TEST(Recorder, RoundIndexStartsAtZeroAndScoresNeedARound) {
    TPokerRecorder recorder;
    EXPECT_EQ(recorder.roundIndex, 0);
    // Starting from -1 shows that the later 0 is really written by the call.
    int score = -1;
    EXPECT_FALSE(recorder.getUserScores(0, &score, nullptr));
    recorder.newRound();
    EXPECT_EQ(recorder.roundIndex, 1);
    EXPECT_TRUE(recorder.getUserScores(0, &score, nullptr));
    EXPECT_EQ(score, 0);
}

TEST(Recorder, ScoreSumCountsRoundsOneToNowOnly) {
    TPokerRecorder recorder;
    // Slot 0 comes before the first round, so its 1000 must stay out of the sum: 10 + 20 + 30 =
    // 60.
    recorder.rounds[0].score[1] = 1000;
    for (int round = 1; round <= 3; ++round) {
        recorder.newRound();
        recorder.setUserScores(1, round * 10);
    }
    int score = 0, sum = 0;
    ASSERT_TRUE(recorder.getUserScores(1, &score, &sum));
    EXPECT_EQ(score, 30);
    EXPECT_EQ(sum, 60);
    recorder.setWinner(2);
    EXPECT_EQ(recorder.rounds[3].winner, 2);
}

// Setting a score overwrites the one of the current round: 40 + 7 = 47, where adding up would give
// 52. Either output pointer may be null.
TEST(Recorder, ScoreSetAgainInARoundReplacesIt) {
    TPokerRecorder recorder;
    recorder.newRound();
    recorder.setUserScores(0, 40);
    recorder.newRound();
    recorder.setUserScores(0, 5);
    recorder.setUserScores(0, 7);
    int sum = 0;
    ASSERT_TRUE(recorder.getUserScores(0, nullptr, &sum));
    EXPECT_EQ(sum, 47);
}

TEST(Recorder, LogStoresCardsBackToBackByIndex) {
    TPokerRecorder recorder;
    TPokerCard ace = pokerCard(pokerSuit0, 1, 14, 1);
    TPokerCard king = pokerCard(pokerSuit3, 13, 13, 1);

    TPokerOperation start{operStart, {0, 0, 0, pokerEmptyCard(), nullptr}, 0};
    TPokerOperation first{operDeal, {0, 0, 1, ace, &ace}, 0};
    TPokerOperation second{operDeal, {0, 0, 1, king, &king}, 1};
    recorder.logOperation(first);
    recorder.logOperation(second);
    // The start carries no card and is logged last, after two cards are stored. It adds nothing to
    // the store, so its index equals the count of 2 and logCards gives null.
    recorder.logOperation(start);
    ASSERT_EQ(recorder.logNum, 3);
    EXPECT_EQ(recorder.logCardIndex(0), 0);
    EXPECT_EQ(recorder.logCardIndex(1), 1);
    EXPECT_EQ(recorder.logCardIndex(2), 2) << "no card: the index is the current store count";
    EXPECT_EQ(recorder.storeNum, 2);
    EXPECT_EQ(recorder.logCards(1)->value, 13);
    EXPECT_EQ(recorder.logCards(2), nullptr);
    EXPECT_EQ(recorder.logKeyCard(0).value, 1);

    // Entries refer to their cards by index, not by pointer, so the copy finds them in its own
    // store.
    TPokerRecord copy = recorder;
    EXPECT_EQ(copy.logCards(0)->value, 1) << "a copied record keeps its cards";

    // A new round empties both the log and the card store, so what is needed from the old round
    // has to be copied first.
    recorder.newRound();
    EXPECT_EQ(recorder.logNum, 0);
    EXPECT_EQ(recorder.storeNum, 0);
}
