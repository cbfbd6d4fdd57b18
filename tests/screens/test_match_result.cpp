// The match result headless: which scene pops up with which jingle, the
// trophy and the stars lit for won matches, the dimming behind it, and what
// Continue and Return do for players who can afford more, less or nothing.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ControlAccess.h"
#include "GameStage.h"
#include "SceneFileCheck.h"
#include "ScreenRun.h"
#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "control/MoneyFormat.h"
#include "screens/CCmainInterface.h"
#include "screens/MatchResultShow.h"
#include "stage/application/Director.h"
#include "stage/drawing/SpriteFrameCache.h"
#include "stage/nodes/Menu.h"
#include "stage/nodes/MenuItem.h"
#include "widgets/CCinfoShow.h"

using namespace gametest;

namespace {

constexpr int kMaxLevel = 10;

// The table's stand-in under the result: it counts the touches it gets.
class Table : public stage::Layer {
public:
    bool onTouchBegan(stage::Touch&) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

class MatchResult : public ::testing::Test {
protected:
    // A match of `level` was played by a player who now holds `money`.
    void play(int level, long long money, const char* language = "zh") {
        game.reset();
        game = std::make_unique<GameStage>(1136, 640, language);
        PlayerSetup player;
        player.level = kMaxLevel;
        player.money = 1'000'000;
        usePlayerRecord(player);
        setVolume("effectVolume", 0.75);
        ASSERT_TRUE(BaccaratControl::shared().beginNewMatch(level));
        ControlAccess::user(BaccaratControl::shared(), 0).totalScore = money;
        scene = stage::Scene::create();
        table = stage::RefPtr<Table>(new Table());
        table->setTouchEnabled(true);
        scene->addChild(table);
        stage::Director::shared().runWithScene(scene);
        game->frames(1);
        stage::AudioEngine::shared().clearRecord();
    }
    MatchResultShow* show(bool won, int level, int stars) {
        showMatchResult(won, level, stars);
        auto results = findAll<MatchResultShow>(scene.get());
        return results.size() == 1 ? results[0] : nullptr;
    }
    int tableLevel() const {
        return BaccaratControl::shared().getBaccaratDesktop()->currentLevel();
    }

    std::unique_ptr<GameStage> game;
    stage::RefPtr<stage::Scene> scene;
    stage::RefPtr<Table> table;
};

stage::Rect frameRect(const char* name) {
    return stage::SpriteFrameCache::shared().spriteFrameByName(name)->getRect();
}

struct Ending {
    bool won;
    int level;
    int stars;
    const char* scene;
    const char* sound;
    const char* trophy;  // the picture "achieve" shows; null: the file has none
    int lit;             // stars lit
};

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
        play(e.level, 1'000'000);
        MatchResultShow* result = show(e.won, e.level, e.stars);
        ASSERT_NE(result, nullptr) << e.scene;
        EXPECT_NE(result->getOwnerReader()->getFileName().find(e.scene), std::string::npos)
            << e.scene;
        EXPECT_EQ(effectsPlayed(e.sound), 1) << e.scene;
        EXPECT_EQ(result->won, e.won);
        EXPECT_EQ(result->playedLevel, e.level);
        EXPECT_EQ(result->earnedStars, e.stars);
        EXPECT_EQ(result->getParent(), scene.get());
        EXPECT_EQ(result->getZOrder(), 100);
        const stage::Size window = stage::Director::shared().getWinSize();
        EXPECT_EQ(result->getPosition(), (stage::Vec2{window.width / 2, window.height / 2}));
        if (!e.trophy) {
            EXPECT_EQ(result->bound<stage::Sprite>("achieve"), nullptr);
            continue;
        }
        EXPECT_EQ(result->bound<stage::Sprite>("achieve")->getTexture(),
                  stage::Director::shared().getTextureCache().addImage(e.trophy))
            << e.level;
        for (int star = 1; star <= 3; ++star) {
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
    for (const auto& child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<stage::LayerColor*>(child.get())) dim = layer;
    }
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getZOrder(), 2);
    EXPECT_EQ(dim->getOpacity(), 0);
    game->frames(60);
    EXPECT_NEAR(dim->getOpacity(), 64, 3);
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

TEST_F(MatchResult, ContinueBeginsTheNextMatchThePlayerCanAfford) {
    for (const Continuing& c : kContinuations) {
        play(c.level, c.money);
        MatchResultShow* result = show(c.won, c.level, c.won ? 1 : -1);
        ASSERT_NE(result, nullptr);
        LogWatch log;
        result->continueClick(result->bound<stage::MenuItem>("continueBtn"));
        EXPECT_EQ(effectsPlayed("clickButton.ogg"), 0);
        if (c.begins > 0) {
            EXPECT_EQ(tableLevel(), c.begins) << c.level << " " << c.money;
            EXPECT_TRUE(sceneAskedFor("desktop.ccbi", log, *game)) << c.level << " " << c.money;
        } else {
            EXPECT_FALSE(sceneAskedFor("desktop.ccbi", log, *game));
            EXPECT_EQ(result->getParent(), scene.get());
            const std::vector<CCinfoShow*> messages = findAll<CCinfoShow>(result);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0]->bound<stage::Label>("info")->getString(), "你的资金不足！");
            game->frames(40);
            EXPECT_EQ(stage::Director::shared().getRunningScene(), scene.get());
        }
    }
}

TEST_F(MatchResult, ContinueIsOffBelowTheLevelsSmallestChip) {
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
    play(3, 50);
    MatchResultShow* result = show(false, 3, -1);
    ASSERT_NE(result, nullptr);
    game->frames(20);  // popped in
    game->tapNode(result->bound<stage::MenuItem>("returnBtn"));
    EXPECT_EQ(effectsPlayed("clickButton.ogg"), 0);
    game->frames(40);
    EXPECT_NE(dynamic_cast<CCmainInterface*>(runningRoot()), nullptr);
}

