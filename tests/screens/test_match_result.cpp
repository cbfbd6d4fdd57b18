// The match result headless: which scene pops up with which jingle, the
// trophy and the stars lit for won matches, the dimming behind it, and what
// Continue and Return do for players who can afford more, less or nothing.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <tuple>

#include "ControlAccess.h"
#include "GameStage.h"
#include "SceneFileCheck.h"
#include "ScreenRun.h"
#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "screens/CCmainInterface.h"
#include "screens/MatchResultShow.h"
#include "stage/application/Director.h"
#include "stage/drawing/SpriteFrameCache.h"
#include "stage/nodes/Menu.h"
#include "stage/nodes/MenuItem.h"
#include "widgets/CCinfoShow.h"

using namespace gametest;

namespace {

// Serves twice: as the player's own level in each match and as the highest match level tested. A
// win at 10 uses gameWin.ccbi and continues at 10, not 11.
constexpr int kMaxLevel = 10;

// The table's stand-in under the result: it counts the touches it gets.
class Table : public stage::Layer {
public:
    // Claims each touch that gets this far, so a count still at zero after a tap shows that
    // something above the table took it first.
    bool onTouchBegan(stage::Touch&) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

// A test calls play first, which builds the stage, the match and the running scene, and then show,
// which pops the result up on that scene. Calling play again replaces all of it, so one test can
// loop over a table of cases.
class MatchResult : public ::testing::Test {
protected:
    // A match of `level` was played by a player who now holds `money`.
    void play(int level, long long money) {
        // The old stage is destroyed before the new one is built. With the assignment below alone,
        // the second would be constructed while the first still existed.
        game.reset();
        game = std::make_unique<GameStage>(1136, 640, "zh");
        PlayerSetup player;
        player.level = kMaxLevel;
        player.money = 1'000'000;
        usePlayerRecord(player);
        setVolume("effectVolume", 0.75);
        ASSERT_TRUE(BaccaratControl::shared().beginNewMatch(level));
        // The match begins on the record's 1,000,000 and only then does seat 0 get the case's sum,
        // so 50 at level 3 stands for money lost during the match, not for a player who started
        // poor.
        ControlAccess::user(BaccaratControl::shared(), 0).totalScore = money;
        scene = stage::Scene::create();
        table = stage::RefPtr<Table>(new Table());
        table->setTouchEnabled(true);
        scene->addChild(table);
        stage::Director::shared().runWithScene(scene);
        game->frames(1);
        // Drops whatever was asked of the audio engine while the scene started, so later counts
        // cover only the result and its buttons.
        stage::AudioEngine::shared().clearRecord();
    }
    // Looks the result up in the scene and answers null unless exactly one is there, so a caller's
    // null check also catches a result that popped up twice.
    MatchResultShow* show(bool won, int level, int stars) {
        showMatchResult(won, level, stars);
        auto results = findAll<MatchResultShow>(scene.get());
        return results.size() == 1 ? results[0] : nullptr;
    }
    // Read from the controller's present desk, so after Continue it tells which level was begun.
    int tableLevel() const {
        return BaccaratControl::shared().getBaccaratDesktop()->currentLevel();
    }

