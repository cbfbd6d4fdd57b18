// The table's briefcase opens statistics and history while betting: the
// rounds just played, newest first, each with its signed net.
#include <gtest/gtest.h>

#include "RoundTimes.h"
#include "StatsHistoryCheck.h"
#include "TableRun.h"
#include "control/BaccaratControl.h"
#include "control/MoneyFormat.h"
#include "stage/application/Director.h"
#include "widgets/statsHistory.h"

using namespace gametest;

namespace {

TEST(StatsHistory, TheTablesBriefcaseShowsTheRoundsJustPlayedWithTheirNets) {
    TableRun run(1136, 640, "zh", 100000);
    RoundTimes times(run);
    run.open();
    for (int round = 0; round < 3; ++round) ASSERT_TRUE(playRound(run, times));
    run.press("btnTools.png");
    run.wait(0.5f);
    statsHistory* popUp = shownStatsHistory();
    ASSERT_NE(popUp, nullptr);
    expectRoundsOfTheMatch(popUp);
    EXPECT_EQ(BaccaratControl::shared().currentMatch().rounds.size(), 3u);
}

}  // namespace
