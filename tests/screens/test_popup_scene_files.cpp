// The scene files of the settings, help, score table and achievements pop-ups
// load with the game's classes in both languages on the three kinds of
// screen; every member and selector their classes need is bound, and the
// only names left unbound are labels that the label rules translate.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "PopUpRun.h"
#include "SceneFileCheck.h"
#include "screens/AchieveList.h"
#include "screens/gameSetup.h"
#include "screens/helpMain.h"
#include "screens/helpPages.h"
#include "screens/listScoreTable.h"
#include "screens/scoresTable.h"
#include "screens/showAchievement.h"

namespace {

struct PopUpFile {
    const char* name;
    bool (*isRootClass)(stage::Node*);
    std::set<std::string> needed;  // members and selectors of the root class
};

template <typename T>
bool is(stage::Node* node) {
    return dynamic_cast<T*>(node) != nullptr;
}

const PopUpFile kFiles[] = {
    {"gameSetup.ccbi",
     is<gameSetup>,
     {"musicBack", "musicSolid", "musicBar", "soundBack", "soundSolid", "soundBar", "voiceCheck",
      "voiceUncheck", "fastCheck", "fastUncheck", "gameSetupInterace", "closeClick:"}},
    {"helpMain.ccbi",
     is<helpMain>,
     {"content", "helpRulesClick:", "helpIntroClick:", "helpOperClick:", "close:"}},
    {"helpIntro.ccbi", is<helpIntro>, {}},
    {"helpRules.ccbi", is<helpRules>, {}},
    {"helpOper.ccbi", is<helpOper>, {}},
    {"scoresTable.ccbi", is<scoresTable>, {"content", "closeClick:"}},
    {"listScoreTable.ccbi",
     is<listScoreTable>,
     {"tableRow", "tableRowHighlight", "roundNo", "user0", "user1", "user2", "user3", "user4"}},
    {"showAchievement.ccbi", is<showAchievement>, {"info", "rate", "content", "okClick:"}},
    {"AchieveList.ccbi", is<AchieveList>, {"pos1", "pos2", "pos3", "particle"}},
};

using Case = std::tuple<int, const char*, int>;  // file, language, screen

class PopUpFiles : public ::testing::TestWithParam<Case> {};

TEST_P(PopUpFiles, LoadAndBindEverything) {
    const PopUpFile& file = kFiles[std::get<0>(GetParam())];
    const gametest::ScreenSize screen = gametest::kDeviceScreens[std::get<2>(GetParam())];
    gametest::PopUpRun run(screen.width, screen.height, std::get<1>(GetParam()));
    stage::RefPtr<CCBCustomClass> root = gametest::expectSceneFileBinds(file.name, file.needed);
    if (root) {
        EXPECT_TRUE(file.isRootClass(root.get())) << file.name;
    }
}

INSTANTIATE_TEST_SUITE_P(AllFiles, PopUpFiles,
                         ::testing::Combine(::testing::Range(0,
                                                             static_cast<int>(std::size(kFiles))),
                                            ::testing::Values("zh", "en"), ::testing::Range(0, 3)));

}  // namespace
