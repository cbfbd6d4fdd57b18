// The table's buttons: home asks first and its OK returns to the main menu,
// the pop-up buttons do nothing but click while betting is closed, and the
// road button slides the score panel in and out at any time.
#include <gtest/gtest.h>

#include "TableRun.h"
#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "control/GameCenter.h"
#include "frame/TouchHelpers.h"
#include "stage/application/Director.h"
#include "stage/nodes/TransitionFade.h"
#include "widgets/quitChoose.h"

using namespace gametest;

namespace {

template <typename T>
std::vector<T*> onScreen() {
    return findAll<T>(stage::Director::shared().getRunningScene());
}

TEST(TableButtons, HomeAsksAndOkReturnsToTheMainMenu) {
    TableRun run("zh", 100000);
    run.press("btnHome.png");  // betting closed while the table opens
    EXPECT_TRUE(onScreen<quitChoose>().empty());
    run.open();
    run.press("btnHome.png");
    const std::vector<quitChoose*> dialogs = onScreen<quitChoose>();
    ASSERT_EQ(dialogs.size(), 1u);
    dialogs[0]->okClick(nullptr);
    run.game().frames(1);
    auto* fade = dynamic_cast<stage::TransitionFade*>(stage::Director::shared().getRunningScene());
    ASSERT_NE(fade, nullptr);
    ASSERT_FALSE(fade->getInScene()->getChildren().empty());
    EXPECT_EQ(dynamic_cast<CCdesktop*>(fade->getInScene()->getChildren()[0].get()), nullptr);
}

TEST(TableButtons, PopUpsWaitForBettingTheRoadDoesNot) {
    TableRun run("zh", 100000);
    CCdesktop* desk = run.desk();
    const size_t before = stage::Director::shared().getRunningScene()->getChildrenCount();
    for (const char* button :
         {"btnScores.png", "btnSetup.png", "btnHelp.png", "btnHonor.png", "btnTools.png"}) {
        run.press(button);
    }
    EXPECT_EQ(stage::Director::shared().getRunningScene()->getChildrenCount(), before);
    EXPECT_EQ(effectsPlayed("clickButton.ogg"), 5);

    CCscorePanel* scores = desk->bound<CCscorePanel>("myScorePanel");
    const float hiddenX = scores->getPositionX();
    EXPECT_FALSE(scores->isVisible());  // out of sight off the edge
    run.press("btnRoad_zh.png");
    run.wait(0.5f);
    EXPECT_FALSE(desk->betting().isPanelHidden());
    EXPECT_TRUE(scores->isVisible());
    EXPECT_EQ(scores->getZOrder(), 101);
    EXPECT_FLOAT_EQ(scores->getPositionX(), hiddenX - scores->getContentSize().width);
    // While it is shown, the areas under it take no chips; a touch there is the panel's.
    run.open();
    const stage::Rect panel = getTrueArea(scores);
    const stage::Rect banker = getTrueArea(run.area(BaccaratBanker));
    const stage::Vec2 covered(panel.getMinX() + 5, banker.getMidY());
    ASSERT_TRUE(banker.containsPoint(covered));
    run.game().driver().tap(covered);
    EXPECT_EQ(BaccaratControl::shared().getBetJetton(0, -1, -1), 0);
    run.press("btnRoad_zh.png");
    run.wait(0.5f);
    EXPECT_TRUE(desk->betting().isPanelHidden());
    run.game().driver().tap(covered);
    EXPECT_EQ(BaccaratControl::shared().getBetJetton(0, -1, -1), 1);
    EXPECT_FLOAT_EQ(scores->getPositionX(), hiddenX);
    EXPECT_FALSE(scores->isVisible());
}

TEST(TableButtons, ANewAchievementBlinksTheButtonUntilItIsOpened) {
    TableRun run("zh", 100000, 1, 7, "first-winner");  // this stream's first round pays the Player
    run.open();
    CCdesktop* desk = run.desk();
    run.tapArea(BaccaratPlayer);
    run.press("btnDeal_zh.png");
    ASSERT_GT(BaccaratControl::shared().getBaccaratDesktop()->currentResult()->seatNet[0], 0);
    ASSERT_TRUE(run.untilBettingOpens());
    EXPECT_TRUE(GameCenter::shared().isUnreadAchievement());
    EXPECT_GT(desk->bound<stage::MenuItemImage>("achieveButton")->getNumberOfRunningActions(), 0u);
    run.press("btnHonor.png");
    EXPECT_EQ(desk->bound<stage::MenuItemImage>("achieveButton")->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(desk->bound<stage::MenuItemImage>("achieveButton")->getColor(),
              (stage::Color3B{255, 255, 255}));
    EXPECT_FALSE(GameCenter::shared().isUnreadAchievement());
    EXPECT_TRUE(GameCenter::shared().readAchievement("grp.baccarat.Achievement.FirstWin"));
}

}  // namespace