    std::unique_ptr<GameStage> game;
    stage::RefPtr<stage::Scene> scene;
    stage::RefPtr<Table> table;
};

// The frame has to be in the cache already, because its pointer is used at once; the caller asks
// only after the result's scene has loaded.
stage::Rect frameRect(const char* name) {
    return stage::SpriteFrameCache::shared().spriteFrameByName(name)->getRect();
}

struct Ending {
    bool won;
    int level;
    // Handed to showMatchResult as it is; the lost match passes -1.
    int stars;
    const char* scene;
    const char* sound;
    const char* trophy;  // the picture "achieve" shows; null: the file has none
    int lit;             // stars lit
};

// Wins at levels 3, 4 and 6 show the trophy of that number, and 5 earned stars light only the 3
// there are. The win with 0 stars keeps the file's own achieve-1.png and two lit stars instead of
// achieve-5.png and none.
const Ending kEndings[] = {
    {true, 3, 2, "achieveAction.ccbi", "win_0.ogg", "achieve-3.png", 2},
    {true, 3, 1, "achieveAction.ccbi", "win_0.ogg", "achieve-3.png", 1},
    {true, 4, 3, "achieveAction.ccbi", "win_0.ogg", "achieve-4.png", 3},
    {true, 6, 5, "achieveAction.ccbi", "win_0.ogg", "achieve-6.png", 3},
    {true, 5, 0, "achieveAction.ccbi", "win_0.ogg", "achieve-1.png", 2},  // as the file has them
    {true, kMaxLevel, 3, "gameWin.ccbi", "win_0.ogg", "achieve-10.png", 3},
    {false, 5, -1, "gameOverAction.ccbi", "gameOver.ogg", nullptr, 0},
};

TEST_F(MatchResult, SceneJingleTrophyAndStars) {
    for (const Ending& e : kEndings) {
        // Each row gets a fresh stage, so the one result and the one jingle counted below can't
        // come from the row before.
        play(e.level, 1'000'000);
        MatchResultShow* result = show(e.won, e.level, e.stars);
        ASSERT_NE(result, nullptr) << e.scene;
        // Searched for as part of the name, so a folder in front of the file name doesn't matter.
        EXPECT_NE(result->getOwnerReader()->getFileName().find(e.scene), std::string::npos)
            << e.scene;
        EXPECT_EQ(effectsPlayed(e.sound), 1) << e.scene;
        EXPECT_EQ(result->won, e.won);
        EXPECT_EQ(result->playedLevel, e.level);
        EXPECT_EQ(result->earnedStars, e.stars);
        EXPECT_EQ(result->getParent(), scene.get());
        // Above the dimming layer, which the next test finds at 2, so the result itself isn't
        // darkened.
        EXPECT_EQ(result->getZOrder(), 100);
        const stage::Size window = stage::Director::shared().getWinSize();
        EXPECT_EQ(result->getPosition(), (stage::Vec2{window.width / 2, window.height / 2}));
        // The lost match's scene binds no trophy and the row ends here; going on would ask a null
        // sprite for its texture.
        if (!e.trophy) {
            EXPECT_EQ(result->bound<stage::Sprite>("achieve"), nullptr);
            continue;
        }
        // Compares texture pointers, which relies on the cache handing out one texture for each
        // picture name.
        EXPECT_EQ(result->bound<stage::Sprite>("achieve")->getTexture(),
                  stage::Director::shared().getTextureCache().addImage(e.trophy))
            << e.level;
        for (int star = 1; star <= 3; ++star) {
            // Stars light from star1 upwards: with 2 lit, star1 and star2 show starLit.png and
            // star3 shows starUnlit.png.
            const char* expected = star <= e.lit ? "starLit.png" : "starUnlit.png";
            EXPECT_EQ(result->bound<stage::Sprite>("star" + std::to_string(star))->getTextureRect(),
                      frameRect(expected))
                << e.stars << " stars, star " << star;
        }
    }
}

TEST_F(MatchResult, TheTableDimsBehindTheResultOverTwoSeconds) {
    play(2, 1'000'000);
    show(true, 2, 2);
    stage::LayerColor* dim = nullptr;
    // The dimming layer is found by its type among the scene's direct children. The table is a
    // plain Layer, so the cast passes it over.
    for (const auto& child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<stage::LayerColor*>(child.get())) dim = layer;
    }
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getZOrder(), 2);
    EXPECT_EQ(dim->getOpacity(), 0);
    // Sixty frames are half of the two seconds, so about half of 128 is due. One frame adds
    // roughly 1, and the margin of 3 allows for a frame more or less.
    game->frames(60);
    EXPECT_NEAR(dim->getOpacity(), 64, 3);
    // Frame 121 is one past the two seconds, so the fade has ended and the value can be checked
    // exactly.
    game->frames(61);
    EXPECT_EQ(dim->getOpacity(), 128);
    EXPECT_EQ(dim->getColor(), (stage::Color3B{0, 0, 0}));
}

struct Continuing {
    bool won;
    int level;
    long long money;
    int begins;  // the level Continue begins; 0: none
};

// Smallest chips: level 3 200, level 4 500, level 10 50000.
const Continuing kContinuations[] = {
    {true, 3, 100000, 4},  {true, 3, 300, 3},
    {true, 3, 150, 2},     {true, kMaxLevel, 1'000'000, kMaxLevel},
    {false, 5, 100000, 5}, {false, 4, 300, 3},
    {false, 3, 50, 0},
};

// A win aims one level up and a loss at the same level, then both step down to what the money
// covers. After a win at level 3, 300 misses level 4's 500 but covers level 3's 200, and 150 falls
// to level 2. After a loss at level 3, 50 is below even level 1's 100, so nothing begins.
TEST_F(MatchResult, ContinueBeginsTheNextMatchThePlayerCanAfford) {
    for (const Continuing& c : kContinuations) {
        play(c.level, c.money);
        MatchResultShow* result = show(c.won, c.level, c.won ? 1 : -1);
        ASSERT_NE(result, nullptr);
        // Made before the click, so that the log lines the click causes fall within its watch.
        LogWatch log;
        // Called directly because the button is disabled in some cases, such as 300 at level 4,
        // where a tap would never reach the handler.
        result->continueClick(result->bound<stage::MenuItem>("continueBtn"));
        EXPECT_EQ(effectsPlayed("clickButton.ogg"), 0);
        if (c.begins > 0) {
            EXPECT_EQ(tableLevel(), c.begins) << c.level << " " << c.money;
            EXPECT_TRUE(sceneAskedFor("desktop.ccbi", log, *game)) << c.level << " " << c.money;
        } else {
            EXPECT_FALSE(sceneAskedFor("desktop.ccbi", log, *game));
            EXPECT_EQ(result->getParent(), scene.get());
            // The message hangs on the result itself, which stays up so that the player can still
            // choose Return.
            const std::vector<CCinfoShow*> messages = findAll<CCinfoShow>(result);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0]->bound<stage::Label>("info")->getString(), "你的资金不足！");
            // Gives a wrongly requested scene change time to happen before the running scene is
            // compared.
            game->frames(40);
            EXPECT_EQ(stage::Director::shared().getRunningScene(), scene.get());
        }
    }
}

