// The desktop's keys and window through the real scenes: Esc as a phone's
// back key (the pop-up on top closes, then the table's roads view, the table asks its quit
// question, the main menu asks before leaving), F11 and Alt+Enter for full screen, and the window
// losing its focus or being minimised pausing the game once.
#include <gtest/gtest.h>

#include "DesktopRun.h"
#include "control/BaccaratControl.h"
#include "frame/CCBMyReader.h"
#include "screens/gameSetup.h"
#include "table/CCdesktop.h"
#include "table/CCscorePanel.h"
#include "widgets/daysInfo.h"
#include "widgets/quitChoose.h"
#include "widgets/rankLadder.h"
#include "widgets/statsHistory.h"

using namespace desktoptest;

namespace {

// Counts over the engine's whole record, adding 1 for each request whose kind matches. A test that
// expects an exact number has to clear the record first, or earlier requests count too.
int requests(stage::AudioRequest::Kind kind) {
    int count = 0;
    for (const stage::AudioRequest& r : stage::AudioEngine::shared().getRecord())
        count += r.kind == kind;
    return count;
}

class DesktopKeys : public ::testing::Test {
protected:
    // Must run first in each test: run is null until then. The callback sets up the player with
    // 50'000, so the tests don't depend on a player left by another.
    void open(const std::string& language) {
        run = std::make_unique<DesktopRun>(language,
                                           [] { gametest::usePlayer("KeyPlayer", 50'000); });
        run->frames(2);
    }
    // Owned by the fixture, which gtest builds anew for each test, so no window or scene carries
    // over from one test to the next.
    std::unique_ptr<DesktopRun> run;
};

TEST_F(DesktopKeys, EscClosesThePopUpOnTopThenAsksBeforeLeaving) {
    open("en");
    ASSERT_TRUE(run->press("btnSetup.png"));
    run->frames(20);
    ASSERT_NE(run->find<gameSetup>(), nullptr);
    run->key(SDLK_ESCAPE);
    run->frames(2);
    EXPECT_EQ(run->find<gameSetup>(), nullptr);

    // With the pop-up gone, the same key now reaches the menu, which answers with its question.
    run->key(SDLK_ESCAPE);
    run->frames(20);
    quitChoose* question = run->find<quitChoose>();
    ASSERT_NE(question, nullptr);
    // Both labels are filled whatever the language of the run, so the English run can check the
    // Chinese text as well.
    EXPECT_EQ(question->bound<stage::Label>("info_en")->getString(), "Leave the game?");
    EXPECT_EQ(question->bound<stage::Label>("info_zh")->getString(), "确定要退出游戏吗？");
    run->key(SDLK_ESCAPE);  // as Cancel
    run->frames(2);
    EXPECT_EQ(run->find<quitChoose>(), nullptr);
    EXPECT_FALSE(stage::Director::shared().isEnded());

    // The question was cancelled above, so it has to be asked afresh before its OK button can be
    // pressed.
    run->key(SDLK_ESCAPE);
    run->frames(20);
    ASSERT_TRUE(run->press("btnOk_zh.png"));
    EXPECT_TRUE(stage::Director::shared().isEnded());
}

TEST_F(DesktopKeys, EscWhileTheTableLoadsAsksNothing) {
    open("en");
    ASSERT_TRUE(run->press("btnStart_zh.png"));
    // Only two frames pass after the press, so that Esc arrives while the table is still loading;
    // the twenty after it leave time for a wrongly asked question to show.
    run->frames(2);
    run->key(SDLK_ESCAPE);
    run->frames(20);
    EXPECT_EQ(run->find<quitChoose>(), nullptr);
}

TEST_F(DesktopKeys, EscOnTheTableAsksTheTablesQuitQuestion) {
    open("zh");
    // The match is begun before the scene is shown, as the table is opened here directly and not
    // through the menu's start button.
    ASSERT_TRUE(BaccaratControl::shared().beginNewMatch());
    CCBMyReader::showScence("desktop.ccbi");
    run->frames(3 * 60);
    ASSERT_NE(run->find<CCdesktop>(), nullptr);
    run->key(SDLK_ESCAPE);
    run->frames(20);
    quitChoose* question = run->find<quitChoose>();
    ASSERT_NE(question, nullptr);
    // The wording tells the table's question from the main menu's, which uses the same quitChoose
    // type.
    EXPECT_EQ(question->bound<stage::Label>("info_zh")->getString(),
              "比赛还没有结束，确定要返回主菜单吗？");
    run->key(SDLK_ESCAPE);
    run->frames(2);
    EXPECT_EQ(run->find<quitChoose>(), nullptr);
    EXPECT_NE(run->find<CCdesktop>(), nullptr);
}

// The roads view open over the table is the panel on top: Esc closes it
// first, and only the next Esc asks the quit question.
TEST_F(DesktopKeys, EscClosesTheTablesRoadsViewBeforeAnyQuestion) {
    open("en");
    ASSERT_TRUE(BaccaratControl::shared().beginNewMatch());
    CCBMyReader::showScence("desktop.ccbi");
    run->frames(3 * 60);
    CCdesktop* table = run->find<CCdesktop>();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(run->press("btnRoad_zh.png"));
    run->frames(20);
    // The panel is bound to the table and stays alive when closed, so it is checked by its open
    // and visible flags, not by find returning null as for the pop-ups.
    CCscorePanel* panel = table->bound<CCscorePanel>("myScorePanel");
    ASSERT_TRUE(panel->isOpen());
    run->key(SDLK_ESCAPE);
    run->frames(40);
    EXPECT_FALSE(panel->isOpen());
    EXPECT_FALSE(panel->isVisible());
    // The first Esc must be used up by the panel and not also reach the table.
    EXPECT_EQ(run->find<quitChoose>(), nullptr);
    run->key(SDLK_ESCAPE);
    run->frames(20);
    EXPECT_NE(run->find<quitChoose>(), nullptr);
}

TEST_F(DesktopKeys, EscClosesTheRankLadderTheDaysAndTheStatisticsPopUps) {
    open("en");
    ASSERT_TRUE(BaccaratControl::shared().beginNewMatch());
    CCBMyReader::showScence("desktop.ccbi");
    run->frames(3 * 60);
    // The pop-ups open one at a time over the same table. Every round checks that all three types
    // are gone, and that the Esc which closed one did not raise the quit question too.
    for (const char* file : {"rankLadder.ccbi", "daysInfo.ccbi", "statsHistory.ccbi"}) {
        ASSERT_NE(CCBMyReader::showLayer(file, 0), nullptr) << file;
        run->frames(20);
        run->key(SDLK_ESCAPE);
        run->frames(2);
        EXPECT_EQ(run->find<rankLadder>(), nullptr) << file;
        EXPECT_EQ(run->find<daysInfo>(), nullptr) << file;
        EXPECT_EQ(run->find<statsHistory>(), nullptr) << file;
        EXPECT_EQ(run->find<quitChoose>(), nullptr) << file;
    }
}

TEST_F(DesktopKeys, F11AndAltEnterToggleFullScreenAndPlainEnterDoesNot) {
    struct Case {
        SDL_Keycode key;
        Uint16 modifiers;
        bool toggles;
    };
    // Either Alt works, with the main or the keypad Enter, and Shift does not stop F11. The state
    // carries over between cases: starting windowed, it goes on, off, on, stays on, off, stays
    // off.
    const Case cases[] = {
        {SDLK_F11, KMOD_NONE, true},      {SDLK_RETURN, KMOD_LALT, true},
        {SDLK_KP_ENTER, KMOD_RALT, true}, {SDLK_RETURN, KMOD_NONE, false},
        {SDLK_F11, KMOD_LSHIFT, true},    {SDLK_F10, KMOD_NONE, false},
    };
    open("en");
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        const bool before = run->driver().isFullScreen();
        run->key(c.key, c.modifiers);
        // On bools, != flips the state only when toggles is true: from full screen, true != true
        // gives false, while true != false leaves it true.
        EXPECT_EQ(run->driver().isFullScreen(), before != c.toggles);
    }
}

TEST_F(DesktopKeys, LosingTheFocusOrMinimisingPausesOnceAndComingBackResumes) {
    open("en");
    using Kind = stage::AudioRequest::Kind;
    // Drops whatever opening the menu requested, so the counts below start from zero.
    stage::AudioEngine::shared().clearRecord();
    run->windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // Arrives when the lost focus has already paused the game, so it must add no second pause
    // request.
    run->windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(run->driver().isInBackground());
    EXPECT_FALSE(stage::Director::shared().isAnimating());
    EXPECT_EQ(requests(Kind::PauseMusic), 1);
    EXPECT_EQ(requests(Kind::PauseAllEffects), 1);

    // Coming back also sends two events; the checks follow both, so they require one resume in
    // total without fixing which event causes it.
    run->windowEvent(SDL_WINDOWEVENT_RESTORED);
    run->windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(run->driver().isInBackground());
    EXPECT_TRUE(stage::Director::shared().isAnimating());
    EXPECT_EQ(requests(Kind::ResumeMusic), 1);
    EXPECT_EQ(requests(Kind::ResumeAllEffects), 1);
}

}  // namespace
