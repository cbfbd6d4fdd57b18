// The loading bar's steps and scene switch, the busy indicator's endless
// fill, and the bar geometry.
#include <gtest/gtest.h>

#include "GameStage.h"
#include "frame/CCBMyReader.h"
#include "screens/CCMyProgressBar.h"
#include "screens/CCmainInterface.h"
#include "screens/ProgressGeometry.h"
#include "screens/UIProcess.h"
#include "stage/application/Director.h"
#include "stage/base/Log.h"

namespace {

// Receives the bar's steps with the frame they came on.
class StepRecorder : public stage::Node {
public:
    // The bar calls this with its percentage. The frame number is whatever the test stored before
    // it ran that frame, which ties a step to its time.
    void step(float percent) { steps.push_back({percent, frame}); }
    std::vector<std::pair<float, int>> steps;
    int frame = 0;
};

// The bar grows by 4 a frame: 4 on the first, 100 on the 25th and 104 on the 26th, the step that
// asks for the new scene.
TEST(LoadingBar, StepsOnceEachThenTheSceneOnThe26thFrame) {
    gametest::GameStage game(1136, 640, "zh");
    stage::RefPtr<stage::Scene> menu = CCBMyReader::sceneWithAutoFile("mainInterface");
    stage::Director::shared().runWithScene(menu);
    stage::RefPtr<StepRecorder> recorder(new StepRecorder());
    auto* bar =
        dynamic_cast<CCMyProgressBar*>(CCBMyReader::showNode("progressBar.ccbi", {284, 160}, menu));
    ASSERT_NE(bar, nullptr);
    bar->setShowScence("quitChoose.ccbi");
    // The recorder is held by the test's own reference, so its steps can still be read after the
    // bar and its scene are gone.
    bar->setTickCallback(recorder.get(), &StepRecorder::step);

    // The counter is set before the frame runs, so a step made during that frame is stored with
    // the right number.
    for (recorder->frame = 1; recorder->frame <= 26; ++recorder->frame) {
        game.frames(1);
        // 25 steps of 4 fill the bar exactly. It is looked at here, while it is sure to be on the
        // screen.
        if (recorder->frame == 25) {
            ASSERT_NE(bar->getFillBar(), nullptr);
            EXPECT_EQ(bar->getFillBar()->getPercentage(), 100);
        }
    }
    ASSERT_EQ(recorder->steps.size(), 26u);
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(recorder->steps[i].first, 4.0f * (i + 1));
        EXPECT_EQ(recorder->steps[i].second, i + 1);
    }
    // The switch has been asked for but not carried out, so the menu is still the running scene.
    EXPECT_EQ(stage::Director::shared().getRunningScene(), menu.get());
    game.frames(1);  // the replacement starts at the next frame
    EXPECT_NE(stage::Director::shared().getRunningScene(), menu.get());
    game.frames(10);
    // Ten more frames add no step, so the bar does not go on counting after the switch.
    EXPECT_EQ(recorder->steps.size(), 26u);
}

// A target scene that cannot be opened leaves no dead screen: the bar goes,
// the menus it was started from are on again, and the player is told.
TEST(LoadingBar, ATargetThatCannotOpenGivesTheScreenBack) {
    gametest::GameStage game(1136, 640, "en");
    stage::RefPtr<stage::Scene> menu = CCBMyReader::sceneWithAutoFile("mainInterface");
    stage::Director::shared().runWithScene(menu);
    auto* screen = dynamic_cast<CCmainInterface*>(menu->getChildren().front().get());
    ASSERT_NE(screen, nullptr);
    // The bar is put on the menu screen itself, where the search below looks for it and where the
    // menu to be enabled again is found.
    auto* bar = dynamic_cast<CCMyProgressBar*>(
        CCBMyReader::showNode("progressBar.ccbi", {284, 160}, screen));
    ASSERT_NE(bar, nullptr);
    bar->setShowScence("absent.ccbi");
    // Puts the menu in the state a start leaves it in, so that finding it enabled later means
    // something.
    screen->bound<stage::Menu>("menu")->setEnabled(false);
    std::vector<std::string> told;
    // The handler refers to the local list, so it has to be taken off again before this test
    // returns.
    CCBMyReader::setUnavailableSceneHandler([&](const std::string& name) { told.push_back(name); });
    // Swallows the log lines that the absent scene is expected to cause.
    stage::setLogSink([](std::string_view) {});
    // 30 frames go past the 26th, where the bar tries to open its target.
    game.frames(30);
    stage::setLogSink(nullptr);
    CCBMyReader::setUnavailableSceneHandler(nullptr);
    // Comparing the whole list also proves that the player was told once and not again on later
    // frames.
    EXPECT_EQ(told, std::vector<std::string>{"absent.ccbi"});
    EXPECT_TRUE(gametest::findAll<CCMyProgressBar>(screen).empty());
    EXPECT_TRUE(screen->bound<stage::Menu>("menu")->isEnabled());
    EXPECT_EQ(stage::Director::shared().getRunningScene(), menu.get());
}

