// What the menu's and the table's tests of the statistics pop-up both check:
// the pop-up shown, and the rows of the match in play in it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameStage.h"
#include "control/BaccaratControl.h"
#include "control/MoneyFormat.h"
#include "stage/application/Director.h"
#include "widgets/statsHistory.h"

namespace gametest {

// The one statistics pop-up in the running scene, or null.
inline statsHistory* shownStatsHistory() {
    std::vector<statsHistory*> shown =
        findAll<statsHistory>(stage::Director::shared().getRunningScene());
    return shown.size() == 1 ? shown[0] : nullptr;
}

// Every round of the match has its row, newer rows above older ones, each
// ending with the round's signed net.
inline void expectRoundsOfTheMatch(statsHistory* popUp) {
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

}  // namespace gametest
