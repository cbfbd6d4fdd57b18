// Every scene file of the menus, pop-ups and dialogs loads with the game's
// classes in both languages on the three kinds of screen, and every member
// and selector its class needs is in the file and bound, with nothing the
// file names left unbound.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "GameStage.h"
#include "SceneFileCheck.h"
#include "screens/CCMyProgressBar.h"
#include "screens/CCmainInterface.h"
#include "widgets/CCinfoShow.h"
#include "widgets/quitChoose.h"

namespace {

struct SceneFile {
    const char* name;
    bool (*isRootClass)(stage::Node*);
    std::set<std::string> needed;  // members and selectors of the root class
};

const SceneFile kSceneFiles[] = {
    {"mainInterface.ccbi",
     [](stage::Node* n) { return dynamic_cast<CCmainInterface*>(n) != nullptr; },
     {"menu", "mainInfo", "login",
      "startGameClick:", "chooseMatchClick:", "leadboardClick:", "achievementClick:", "setupClick:",
      "honorClick:", "toolsClick:", "loginClick:", "shareClick:"}},
    {"progressBar.ccbi",
     [](stage::Node* n) { return dynamic_cast<CCMyProgressBar*>(n) != nullptr; },
     {"progressSolid"}},
    {"showInfo.ccbi",
     [](stage::Node* n) { return dynamic_cast<CCinfoShow*>(n) != nullptr; },
     {"info"}},
    {"showInfoGreat.ccbi",
     [](stage::Node* n) { return dynamic_cast<CCinfoShow*>(n) != nullptr; },
     {"info"}},
    {"quitChoose.ccbi",
     [](stage::Node* n) { return dynamic_cast<quitChoose*>(n) != nullptr; },
     {"info_zh", "info_en", "okClick:", "cancelClick:"}},
    {"infoMessage.ccbi",
     [](stage::Node* n) { return dynamic_cast<infoMessage*>(n) != nullptr; },
     {"info_zh", "info_en", "okClick:", "cancelClick:"}},
};

using Case = std::tuple<int, const char*, int>;  // scene file, language, screen

class SceneFiles : public ::testing::TestWithParam<Case> {};

TEST_P(SceneFiles, LoadAndBindEverything) {
    const SceneFile& file = kSceneFiles[std::get<0>(GetParam())];
    const gametest::ScreenSize screen = gametest::kDeviceScreens[std::get<2>(GetParam())];
    gametest::GameStage game(screen.width, screen.height, std::get<1>(GetParam()));
    stage::RefPtr<CCBCustomClass> root = gametest::expectSceneFileBinds(file.name, file.needed);
    if (root) {
        EXPECT_TRUE(file.isRootClass(root.get())) << file.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllFiles, SceneFiles,
    ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kSceneFiles))),
                       ::testing::Values("zh", "en"), ::testing::Range(0, 3)));

}  // namespace