TEST_F(MatchResult, ContinueIsOffBelowTheLevelsSmallestChip) {
    // The limit is inclusive: at level 4 exactly 500 keeps Continue on and 499 turns it off, and
    // at level 1 the same holds for 100 and 99. Return stays on in all four cases, so a player
    // without money can still leave.
    const struct {
        int level;
        long long money;
        bool enabled;
    } cases[] = {{4, 500, true}, {4, 499, false}, {1, 99, false}, {1, 100, true}};
    for (const auto& c : cases) {
        play(c.level, c.money);
        MatchResultShow* result = show(false, c.level, -1);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->bound<stage::MenuItem>("continueBtn")->isEnabled(), c.enabled)
            << c.level << " " << c.money;
        EXPECT_TRUE(result->bound<stage::MenuItem>("returnBtn")->isEnabled());
    }
}

TEST_F(MatchResult, ReturnGoesToTheMainMenuWithoutAClick) {
    // With 50 left Continue is off, so this is the way out for a player who can afford nothing.
    play(3, 50);
    MatchResultShow* result = show(false, 3, -1);
    ASSERT_NE(result, nullptr);
    game->frames(20);  // popped in
    game->tapNode(result->bound<stage::MenuItem>("returnBtn"));
    EXPECT_EQ(effectsPlayed("clickButton.ogg"), 0);
    game->frames(40);
    EXPECT_NE(dynamic_cast<CCmainInterface*>(runningRoot()), nullptr);
}

// Modal: a tap beside the buttons or on the table's own menu reaches nothing
// under the result, while the result's buttons still work.
TEST_F(MatchResult, TakesEveryTouchItsButtonsDoNot) {
    play(3, 100000);
    bool tableButtonPressed = false;
    auto item = stage::MenuItemImage::create("sjeton-100.png", "", "",
                                             [&](stage::Ref*) { tableButtonPressed = true; });
    item->setPosition({20, 20});
    scene->addChild(stage::Menu::create({item}));
    game->frames(1);
    MatchResultShow* result = show(true, 3, 2);
    ASSERT_NE(result, nullptr);
    game->frames(20);
    // The first point lies beside the buttons, where the table would count the touch; the second
    // is where the table's own menu item was placed.
    game->driver().tap({30, 300});
    game->driver().tap({20, 20});
    EXPECT_EQ(table->touches, 0);
    EXPECT_FALSE(tableButtonPressed);
    game->tapNode(result->bound<stage::MenuItem>("returnBtn"));
    game->frames(40);
    EXPECT_NE(dynamic_cast<CCmainInterface*>(runningRoot()), nullptr);
}

}  // namespace

namespace {

using SceneCase = std::tuple<const char*, const char*, int>;  // file, language, screen

class ResultSceneFiles : public ::testing::TestWithParam<SceneCase> {};

TEST_P(ResultSceneFiles, LoadAndBindEverything) {
    // The third parameter is an index, so kDeviceScreens needs at least as many entries as the
    // range at the bottom covers.
    const gametest::ScreenSize screen = gametest::kDeviceScreens[std::get<2>(GetParam())];
    GameStage game(screen.width, screen.height, std::get<1>(GetParam()));
    const std::string file = std::get<0>(GetParam());
    // Names ending in a colon are selectors for the buttons' clicks, the others are members. Both
    // kinds go into one set.
    std::set<std::string> needed = {"continueBtn", "returnBtn", "continueClick:", "returnClick:"};
    // A lost match shows no trophy and no stars.
    if (file != "gameOverAction.ccbi") needed.insert({"achieve", "star1", "star2", "star3"});
    expectBindsEverything<MatchResultShow>(file, needed);
}

// Three files, two languages and the screen indexes 0, 1 and 2 make 18 tests.
INSTANTIATE_TEST_SUITE_P(AllFiles, ResultSceneFiles,
                         ::testing::Combine(::testing::Values("achieveAction.ccbi", "gameWin.ccbi",
                                                              "gameOverAction.ccbi"),
                                            ::testing::Values("zh", "en"), ::testing::Range(0, 3)));

}  // namespace
