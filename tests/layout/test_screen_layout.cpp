// Every screen of the game, walked headless in both languages on the three
// screen shapes, read as a player reads it: each visible label lies on the
// screen, is not cut by a scroll view or by its own box, prints over no other
// label, and has figures at least 8 device pixels tall.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "LabelLayout.h"
#include "MarkLayout.h"
#include "ScreenWalk.h"
#include "TapLayout.h"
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

// Every button a finger can reach on the screen, and on the table its chips,
// bet areas, roads strip and badge plates, takes taps over at least 40
// device pixels each way.
TEST_P(ScreenLayout, ControlsAreLargeEnoughToTap) {
    const auto& [screen, size, language] = GetParam();
    ScreenOnStage on(size, language);
    stage::Node* root = screen.show(on);
    ASSERT_NE(root, nullptr) << screen.name << " did not open";
    std::vector<std::string> faults = smallButtonFaults(root);
    if (CCdesktop* desk = on.isTable() ? on.tableRun().desk() : nullptr) {
        std::vector<TapPlace> places;
        for (const char* name :
             {"jeton1", "jeton2", "jeton3", "playerBack", "bankerBack", "tieBack", "playerPairBack",
              "bankerPairBack", "feltRoads", "rankPlate", "daysPlate"})
            places.push_back({name, desk->bound<stage::Node>(name)});
        const std::vector<std::string> more = smallPlaceFaults(places);
        faults.insert(faults.end(), more.begin(), more.end());
    }
    std::string report;
    for (const std::string& fault : faults) report += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << screen.name << " in " << language << " at " << size.width << "x"
                                << size.height << ":" << report;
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

// The full roads view late in a long shoe: every mark of the bead road, the
// Big Road and the derived roads shows at least 6 device pixels across, at
// every size (the strip on the felt is the glance; this view is for reading).
class RoadMarks : public ::testing::TestWithParam<std::tuple<ScreenSize, const char*>> {};

std::vector<stage::Sprite*> beadsOf(CClistChips* road) {
    std::vector<stage::Sprite*> beads;
    for (const auto& child : road->getChildren()) {
        auto* bead = dynamic_cast<stage::Sprite*>(child.get());
        if (bead && bead != road->bound<stage::Sprite>("exampleChips")) beads.push_back(bead);
    }
    return beads;
}

TEST_P(RoadMarks, AreAtLeastSixDevicePixelsAcross) {
    const auto& [size, language] = GetParam();
    ScreenOnStage on(size, language);
    ASSERT_NE(tableScreens()[1].show(on), nullptr);  // the long shoe
    CCscorePanel* panel = on.tableRun().desk()->bound<CCscorePanel>("myScorePanel");
    std::vector<std::string> faults =
        smallMarkFaults(beadsOf(panel->getBeadRoad()), "bead road", kLeastMarkPixels);
    const char* const roads[] = {"Big Road", "Big Eye Boy", "Small Road", "Cockroach Pig"};
    for (int road = 0; road < RoadsPage::kRoadCount; ++road) {
        const RoadStrip& strip = panel->getRoadsPage().getStrip(static_cast<RoadsPage::Road>(road));
        ASSERT_FALSE(strip.marks().empty()) << roads[road];
        const std::vector<std::string> small =
            smallMarkFaults(strip.marks(), roads[road], kLeastMarkPixels);
        faults.insert(faults.end(), small.begin(), small.end());
    }
    std::string report;
    for (const std::string& fault : faults) report += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << size.width << "x" << size.height << ":" << report;
}

INSTANTIATE_TEST_SUITE_P(Table, RoadMarks,
                         ::testing::Combine(::testing::ValuesIn(kSizes),
                                            ::testing::ValuesIn(kLanguages)));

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
