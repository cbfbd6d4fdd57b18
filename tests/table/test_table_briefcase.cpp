// The table's briefcase opens statistics and history while betting: the
// rounds just played, newest first, each with its signed net.
#include <gtest/gtest.h>

#include "RoundTimes.h"
#include "TableRun.h"
#include "control/BaccaratControl.h"
#include "control/MoneyFormat.h"
#include "stage/application/Director.h"
#include "widgets/statsHistory.h"

using namespace gametest;

namespace {

statsHistory* shownPopUp() {
    std::vector<statsHistory*> shown =
        findAll<statsHistory>(stage::Director::shared().getRunningScene());
    return shown.size() == 1 ? shown[0] : nullptr;
}

// Every round of the match has its row, newer rows above older ones, each
// ending with the round's signed net.
void expectRoundsOfTheMatch(statsHistory* popUp) {
    const matchHistory::Match& match = BaccaratControl::shared().currentMatch();
    ASSERT_FALSE(match.rounds.empty());
    float above = 1e9f;
    for (int number = static_cast<int>(match.rounds.size()); number >= 1; --number) {
        stage::Sprite* row = popUp->roundRow(number);
        ASSERT_NE(row, nullptr) << number;
        EXPECT_LT(row->getPositionY(), above) << number;
        above = row->getPositionY();
        const std::vector<std::string> texts = popUp->rowTexts(number);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), std::to_string(number));
        EXPECT_EQ(texts.back(), moneyFormat::signedChange(match.rounds[number - 1].net, false));
    }
    EXPECT_EQ(popUp->roundRow(static_cast<int>(match.rounds.size()) + 1), nullptr);
}

TEST(StatsHistory, TheTablesBriefcaseShowsTheRoundsJustPlayedWithTheirNets) {
    TableRun run(1136, 640, "zh", 100000);
    RoundTimes times(run);
    run.open();
    for (int round = 0; round < 3; ++round) ASSERT_TRUE(playRound(run, times));
    run.press("btnTools.png");
    run.wait(0.5f);
    statsHistory* popUp = shownPopUp();
    ASSERT_NE(popUp, nullptr);
    expectRoundsOfTheMatch(popUp);
    EXPECT_EQ(BaccaratControl::shared().currentMatch().rounds.size(), 3u);
}

}  // namespace