TEST(LoadingBar, TheBusyIndicatorStartsAgainFromEmpty) {
    gametest::GameStage game(480, 320, "zh");
    stage::RefPtr<stage::Scene> scene = CCBMyReader::sceneWithAutoFile("mainInterface");
    stage::Director::shared().runWithScene(scene);
    stage::RefPtr<stage::Node> bar = CCBMyReader::nodeFromAutoFile("progressBar.ccbi");
    auto* solid = gametest::findAll<stage::Sprite>(bar).back();
    stage::RefPtr<UIProcess> busy = UIProcess::create();
    solid->removeFromParent(false);
    busy->addChild(solid);
    // Does by hand what loading from a file would do: the picture is bound first, then
    // afterLoadFromCCB() builds the fill bar from it.
    ASSERT_TRUE(busy->assignMember(busy.get(), "progressSolid", solid));
    busy->afterLoadFromCCB();
    // The plain picture is hidden because the fill bar is drawn in its place, at the same
    // position.
    EXPECT_FALSE(solid->isVisible());
    scene->addChild(busy);
    // 25 frames of 4 reach 100. The next frame goes back to 0 and the one after shows 4, so a
    // round takes 26 frames.
    game.frames(25);
    ASSERT_NE(busy->getFillBar(), nullptr);
    EXPECT_EQ(busy->getFillBar()->getPercentage(), 100);
    EXPECT_EQ(busy->getFillBar()->getZOrder(), 300);
    EXPECT_EQ(busy->getFillBar()->getPosition(), solid->getPosition());
    game.frames(1);
    EXPECT_EQ(busy->getFillBar()->getPercentage(), 0);
    game.frames(1);
    EXPECT_EQ(busy->getFillBar()->getPercentage(), 4);
}

TEST(BarGeometry, TheBarShowsTheLeftPartOverTheFullHeight) {
    struct Case {
        float percent;
        stage::Vec2 midpoint;
        BarRanges expected;
    };
    // The ranges are fractions of the picture, from 0 to 1. At 50 percent a bar growing along x
    // covers x from 0 to 0.5 and the full height.
    const Case cases[] = {
        {50, {0, 0}, {0, 0.5f, 0, 1}},
        {50, {0.5f, 0.5f}, {0, 0.5f, 0, 1}},  // the midpoint does not move a bar of rate (1, 0)
        {100, {0.3f, 0.9f}, {0, 1, 0, 1}},
        {0, {0, 0}, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        const BarRanges r = barRanges(c.percent, {1, 0}, c.midpoint);
        EXPECT_FLOAT_EQ(r.minX, c.expected.minX) << c.percent;
        EXPECT_FLOAT_EQ(r.maxX, c.expected.maxX) << c.percent;
        EXPECT_FLOAT_EQ(r.minY, c.expected.minY) << c.percent;
        EXPECT_FLOAT_EQ(r.maxY, c.expected.maxY) << c.percent;
    }
    // Along y with the midpoint near the top, the range is moved back inside.
    const BarRanges upright = barRanges(50, {0, 1}, {0.5f, 0.9f});
    // Half the height centred on 0.9 would reach from 0.65 to 1.15. Moved down by 0.15 it ends at
    // 1 and starts at 0.5, keeping its length.
    EXPECT_FLOAT_EQ(upright.minY, 0.5f);
    EXPECT_FLOAT_EQ(upright.maxY, 1);
}

TEST(BarGeometry, PercentagesAreClampedAndTheQuadFollows) {
    gametest::GameStage game(480, 320, "zh");
    stage::RefPtr<stage::Sprite> solid = stage::Sprite::create();
    // With a width of 200 one percent is 2 points, which makes the corners below easy to work out.
    solid->setContentSize({200, 10});
    stage::RefPtr<CCMyProgressTimer> timer = CCMyProgressTimer::create(solid);
    ASSERT_NE(timer, nullptr);
    timer->setPercentage(150);
    EXPECT_EQ(timer->getPercentage(), 100);
    // Corner 3 is the upper right one. It follows the clamped value: 100 percent puts it at 200,
    // not at the 300 that 150 percent would give.
    EXPECT_FLOAT_EQ(timer->getQuad()[3].position.x, 200);
    timer->setPercentage(-5);
    EXPECT_EQ(timer->getPercentage(), 0);
    EXPECT_FLOAT_EQ(timer->getQuad()[3].position.x, 0);
    timer->setPercentage(50);
    const stage::ProgressQuad& quad = timer->getQuad();
    EXPECT_FLOAT_EQ(quad[0].position.x, 0);
    // 50 percent of 200 is 100, and the texture is cut at the same half, so the picture is
    // uncovered rather than squeezed.
    EXPECT_FLOAT_EQ(quad[1].position.x, 100);
    EXPECT_FLOAT_EQ(quad[3].position.y, 10);
    EXPECT_FLOAT_EQ(quad[1].texCoord.x, 0.5f);
    EXPECT_FLOAT_EQ(quad[3].texCoord.y, 1);
    EXPECT_EQ(CCMyProgressTimer::create(nullptr), nullptr);
}

}  // namespace
