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
#include "stage/base/TextRef.h"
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
    // The briefcase is in sight and, like the others, waits for betting.
    ASSERT_NE(run.button("btnTools.png"), nullptr);
    EXPECT_TRUE(run.button("btnTools.png")->isVisible());
    for (const char* button :
         {"btnScores.png", "btnSetup.png", "btnHelp.png", "btnHonor.png", "btnTools.png"})
        run.press(button);
    EXPECT_EQ(stage::Director::shared().getRunningScene()->getChildrenCount(), before);
    EXPECT_EQ(effectsPlayed("clickButton.ogg"), 5);

    CCscorePanel* scores = desk->bound<CCscorePanel>("myScorePanel");
    EXPECT_FALSE(scores->isVisible());
    run.press("btnRoad_zh.png");
    run.wait(0.5f);
    EXPECT_FALSE(desk->betting().isPanelHidden());
    EXPECT_TRUE(scores->isVisible());
    EXPECT_TRUE(scores->isOpen());
    EXPECT_EQ(scores->getZOrder(), 101);
    // A pop-up over the upper table: every bet area stays in sight.
    run.open();
    const stage::Rect panel = getTrueArea(scores);
    for (int area = 0; area < kBaccaratAreaNum; ++area)
        EXPECT_GE(panel.getMinY(), getTrueArea(run.area(area)).getMaxY()) << area;
    // It is modal: a touch on an area outside it closes it and bets nothing.
    run.tapArea(BaccaratBanker);
    EXPECT_EQ(BaccaratControl::shared().getBetJetton(0, -1, -1), 0);
    EXPECT_TRUE(desk->betting().isPanelHidden());
    EXPECT_FALSE(scores->isOpen());
    run.wait(0.5f);
    EXPECT_FALSE(scores->isVisible());
    run.tapArea(BaccaratBanker);
    EXPECT_EQ(BaccaratControl::shared().getBetJetton(0, -1, -1), 1);
    // Its close button closes it too, and the road button opens it again.
    run.press("btnRoad_zh.png");
    run.wait(0.5f);
    ASSERT_TRUE(scores->isOpen());
    for (stage::MenuItemSprite* item : findAll<stage::MenuItemSprite>(scores)) {
        auto* name = dynamic_cast<stage::TextRef*>(item->getNormalImage()->getUserObject());
        if (name && name->getText() == "btnClose.png") run.game().tapNode(item);
    }
    EXPECT_FALSE(scores->isOpen());
    EXPECT_TRUE(desk->betting().isPanelHidden());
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
