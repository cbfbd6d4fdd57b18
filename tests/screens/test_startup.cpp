// Start-up as the renderer entry drives it: the first surface starts the game
// once (the director, the device profile, the loaders, the click, the main
// menu, scene sounds at the effect volume), a second surface changes nothing; background and
// foreground stop and restart the frames and the sound.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "GameStage.h"
#include "scratch/ScratchDirectory.h"
#include "screens/CCmainInterface.h"
#include "stage/application/Director.h"
#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"
#include "stage/reader/AnimationManager.h"
#include "stage/reader/LoaderLibrary.h"
#include "startup/RendererEntry.h"
#include "startup/SceneLoaders.h"
#include "storage/DocumentFormat.h"
#include "storage/GameData.h"
#include "storage/fileOperation.h"

using namespace gametest;
using Kind = stage::AudioRequest::Kind;

namespace {

// Searches everything recorded since the last clearRecord, so clear first when only new requests
// should count. An empty name matches a request of that kind for whatever file; neither the order
// nor the number of matches is looked at.
bool requested(Kind kind, const std::string& file = "") {
    for (const stage::AudioRequest& r : stage::AudioEngine::shared().getRecord()) {
        if (r.kind == kind && (file.empty() || r.file == file)) return true;
    }
    return false;
}

TEST(StartUp, TheFirstSurfaceStartsTheGameAndASecondOneChangesNothing) {
    GameStage game(800, 480, "zh");
    // The loader library is shared by the whole process. Nulling the entries beforehand means a
    // non-null loader found after the launch was put there by the launch, not by an earlier test.
    // The resolution order and the sound player are reset for the same reason.
    for (const std::string& name : sceneClassNames())
        stage::LoaderLibrary::shared().registerLoader(name, nullptr);
    stage::FileUtils::shared().setSearchResolutionsOrder({});
    stage::AnimationManager::setSoundPlayer(nullptr);
    int launches = 0;
    stage::Driver& driver = game.driver();
    // Counts how often the entry really starts the application; the test's driver does the
    // launching, and its result goes back to the entry.
    const ApplicationRunner run = [&](stage::Application& app) {
        ++launches;
        return driver.launch(app);
    };
    AppDelegate* app = baccaratRendererInit(800, 480, run);
    ASSERT_NE(app, nullptr);
    // The second surface has another size on purpose: the same application comes back, the launch
    // count stays 1, and the frame size checked below is still 800 x 480.
    EXPECT_EQ(baccaratRendererInit(1280, 720, run), app);
    EXPECT_EQ(launches, 1);

    stage::Director& director = stage::Director::shared();
    EXPECT_EQ(director.getView().getFrameSize(), (stage::Size{800, 480}));
    // The 480 pixels of height map to 320 points, a scale of 1.5, so the width is 800 / 1.5 =
    // 533.3, expected as 533. The content scale factor of 2 is a separate setting.
    EXPECT_EQ(director.getWinSize(), (stage::Size{533, 320}));
    EXPECT_EQ(director.getContentScaleFactor(), 2);
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(stage::FileUtils::shared().getSearchResolutionsOrder(),
              (std::vector<std::string>{"HD", "phoneHD", "interfaceiPhone", "androidSound"}));
    for (const char* name :
         {"CCmainInterface", "CCMyProgressBar", "CCinfoShow", "quitChoose", "chooseMatchAlert",
          "matchRetry", "infoMessage", "gameWin", "UIProcess"}) {
        EXPECT_NE(stage::LoaderLibrary::shared().findLoader(name), nullptr) << name;
    }
    // Compares the whole list, order included, so adding, removing or moving a scene class means
    // editing this list too. The nine names looked up above are a part of it.
    EXPECT_EQ(sceneClassNames(),
              (std::vector<std::string>{
                  "CCmainInterface", "CCdesktop",       "CCscorePanel",     "CClistChips",
                  "CCMyProgressBar", "CCdealCards",     "CCinfoShow",       "MatchResultShow",
                  "chooseMatch",     "quitChoose",      "chooseMatchAlert", "matchRetry",
                  "infoMessage",     "gameWin",         "gameSetup",        "scoresTable",
                  "listScoreTable",  "showAchievement", "AchieveList",      "helpMain",
                  "helpIntro",       "helpRules",       "helpOper",         "UIProcess",
                  "rankLadder",      "daysInfo",        "statsHistory"}));
    EXPECT_TRUE(requested(Kind::PreloadEffect, "clickButton.ogg"));
    ASSERT_NE(director.getRunningScene(), nullptr);
    // The running scene wraps the menu: the scene's first child has to be the main interface.
    // at(0) throws on a scene without children, which fails the test instead of reading past the
    // end.
    EXPECT_NE(dynamic_cast<CCmainInterface*>(director.getRunningScene()->getChildren().at(0).get()),
              nullptr);

    // Sound keyframes of scenes go through the effect volume.
    setVolume("effectVolume", 0);
    stage::AudioEngine::shared().clearRecord();
    fireSoundKeyframe(game, "slide.ogg");
    // At volume 0 no play request may be made at all; a silent one would count. The record is not
    // cleared before the second keyframe, so the count of 1 below also shows the muted one left
    // nothing.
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

// The build's bundle as links in a scratch folder, with `changed` files
// replaced by the given bytes (empty: left out).
class LinkedBundle {
public:
    // With an empty root, every target path would be relative and the links would land in the
    // working directory, so nothing is linked then.
    explicit LinkedBundle(const std::map<std::string, std::string>& changed) {
        if (!root.empty()) link(buildBundle(), "", changed);
    }
    const std::string& path() const { return root; }

private:
    // Walks the tree depth first. `at` is the path from the bundle root with a trailing slash, so
    // "HD/" plus "buttons.png" gives "HD/buttons.png", the form in which the keys of `changed` are
    // written.
    void link(const std::filesystem::path& from, const std::string& at,
              const std::map<std::string, std::string>& changed) {
        for (const auto& entry : std::filesystem::directory_iterator(from)) {
            const std::string name = at + entry.path().filename().string();
            const std::filesystem::path to = std::filesystem::path(root) / name;
            if (entry.is_directory()) {
                // Folders are made for real, not linked: a replacement file written below a linked
                // folder would end up in the build's own bundle.
                std::filesystem::create_directories(to);
                link(entry.path(), name + "/", changed);
            } else if (auto found = changed.find(name); found == changed.end()) {
                // The canonical path is absolute. A relative target would be resolved from the
                // link's own folder and point nowhere.
                std::filesystem::create_symlink(std::filesystem::canonical(entry.path()), to);
            } else if (!found->second.empty()) {
                std::ofstream(to, std::ios::binary) << found->second;
            }
        }
    }
    // Must stay declared before root: members are initialised in declaration order, and root takes
    // its value from this directory.
    ScratchDirectory scratch{"baccarat-bundle"};
    std::string root = scratch.directory().string();
};

// Enciphers the JSON the way the game expects to read it, so a test config gets past decoding and
// fails on its content. Built from iterators, the string keeps zero bytes.
std::string storedConfig(const char* json) {
    const documentFormat::Bytes stored =
        documentFormat::encipher(documentFormat::bytesOf(json), gamedata::passphrase());
    return std::string(stored.begin(), stored.end());
}

// Two levels, the second's middle chip worth `chip` (JSON).
std::string levelsWithChips(const std::string& chip) {
    // The text stops just before the value of jetton2, so both levels share it: the first goes on
    // with 200, the second with `chip` pasted in as raw JSON. That lets a case pass a number, or a
    // quoted "200" to get a string. The empty object in front fills index 0, as levels count from
    // 1.
    const std::string level = R"({"suitNum": 2, "jetton1": 100, "jetton2": )";
    const std::string text = R"({"system": {"currentMaxLevel": 2, "defaultUserID": "Guest"},
        "baseScore": [{}, )" +
                             level + "200, \"jetton3\": 500, \"highestPay\": 5000}, " + level +
                             chip + ", \"jetton3\": 500, \"highestPay\": 5000}]}";
    return storedConfig(text.c_str());
}

// What the first screens need is checked before anything shows: a broken
// bundle fails the launch with the missing or damaged file named.
TEST(StartUp, ABrokenBundleFailsTheLaunchNamingWhatIsWrong) {
    // Each fault is a part of the expected message, not all of it. The chip cases each break one
    // rule: too large, negative, zero, fractional, not a number, and 2147483648, one more than a
    // signed 32-bit integer holds.
    const struct {
        const char* file;
        std::string bytes;  // empty: the file is missing
        const char* fault;
    } cases[] = {
        {"config.dat", "", "missing config.dat"},
        {"config.dat", "damaged", "config.dat does not decode"},
        {"config.dat", storedConfig(R"({"system": {"currentMaxLevel": 0}})"),
         "config.dat holds no level"},
        {"config.dat", storedConfig(R"({"system": {"currentMaxLevel": 1, "defaultUserID": ""},
                          "baseScore": [{}, {"suitNum": 2, "jetton1": 100, "jetton2": 200,
                                             "jetton3": 500, "highestPay": 5000}]})"),
         "config.dat names no guest player"},
        {"config.dat", levelsWithChips("1e30"), "level 2 has jetton2 1e+30, not a positive"},
        {"config.dat", levelsWithChips("-500"), "level 2 has jetton2 -500, not a positive"},
        {"config.dat", levelsWithChips("0"), "level 2 has jetton2 0, not a positive"},
        {"config.dat", levelsWithChips("2.5"), "level 2 has jetton2 2.5, not a positive"},
        {"config.dat", levelsWithChips("\"200\""), "level 2 has jetton2 \"200\", not a"},
        {"config.dat", levelsWithChips("2147483648"), "level 2 has jetton2 2147483648, not a"},
        {"interfaceiPhone/mainInterface.ccbi", "", "mainInterface.ccbi\": not found"},
        {"HD/buttons.png", "", "HD/buttons.png not found"},
        {"HD/menu.plist", "junk", "menu.plist: not XML"},
        {"interfaceiPhone/showInfo.ccbi", "", "showInfo.ccbi\": not found"},
    };
    for (const auto& c : cases) {
        const LinkedBundle bundle({{c.file, c.bytes}});
        // Declared after the bundle, so it is destroyed first and the folder outlives the stage
        // that reads from it.
        GameStage game(800, 480, "en", bundle.path());
        jsonAppRoot("no-such-app-file", "");  // config.dat read afresh from this bundle
        // These launches are meant to fail, so their log lines are swallowed; the sink is taken
        // out again right after the launch.
        stage::setLogSink([](std::string_view) {});
        // A fresh delegate for each case, launched directly: baccaratRendererInit hands back the
        // application it already has and would not launch again.
        AppDelegate app;
        EXPECT_FALSE(game.driver().launch(app)) << c.file;
        stage::setLogSink(nullptr);
        EXPECT_NE(app.getLaunchFault().find(c.fault), std::string::npos) << app.getLaunchFault();
    }
    // The counterpart to the cases above: an unchanged linked bundle launches with no fault, so
    // those failures come from the changed file and not from the links.
    const LinkedBundle whole({});
    GameStage game(800, 480, "en", whole.path());
    jsonAppRoot("no-such-app-file", "");
    AppDelegate app;
    EXPECT_TRUE(game.driver().launch(app));
    EXPECT_EQ(app.getLaunchFault(), "");
    jsonAppRoot("no-such-app-file", "");  // the next test reads the build's bundle again
}

}  // namespace
