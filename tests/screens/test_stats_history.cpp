// The statistics and history pop-up, opened by the menu's briefcase: this
// match's rounds newest first with their signed nets, the money of the
// matches kept as a line, closing by a tap outside its panel but not by one
// inside.
#include <gtest/gtest.h>

#include "MenuRun.h"
#include "PlayerRecord.h"
#include "PopUpRun.h"
#include "StatsHistoryCheck.h"
#include "control/BaccaratControl.h"
#include "control/MoneyFormat.h"
#include "stage/application/Director.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/LineChart.h"
#include "widgets/statsHistory.h"

using namespace gametest;

namespace {

TEST(StatsHistory, TheMenusBriefcaseShowsTheRoundsPlayedAndATapOutsideCloses) {
    MenuRun run(800, 480, "en", [] { usePlayer("historian", 1000000); });
    ASSERT_TRUE(BaccaratControl::shared().beginNewMatch(1));
    playRounds(6);
    run.press("btnTools.png");
    run.game().frames(20);
    statsHistory* popUp = shownStatsHistory();
    ASSERT_NE(popUp, nullptr);
    expectRoundsOfTheMatch(popUp);

    // A tap on the panel leaves it open; one on the dimmed menu closes it.
    const stage::Size window = stage::Director::shared().getWinSize();
    run.game().driver().tap({window.width / 2, window.height / 2});
    run.game().frames(5);
    EXPECT_EQ(shownStatsHistory(), popUp);
    run.game().driver().tap({3, 3});
    run.game().frames(5);
    EXPECT_EQ(shownStatsHistory(), nullptr);
}

// With more than one match kept, the money at the end of each is drawn as a
// line, oldest to newest.
TEST(StatsHistory, TheMoneyOfTheMatchesKeptIsALine) {
    MenuRun run(800, 480, "en", [] { usePlayer("historian", 1000000); });
    for (int match = 0; match < 3; ++match) {
        ASSERT_TRUE(BaccaratControl::shared().beginNewMatch(1));
        playRounds(2);
    }
    const matchHistory::PlayerHistory history = BaccaratControl::shared().readHistory();
    ASSERT_GE(history.matches.size(), 2u);
    std::vector<double> expected;
    for (const matchHistory::Match& match : history.matches)
        expected.push_back(static_cast<double>(match.moneyAfter));
    run.press("btnTools.png");
    run.game().frames(20);
    statsHistory* popUp = shownStatsHistory();
    ASSERT_NE(popUp, nullptr);
    const std::vector<stage::LineChart*> charts = findAll<stage::LineChart>(popUp);
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_EQ(charts[0]->getValues(), expected);
}

}  // namespace
