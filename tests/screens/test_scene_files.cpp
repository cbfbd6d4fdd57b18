// Every scene file of the menus, pop-ups and dialogs loads with the game's
// classes in both languages on the three kinds of screen, and every member
// and selector its class needs is in the file and bound, with nothing the
// file names left unbound.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "GameStage.h"
#include "frame/CCBCustomClass.h"
#include "frame/CCBMyReader.h"
#include "screens/CCMyProgressBar.h"
#include "screens/CCmainInterface.h"
#include "screens/quitChoose.h"
#include "table/CCinfoShow.h"

namespace {

struct SceneFile {
    const char* name;
    bool (*isRootClass)(stage::Node*);
    std::set<std::string> needed;  // members and selectors of the root class
};

const SceneFile kSceneFiles[] = {
    {"mainInterface.ccbi", [](stage::Node* n) { return dynamic_cast<CCmainInterface*>(n) != nullptr; },
     {"menu", "mainInfo", "login", "startGameClick:", "chooseMatchClick:", "leadboardClick:", "achievementClick:",
      "setupClick:", "honorClick:", "toolsClick:", "loginClick:"}},
    {"progressBar.ccbi", [](stage::Node* n) { return dynamic_cast<CCMyProgressBar*>(n) != nullptr; }, {"progressSolid"}},
    {"showInfo.ccbi", [](stage::Node* n) { return dynamic_cast<CCinfoShow*>(n) != nullptr; }, {"info"}},
    {"showInfoGreat.ccbi", [](stage::Node* n) { return dynamic_cast<CCinfoShow*>(n) != nullptr; }, {"info"}},
    {"quitChoose.ccbi", [](stage::Node* n) { return dynamic_cast<quitChoose*>(n) != nullptr; }, {"info_zh", "info_en", "okClick:", "cancelClick:"}},
    {"infoMessage.ccbi", [](stage::Node* n) { return dynamic_cast<infoMessage*>(n) != nullptr; }, {"info_zh", "info_en", "okClick:", "cancelClick:"}},
};

struct Screen {
    int width, height;
};
const Screen kScreens[] = {{800, 480}, {1280, 720}, {480, 320}};

using Case = std::tuple<int, const char*, int>;  // scene file, language, screen

class SceneFiles : public ::testing::TestWithParam<Case> {};

TEST_P(SceneFiles, LoadAndBindEverything) {
    const SceneFile& file = kSceneFiles[std::get<0>(GetParam())];
    const Screen screen = kScreens[std::get<2>(GetParam())];
    gametest::GameStage game(screen.width, screen.height, std::get<1>(GetParam()));
    stage::RefPtr<stage::Node> root = CCBMyReader::nodeFromAutoFile(file.name);
    ASSERT_NE(root, nullptr) << file.name;
    auto* custom = dynamic_cast<CCBCustomClass*>(root.get());
    ASSERT_NE(custom, nullptr);
    EXPECT_TRUE(file.isRootClass(custom)) << file.name;
    for (const std::string& name : file.needed) {
        EXPECT_TRUE(custom->getBoundNames().count(name)) << file.name << " lacks " << name;
    }
    ASSERT_NE(custom->getOwnerReader(), nullptr);
    for (const stage::UnboundName& unbound : custom->getOwnerReader()->getUnboundNames()) {
        ADD_FAILURE() << unbound.fileName << " names " << unbound.name << ", which no class binds";
    }
}

INSTANTIATE_TEST_SUITE_P(AllFiles, SceneFiles,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kSceneFiles))),
                                            ::testing::Values("zh", "en"), ::testing::Range(0, 3)));

}  // namespace
