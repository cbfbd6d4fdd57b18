// Every screen of the game, walked headless in both languages on the three
// screen shapes, read as a player reads it: each visible label lies on the
// screen, is not cut by a scroll view or by its own box, prints over no other
// label, and has figures at least 8 device pixels tall.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "LabelLayout.h"
#include "ScreenWalk.h"
#include "stage/application/Director.h"

namespace gametest {

// Found by the test's printer when it names a failing case.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}
void PrintTo(const ScreenSize& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}

}  // namespace gametest

using namespace gametest;

namespace {

using Case = std::tuple<Screen, ScreenSize, const char*>;

class ScreenLayout : public ::testing::TestWithParam<Case> {
protected:
    void expectLabelsFit() {
        const auto& [screen, size, language] = GetParam();
        ScreenOnStage on(size, language);
        stage::Node* root = screen.show(on);
        ASSERT_NE(root, nullptr) << screen.name << " did not open";
        EXPECT_GE(shownLabels(root).size(), screen.fewestLabels);
        std::string report;
        for (const std::string& fault : layoutFaults(root, stage::Director::shared().getWinSize()))
            report += "\n  " + fault;
        EXPECT_TRUE(report.empty()) << screen.name << " in " << language << " at " << size.width
                                    << "x" << size.height << ":" << report;
    }
};

TEST_P(ScreenLayout, LabelsReadWell) {
    expectLabelsFit();
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    const auto& [screen, size, language] = info.param;
    return std::string(screen.name) + "_" + language + "_" + std::to_string(size.width) + "x" +
           std::to_string(size.height);
}

bool meet(const stage::Rect& a, const stage::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

// Every chip lying on the felt, landed, leaves the stake plates of every area clear.
class StakesUnderChips : public ::testing::TestWithParam<std::tuple<ScreenSize, const char*>> {};

TEST_P(StakesUnderChips, NoChipLiesOnAStakePlate) {
    const auto& [size, language] = GetParam();
    ScreenOnStage on(size, language);
    ASSERT_NE(tableScreens().front().show(on), nullptr);
    TableRun& run = on.tableRun();
    run.wait(3);  // every computer chip thrown and landed
    const char* const stakes[] = {"playerSelfBet",     "playerBet",     "bankerSelfBet",
                                  "bankerBet",         "tieSelfBet",    "tieBet",
                                  "playerPairSelfBet", "playerPairBet", "bankerPairSelfBet",
                                  "bankerPairBet"};
    int chips = 0;
    for (int seat = 0; seat < kBaccaratSeatNum; ++seat) {
        for (int area = 0; area < kBaccaratAreaNum; ++area) {
            for (const auto& chip : run.desk()->chips().chipsOf(seat, area)) {
                ++chips;
                // Chips and plates both lie on the table layer.
                const stage::Rect box = chip->getBoundingBox();
                for (const char* stake : stakes) {
                    stage::Node* plate = run.desk()->bound<stage::Label>(stake)->getParent();
                    EXPECT_FALSE(meet(box, plate->getBoundingBox()))
                        << "a chip of seat " << seat << " on area " << area
                        << " lies on the plate of " << stake;
                }
            }
        }
    }
    EXPECT_GT(chips, 6);
}

INSTANTIATE_TEST_SUITE_P(Table, StakesUnderChips,
                         ::testing::Combine(::testing::ValuesIn(kSizes),
                                            ::testing::ValuesIn(kLanguages)));

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout,
                         ::testing::Combine(::testing::ValuesIn(menuScreens()),
                                            ::testing::ValuesIn(kSizes),
                                            ::testing::ValuesIn(kLanguages)),
                         caseName);

INSTANTIATE_TEST_SUITE_P(Table, ScreenLayout,
                         ::testing::Combine(::testing::ValuesIn(tableScreens()),
                                            ::testing::ValuesIn(kSizes),
                                            ::testing::ValuesIn(kLanguages)),
                         caseName);

INSTANTIATE_TEST_SUITE_P(ScorePanel, ScreenLayout,
                         ::testing::Combine(::testing::ValuesIn(scorePanelScreens()),
                                            ::testing::ValuesIn(kSizes),
                                            ::testing::ValuesIn(kLanguages)),
                         caseName);

}  // namespace
