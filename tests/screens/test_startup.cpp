// Start-up as the renderer entry drives it: the first surface starts the game
// once (the director, the device profile, the loaders, the click, the main
// menu, scene sounds at the effect volume), a second surface changes nothing; background and foreground stop and
// restart the frames and the sound.
#include <gtest/gtest.h>

#include "GameStage.h"
#include "screens/CCmainInterface.h"
#include "stage/Director.h"
#include "stage/base/FileUtils.h"
#include "stage/reader/AnimationManager.h"
#include "stage/reader/LoaderLibrary.h"
#include "startup/RendererEntry.h"
#include "startup/SceneLoaders.h"

using namespace gametest;
using Kind = stage::AudioRequest::Kind;

namespace {

bool requested(Kind kind, const std::string& file = "") {
    for (const stage::AudioRequest& r : stage::AudioEngine::shared().getRecord()) {
        if (r.kind == kind && (file.empty() || r.file == file)) return true;
    }
    return false;
}

TEST(StartUp, TheFirstSurfaceStartsTheGameAndASecondOneChangesNothing) {
    GameStage game(800, 480, "zh");
    for (const std::string& name : sceneClassNames()) stage::LoaderLibrary::shared().registerLoader(name, nullptr);
    stage::FileUtils::shared().setSearchResolutionsOrder({});
    stage::AnimationManager::setSoundPlayer(nullptr);
    int launches = 0;
    stage::Driver& driver = game.driver();
    const ApplicationRunner run = [&](stage::Application& app) {
        ++launches;
        return driver.launch(app);
    };
    AppDelegate* app = baccaratRendererInit(800, 480, run);
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(baccaratRendererInit(1280, 720, run), app);
    EXPECT_EQ(launches, 1);

    stage::Director& director = stage::Director::shared();
    EXPECT_EQ(director.getView().getFrameSize(), (stage::Size{800, 480}));
    EXPECT_EQ(director.getWinSize(), (stage::Size{533, 320}));
    EXPECT_EQ(director.getContentScaleFactor(), 2);
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(stage::FileUtils::shared().getSearchResolutionsOrder(),
              (std::vector<std::string>{"HD", "phoneHD", "interfaceiPhone", "androidSound"}));
    for (const char* name : {"CCmainInterface", "CCMyProgressBar", "CCinfoShow", "quitChoose", "chooseMatchAlert",
                             "matchRetry", "infoMessage", "gameWin", "UIProcess"}) {
        EXPECT_NE(stage::LoaderLibrary::shared().findLoader(name), nullptr) << name;
    }
    EXPECT_EQ(sceneClassNames(),
              (std::vector<std::string>{"CCmainInterface", "CCdesktop", "CCscorePanel", "CClistChips",
                                        "CCMyProgressBar", "CCdealCards", "CCinfoShow", "MatchResultShow",
                                        "chooseMatch", "quitChoose", "chooseMatchAlert", "matchRetry",
                                        "infoMessage", "gameWin", "gameSetup", "scoresTable", "listScoreTable",
                                        "showAchievement", "AchieveList", "helpMain", "helpIntro", "helpRules",
                                        "helpOper", "UIProcess"}));
    EXPECT_TRUE(requested(Kind::PreloadEffect, "clickButton.ogg"));
    ASSERT_NE(director.getRunningScene(), nullptr);
    EXPECT_NE(dynamic_cast<CCmainInterface*>(director.getRunningScene()->getChildren().at(0).get()), nullptr);

    // Sound keyframes of scenes go through the effect volume.
    setVolume("effectVolume", 0);
    stage::AudioEngine::shared().clearRecord();
    fireSoundKeyframe(game, "slide.ogg");
    EXPECT_EQ(effectsPlayed("slide.ogg"), 0);
    setVolume("effectVolume", 0.5);
    fireSoundKeyframe(game, "slide.ogg");
    EXPECT_EQ(effectsPlayed("slide.ogg"), 1);

    // Background and foreground.
    stage::AudioEngine::shared().clearRecord();
    driver.enterBackground();
    EXPECT_FALSE(director.isAnimating());
    EXPECT_TRUE(requested(Kind::PauseMusic));
    EXPECT_TRUE(requested(Kind::PauseAllEffects));
    driver.enterForeground();
    EXPECT_TRUE(director.isAnimating());
    EXPECT_TRUE(requested(Kind::ResumeMusic));
    EXPECT_TRUE(requested(Kind::ResumeAllEffects));
}

}  // namespace
