// The desktop host's pop-ups load with their classes in both languages on the
// three kinds of screen, every member and selector bound and nothing left
// over; the won results carry the two share buttons, the lost one none.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "GameStage.h"
#include "SceneFileCheck.h"
#include "screens/HostSceneLoaders.h"
#include "screens/MatchResultShow.h"
#include "screens/showLeaderboard.h"
#include "screens/signInDialog.h"
#include "stage/reader/LoaderLibrary.h"

namespace {

// The names in needed mix members with selectors; the selectors are those ending in a colon.
// isRootClass tells whether the loaded root has the expected C++ class.
struct SceneFile {
    const char* name;
    bool (*isRootClass)(stage::Node*);
    std::set<std::string> needed;
};

// A case picks its file by index. The range at the bottom takes its end from std::size, so a new
// entry here is tested without further changes.
const SceneFile kSceneFiles[] = {
    {"signInDialog.ccbi",
     [](stage::Node* n) { return dynamic_cast<signInDialog*>(n) != nullptr; },
     {"nameText", "playerMenu", "okClick:", "cancelClick:"}},
    {"showLeaderboard.ccbi",
     [](stage::Node* n) { return dynamic_cast<showLeaderboard*>(n) != nullptr; },
     {"rows", "emptyText", "closeClick:"}},
    {"achieveAction.ccbi",
     [](stage::Node* n) { return dynamic_cast<MatchResultShow*>(n) != nullptr; },
     {"continueClick:", "returnClick:", "shareWindowClick:", "shareSinaClick:"}},
    {"gameWin.ccbi",
     [](stage::Node* n) { return dynamic_cast<MatchResultShow*>(n) != nullptr; },
     {"continueClick:", "returnClick:", "shareWindowClick:", "shareSinaClick:"}},
};

using Case = std::tuple<int, const char*, int>;  // scene file, language, screen

// The instantiated suite is named AllFiles/HostSceneFiles, so the plain TEST below can use the
// same suite name.
class HostSceneFiles : public ::testing::TestWithParam<Case> {};

TEST_P(HostSceneFiles, LoadAndBindEverything) {
    const SceneFile& file = kSceneFiles[std::get<0>(GetParam())];
    const gametest::ScreenSize screen = gametest::kDeviceScreens[std::get<2>(GetParam())];
    gametest::GameStage game(screen.width, screen.height, std::get<1>(GetParam()));
    // The loaders have to be registered before the file is read, as they supply the classes its
    // nodes are made of.
    registerHostSceneLoaders(stage::LoaderLibrary::shared());
    stage::RefPtr<CCBCustomClass> root = gametest::expectSceneFileBinds(file.name, file.needed);
    if (root) {
        EXPECT_TRUE(file.isRootClass(root.get())) << file.name;
    }
}

// Four files, two languages and three screens make 24 cases. Range leaves out its end, so the
// screens are 0, 1 and 2, and kDeviceScreens needs at least three entries.
INSTANTIATE_TEST_SUITE_P(
    AllFiles, HostSceneFiles,
    ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kSceneFiles))),
                       ::testing::Values("zh", "en"), ::testing::Range(0, 3)));

TEST(HostSceneFiles, ALostMatchHasNoShare) {
    gametest::GameStage game(1136, 640, "en");
    stage::RefPtr<CCBCustomClass> root =
        gametest::expectSceneFileBinds("gameOverAction.ccbi", {"continueClick:", "returnClick:"});
    ASSERT_NE(root, nullptr);
    // The names that must be absent are looked up directly, since the list passed above holds just
    // the ones that must be there.
    EXPECT_EQ(root->getBoundNames().count("shareWindowClick:"), 0u);
    EXPECT_EQ(root->getBoundNames().count("shareSinaClick:"), 0u);
}

}  // namespace