std::vector<std::string> textsIn(const stage::Node* box) {
    std::vector<std::string> texts;
    for (const auto& child : box->getChildren()) {
        if (auto* label = dynamic_cast<const stage::Label*>(child.get())) {
            texts.push_back(label->getString());
        }
    }
    return texts;
}

// Rounds played through the controller, then the rival seats' nets and the
// player's set by hand, so the ranking and the star rules are known.
TEST_F(MatchResult, ShowsTheMatchsNumbersRivalsAndStarRules) {
    struct Case {
        bool won;
        long long net;
        long long rivals[4];
        const char* rules[3];
        const char* ranking[4];
    };
    const Case cases[] = {
        {true,
         30000,
         {500, -200, 0, 100},
         {"★ Win money ✓", "★ Beat every rival ✓", "★ 4x the top chip ✓"},
         {"1. Mark  +$500", "2. Sophie  +$100", "3. Old Chen  $0", "4. Joy  \u2212$200"}},
        {true,
         300,
         {500, -200, 0, 100},
         {"★ Win money ✓", "☆ Beat every rival ✕", "☆ 4x the top chip ✕"},
         {"1. Mark  +$500", "2. Sophie  +$100", "3. Old Chen  $0", "4. Joy  \u2212$200"}},
        {false,
         -300,
         {-500, -200, -900, -100},
         {"☆ Win money ✕", "☆ Beat every rival ✕", "☆ 4x the top chip ✕"},  // the house won
         {"1. Sophie  \u2212$100", "2. Joy  \u2212$200", "3. Mark  \u2212$500",
          "4. Old Chen  \u2212$900"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.net);
        play(1, 100000, "en");
        BaccaratControl& control = BaccaratControl::shared();
        ASSERT_TRUE(control.beginNewMatch(1));  // with the money as it now is
        const long long before = control.getUserTotalScore(0);
        int won = 0, lost = 0, even = 0;
        for (int round = 0; round < 6; ++round) {
            control.clearBet(false);
            if (round != 2) control.betJetton(BaccaratBanker, 0);
            control.executeRound();
            const long long net = control.getBaccaratDesktop()->currentResult()->seatNet[0];
            (net > 0 ? won : net < 0 ? lost : even) += 1;
        }
        const long long after = control.getUserTotalScore(0);
        ControlAccess::user(control, 0).matchScore = static_cast<int32_t>(c.net);
        const char* names[] = {"Mark", "Joy", "Old Chen", "Sophie"};
        for (int seat = 1; seat <= 4; ++seat) {
            ControlAccess::user(control, seat).userName = names[seat - 1];
            ControlAccess::user(control, seat).matchScore =
                static_cast<int32_t>(c.rivals[seat - 1]);
        }
        MatchResultShow* result = show(c.won, 1, c.won ? 1 : -1);
        ASSERT_NE(result, nullptr);
        game->frames(10);
        const std::vector<std::string> figures = textsIn(result->bound<stage::Node>("figures"));
        const size_t first = c.won ? 0 : 1;
        ASSERT_EQ(figures.size(), first + 9);
        if (!c.won) {
            EXPECT_EQ(figures[0], "The shoe ran out before you won money.");
        }
        EXPECT_EQ(figures[first], "Match net " + moneyFormat::signedChange(c.net, false));
        EXPECT_EQ(figures[first + 1], "Rounds 6: won " + std::to_string(won) + ", lost " +
                                          std::to_string(lost) + ", even " + std::to_string(even));
        EXPECT_EQ(figures[first + 3], "Money $" + BaccaratControl::longlongToCommaStr(before) +
                                          " → $" + BaccaratControl::longlongToCommaStr(after));
        for (int place = 0; place < 4; ++place) {
            EXPECT_EQ(figures[first + 5 + place], c.ranking[place]);
        }
        const std::vector<std::string> rules = textsIn(result->bound<stage::Node>("starRules"));
        ASSERT_EQ(rules.size(), 3u);
        for (int rule = 0; rule < 3; ++rule) EXPECT_EQ(rules[rule], c.rules[rule]);
    }
}

// A player who lost everything reads why on the result, for as long as it is open.
TEST_F(MatchResult, ABrokePlayerReadsWhyTheMatchWasLost) {
    play(3, 50);
    MatchResultShow* result = show(false, 3, -1);
    ASSERT_NE(result, nullptr);
    game->frames(300);  // beyond the table's match-end message
    const std::vector<std::string> figures = textsIn(result->bound<stage::Node>("figures"));
    ASSERT_FALSE(figures.empty());
    EXPECT_EQ(figures[0], "你已经输光了！返回游戏主菜单，领取赠品吧");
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
    const gametest::ScreenSize screen = gametest::kDeviceScreens[std::get<2>(GetParam())];
    GameStage game(screen.width, screen.height, std::get<1>(GetParam()));
    const std::string file = std::get<0>(GetParam());
    std::set<std::string> needed = {"continueBtn", "returnBtn", "continueClick:", "returnClick:"};
    // A lost match shows no trophy and no stars.
    if (file != "gameOverAction.ccbi") needed.insert({"achieve", "star1", "star2", "star3"});
    expectBindsEverything<MatchResultShow>(file, needed);
}

INSTANTIATE_TEST_SUITE_P(AllFiles, ResultSceneFiles,
                         ::testing::Combine(::testing::Values("achieveAction.ccbi", "gameWin.ccbi",
                                                              "gameOverAction.ccbi"),
                                            ::testing::Values("zh", "en"), ::testing::Range(0, 3)));

}  // namespace
