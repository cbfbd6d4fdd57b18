// The table's scene files load with the game's classes in both languages on
// the three kinds of screen, with every member, selector and call-back their
// classes need bound and nothing they name left unbound.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "GameStage.h"
#include "SceneFileCheck.h"

namespace {

// A scene file and the names that must be bound when it loads. Members, menu selectors (ending in
// a colon) and call-backs share one set, spelled exactly as in the scene file.
struct SceneFile {
    const char* name;
    std::set<std::string> needed;
};

// Builds the names needed by the table: a fixed list, then those that repeat for each seat. A new
// bound member or selector of the table belongs in the fixed list, unless it exists once per seat.
std::set<std::string> desktopNames() {
    std::set<std::string> names = {"countPanel",
                                   "levelTitle",
                                   "jeton1",
                                   "jeton2",
                                   "jeton3",
                                   "myScorePanel",
                                   "bankerPos",
                                   "dealPoker",
                                   "playerBack",
                                   "bankerBack",
                                   "tieBack",
                                   "playerPairBack",
                                   "bankerPairBack",
                                   "roundNum",
                                   "matchNumTitle_localize",
                                   "leftCards",
                                   "playerPoint",
                                   "bankerPoint",
                                   "highestPay",
                                   "bankerScore",
                                   "playerScore",
                                   "playerSelfBet",
                                   "bankerSelfBet",
                                   "tieSelfBet",
                                   "playerPairSelfBet",
                                   "bankerPairSelfBet",
                                   "playerBet",
                                   "bankerBet",
                                   "tieBet",
                                   "playerPairBet",
                                   "bankerPairBet",
                                   "rank",
                                   "slot1",
                                   "slot2",
                                   "achieveButton",
                                   "rankPlate",
                                   "daysPlate",
                                   "feltRoads",
                                   "feltBeadView",
                                   "feltBigRoadView",
                                   "homeClick:",
                                   "scoresClick:",
                                   "setupClick:",
                                   "toolsClick:",
                                   "helpClick:",
                                   "resultClick:",
                                   "playClick:",
                                   "cleanClick:",
                                   "sameClick:",
                                   "honorClick:",
                                   "newMatchCallback"};
    // Five seats with three names each add 15 names, for example player0Name, player0Score and
    // player0UpdateScore for seat 0.
    for (int seat = 0; seat < 5; ++seat) {
        for (const char* format : {"player%dName", "player%dScore", "player%dUpdateScore"}) {
            // The longest name, such as player4UpdateScore, has 18 characters and its closing
            // zero, so 32 is ample. A longer format would be cut short by snprintf and then looked
            // for under the wrong name.
            char name[32];
            std::snprintf(name, sizeof name, format, seat);
            names.insert(name);
        }
        // Seat 0 has no such name, so only playerPos1 to playerPos4 are required.
        if (seat > 0) names.insert("playerPos" + std::to_string(seat));
    }
    return names;
}

// The test cases refer to these entries by index, so a failing case is traced back by its position
// here: 0 is the table itself, 6 the statistics. A new entry is tested without further changes,
// since the range of cases follows the array's size.
const SceneFile kSceneFiles[] = {
    {"desktop.ccbi", desktopNames()},
    {"dealCards.ccbi", {"player1", "player2", "player3", "banker1", "banker2", "banker3", "shoe"}},
    {"scorePanel.ccbi", {"playerWin", "bankerWin", "tieNum", "listView", "closeClick:"}},
    {"beadRoad.ccbi", {"exampleChips", "lineNum"}},
    {"rankLadder.ccbi",
     {"ladderView", "ladderRow", "ladderRowBadge", "ladderRowName", "ladderRowScore", "playerRank",
      "progress", "closeClick:"}},
    {"daysInfo.ccbi", {"daySlot1", "daySlot2", "daysText", "closeClick:"}},
    {"statsHistory.ccbi", {"statsView", "statsLine", "statsRow", "statsPanel", "closeClick:"}},
};

using Case = std::tuple<int, const char*, int>;  // scene file, language, screen

// Needs no set-up of its own: the stage depends on the case's screen and language, so the test
// body builds it.
class TableSceneFiles : public ::testing::TestWithParam<Case> {};

TEST_P(TableSceneFiles, LoadAndBindEverything) {
    const SceneFile& file = kSceneFiles[std::get<0>(GetParam())];
    const gametest::ScreenSize screen = gametest::kDeviceScreens[std::get<2>(GetParam())];
    // The stage comes first, so that the file is loaded for this language and screen, and it is
    // torn down at the end of each case.
    gametest::GameStage game(screen.width, screen.height, std::get<1>(GetParam()));
    gametest::expectSceneFileBinds(file.name, file.needed);
}

// Every file is combined with both languages and three screens: 7 x 2 x 3 = 42 cases. The last
// range indexes kDeviceScreens, which must hold at least three entries; a fourth would be tested
// only after raising the 3.
INSTANTIATE_TEST_SUITE_P(
    AllFiles, TableSceneFiles,
    ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kSceneFiles))),
                       ::testing::Values("zh", "en"), ::testing::Range(0, 3)));

}  // namespace
