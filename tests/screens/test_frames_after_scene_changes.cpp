// Pictures made by frame name after real scene changes: each change releases
// the sheets no node shows, and a later screen or round must still find its
// frames. The game is launched on its menu and walked as a player would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MenuRun.h"
#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "stage/application/Director.h"
#include "stage/base/Log.h"
#include "stage/base/TextRef.h"
#include "stage/drawing/SpriteFrameCache.h"
#include "stage/nodes/MenuItem.h"
#include "stage/nodes/Scene.h"
#include "stage/nodes/TransitionFade.h"
#include "table/CCdesktop.h"
#include "table/CCscorePanel.h"

using namespace gametest;

namespace {

constexpr int kFps = 60;

stage::Scene* shownScene() {
    stage::Scene* running = stage::Director::shared().getRunningScene();
    if (auto* fade = dynamic_cast<stage::TransitionFade*>(running)) return fade->getShownScene();
    return running;
}

// The game on its menu, walked by the buttons of whatever screen is shown.
class Walk {
public:
    explicit Walk(const std::string& language)
        : run(480, 320, language, [] { usePlayer("tester", 100'000'000); }) {}

    void seconds(float s) { run.frames(static_cast<int>(s * kFps)); }
    bool until(const std::function<bool()>& done, float limit) {
        for (int i = 0; i < static_cast<int>(limit * kFps) && !done(); ++i) run.frames(1);
        return done();
    }

    // Taps the visible button whose normal picture is `frameName` (the one
    // added last when several are); false when there is none.
    bool press(const std::string& frameName) {
        stage::MenuItemSprite* found = nullptr;
        for (stage::MenuItemSprite* item : findAll<stage::MenuItemSprite>(shownScene())) {
            auto* name = dynamic_cast<stage::TextRef*>(item->getNormalImage()->getUserObject());
            if (name && name->getText() == frameName && shownOnScreen(item)) found = item;
        }
        if (!found) return false;
        run.game().tapNode(found);
        run.frames(2);
        return true;
    }

    CCdesktop* table() {
        const std::vector<CCdesktop*> found = findAll<CCdesktop>(shownScene());
        return found.empty() ? nullptr : found.front();
    }

    // Start on the menu, through the loading bar, to the table open for bets.
    bool enterTable() {
        return press("btnStart_zh.png") &&
               until([&] { return table() && table()->betting().isBettingOpen(); }, 20);
    }

    // A chip on Banker and the deal, until betting opens again.
    bool dealRound() {
        if (!table()) return false;
        run.game().tapNode(table()->bound<stage::Sprite>("bankerBack"));
        run.frames(2);
        return press("btnDeal_zh.png") &&
               until([&] { return table()->betting().isBettingOpen(); }, 30);
    }

    MenuRun run;

private:
    static bool shownOnScreen(const stage::Node* node) {
        for (; node; node = node->getParent()) {
            if (!node->isVisible()) return false;
        }
        return true;
    }
};

class FramesAfterSceneChanges : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override { stage::setLogSink(nullptr); }
};

// The bead road and the roads page were left empty for a whole match when the
// table was entered by a scene change.
TEST_P(FramesAfterSceneChanges, ARoundDealtAtATableEnteredFromTheMenuShowsItsBead) {
    Walk walk(GetParam());
    ASSERT_TRUE(walk.enterTable());
    ASSERT_TRUE(walk.dealRound());
    const roundResult result = *BaccaratControl::shared().getBaccaratDesktop()->currentResult();
    const char* const beads[] = {"playerChip", "bannkerChip", "tieChip"};
    const std::string frame = std::string(beads[result.winner]) +
                              (std::string(GetParam()) == "zh" ? "_zh" : "_en") + ".png";
    CClistChips* road = walk.table()->bound<CCscorePanel>("myScorePanel")->getBeadRoad();
    std::vector<stage::Sprite*> shown;
    for (const auto& child : road->getChildren()) {
        auto* bead = dynamic_cast<stage::Sprite*>(child.get());
        if (bead && bead != road->bound<stage::Sprite>("exampleChips") && bead->isVisible())
            shown.push_back(bead);
    }
    ASSERT_EQ(shown.size(), 1u);
    stage::SpriteFrame* expected = stage::SpriteFrameCache::shared().spriteFrameByName(frame);
    ASSERT_NE(expected, nullptr) << frame;
    EXPECT_TRUE(shown[0]->isFrameDisplayed(expected)) << frame;
    EXPECT_NE(shown[0]->getTexture(), nullptr);
}

// Every screen reached by a real scene change or opened over one: no picture
// asked for by name may be missing.
TEST_P(FramesAfterSceneChanges, WalkingTheScreensMissesNoPicture) {
    std::vector<std::string> missing;
    stage::setLogSink([&](std::string_view line) {
        if (line.find("not in the cache") != std::string_view::npos ||
            line.find("not found") != std::string_view::npos)
            missing.emplace_back(line);
    });
    Walk walk(GetParam());
    std::vector<std::string> unreached;
    const auto visit = [&](const char* open, const char* close) {
        if (!walk.press(open)) unreached.emplace_back(open);
        walk.seconds(1.0f);
        if (!walk.press(close)) unreached.emplace_back(close);
        walk.seconds(1.0f);
    };
    for (int visitOfTheMenu = 0; visitOfTheMenu < 2; ++visitOfTheMenu) {
        visit("btnSetup.png", "btnClose.png");
        visit("btnHonor.png", "btnOk_zh.png");
        visit("btnChooseMatch_zh.png", "btnClose.png");
        ASSERT_TRUE(walk.enterTable());
        ASSERT_TRUE(walk.dealRound());
        visit("btnScores.png", "btnClose.png");
        visit("btnSetup.png", "btnClose.png");
        if (!walk.press("btnHelp.png")) unreached.emplace_back("btnHelp.png");
        walk.seconds(1.0f);
        for (const char* page :
             {"btnHelpIntro_zh.png", "btnHelpOper_zh.png", "btnHelpRules_zh.png"}) {
            if (!walk.press(page)) unreached.emplace_back(page);
            walk.seconds(0.5f);
        }
        walk.press("btnClose.png");
        walk.seconds(1.0f);
        visit("btnRoad_zh.png", "btnRoad_zh.png");
        ASSERT_TRUE(walk.dealRound());
        // Home through the quit dialog: the menu comes back by a scene change.
        ASSERT_TRUE(walk.press("btnHome.png"));
        walk.seconds(1.0f);
        ASSERT_TRUE(walk.press("btnOk_zh.png"));
        ASSERT_TRUE(walk.until([&] { return walk.table() == nullptr; }, 10));
        walk.seconds(1.0f);
    }
    stage::setLogSink(nullptr);
    EXPECT_TRUE(unreached.empty()) << unreached.front();
    for (const std::string& line : missing) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Languages, FramesAfterSceneChanges, ::testing::Values("zh", "en"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
