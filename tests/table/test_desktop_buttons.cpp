// The table's buttons: home asks first and its OK returns to the main menu,
// the pop-up buttons do nothing but click while betting is closed, and the
// road button slides the score panel in and out at any time.
#include <gtest/gtest.h>

#include "TableRun.h"
#include "screens/quitChoose.h"
#include "stage/Director.h"
#include "stage/TransitionFade.h"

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

    const float hiddenX = desk->getScorePanel()->getPositionX();
    run.press("btnRoad_zh.png");
    run.wait(0.5f);
    EXPECT_FALSE(desk->isPanelHidden());
    EXPECT_EQ(desk->getScorePanel()->getZOrder(), 101);
    EXPECT_FLOAT_EQ(desk->getScorePanel()->getPositionX(),
                    hiddenX - desk->getScorePanel()->getContentSize().width);
    run.press("btnRoad_zh.png");
    run.wait(0.5f);
    EXPECT_TRUE(desk->isPanelHidden());
    EXPECT_FLOAT_EQ(desk->getScorePanel()->getPositionX(), hiddenX);
}

}  // namespace
