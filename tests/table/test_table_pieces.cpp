// Card sprites from card records, and pop-up messages: placement, wrapping,
// the parent they attach to and how long they stay.
#include <gtest/gtest.h>

#include "GameStage.h"
#include "frame/CCBMyReader.h"
#include "stage/application/Director.h"
#include "stage/base/Log.h"
#include "stage/drawing/SpriteFrameCache.h"
#include "widgets/CCPokerSprite.h"
#include "widgets/CCinfoShow.h"

using namespace gametest;

namespace {

TEST(CardSprites, FramesByCategoryAndValue) {
    GameStage game(480, 320, "zh");
    // The name joins the suit and the card's second number, not its third: the king, made with 13
    // and 0, is "3-13.png" and not "3-0.png".
    EXPECT_EQ(CCPokerSprite::frameName(pokerCard(pokerSuit0, 1, 1, 1)), "0-1.png");
    EXPECT_EQ(CCPokerSprite::frameName(pokerCard(pokerSuit3, 13, 0, 1)), "3-13.png");
    EXPECT_EQ(CCPokerSprite::pokerFileName(), "iphonePoker.png");

    stage::RefPtr<stage::Node> parent = stage::Node::create();
    // Uneven scales and a corner anchor make a swapped or ignored argument show up in the checks
    // below.
    stage::RefPtr<stage::Sprite> king = CCPokerSprite::spriteWithPoker(
        pokerCard(pokerSuit3, 13, 0, 1), {0.5f, 0.75f}, {30, 40}, {0, 1}, parent);
    ASSERT_NE(king, nullptr);
    EXPECT_TRUE(
        king->isFrameDisplayed(stage::SpriteFrameCache::shared().spriteFrameByName("3-13.png")));
    EXPECT_FLOAT_EQ(king->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(king->getScaleY(), 0.75f);
    EXPECT_EQ(king->getPosition(), (stage::Vec2{30, 40}));
    EXPECT_EQ(king->getAnchorPoint(), (stage::Vec2{0, 1}));
    EXPECT_EQ(king->getParent(), parent.get());

    // Redrawing changes the frame of the sprite it is given and returns that same sprite, so
    // pointers held elsewhere stay valid.
    EXPECT_EQ(CCPokerSprite::redrawSpriteWithPoker(king, pokerCard(pokerSuit0, 1, 1, 1)),
              king.get());
    EXPECT_TRUE(
        king->isFrameDisplayed(stage::SpriteFrameCache::shared().spriteFrameByName("0-1.png")));
}

TEST(CardSprites, AnEmptyCardIsLoggedAndChangesNothing) {
    GameStage game(480, 320, "zh");
    stage::RefPtr<stage::Sprite> card =
        CCPokerSprite::spriteWithPoker(pokerCard(pokerSuit2, 7, 7, 1));
    ASSERT_NE(card, nullptr);
    std::vector<std::string> lines;
    // Each line is copied into a string, since a view need not outlive the call that passes it.
    stage::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // Null is the only sign of refusal to the caller. The sprite keeps its old frame, the 7
    // checked below.
    EXPECT_EQ(CCPokerSprite::redrawSpriteWithPoker(card, pokerCard(pokerSuit0, 0, 0, 0)), nullptr);
    EXPECT_EQ(CCPokerSprite::spriteWithPoker(pokerCard(pokerSuit0, 0, 0, 0)), nullptr);
    // The sink refers to the local `lines`, so it has to be removed before the test returns. The
    // checks before this line are EXPECTs, which do not leave the test early.
    stage::setLogSink(nullptr);
    EXPECT_TRUE(
        card->isFrameDisplayed(stage::SpriteFrameCache::shared().spriteFrameByName("2-7.png")));
    EXPECT_EQ(lines, (std::vector<std::string>{"wrong frame type", "wrong frame type"}));
}

// Puts the main interface on a 1136 by 640 screen for each test. Tests count time in frames, 60 to
// the second.
class Messages : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<GameStage>(1136, 640, "zh");
        scene = CCBMyReader::sceneWithAutoFile("mainInterface");
        stage::Director::shared().runWithScene(scene);
        game->frames(1);
    }
    // Declared before the scene, so it is destroyed after the fixture has let go of its reference
    // to the scene.
    std::unique_ptr<GameStage> game;
    stage::RefPtr<stage::Scene> scene;
};

TEST_F(Messages, ShownAtTheCentreAndGone13SecondsLaterForOneSecond) {
    stage::Node* menu = scene->getChildren()[0];
    ShowMessage(menu, "下注已达上限", 1.0f);
    std::vector<CCinfoShow*> panels = findAll<CCinfoShow>(menu);
    ASSERT_EQ(panels.size(), 1u);
    // The middle of 568 by 320 points, which is 1136 by 640 pixels at two pixels a point.
    EXPECT_EQ(panels[0]->getPosition(), (stage::Vec2{284, 160}));
    EXPECT_EQ(panels[0]->bound<stage::Label>("info")->getString(), "下注已达上限");
    EXPECT_EQ(panels[0]->getZOrder(), 100);
    // A message asked for 1 second is gone after about 1.3: it is still there after 77 frames and
    // no longer after 77 + 4 = 81.
    game->frames(77);  // 1.28 s
    EXPECT_EQ(findAll<CCinfoShow>(menu).size(), 1u);
    game->frames(4);  // 1.35 s
    EXPECT_TRUE(findAll<CCinfoShow>(menu).empty());
}

TEST_F(Messages, WithoutAParentTheTopmostLayerTakesIt) {
    stage::Node* dialog = CCBMyReader::showLayer("quitChoose.ccbi", 1);
    ASSERT_NE(dialog, nullptr);
    ShowMessageGreat(nullptr, "欢迎", 2.0f);
    // The search starts at the dialog, so a message attached to the menu beneath it would not be
    // counted.
    EXPECT_EQ(findAll<CCinfoShow>(dialog).size(), 1u);
}

// Never two over each other: a new message, plain or festive, over any layer,
// takes the place of the one showing; its own time then runs from its start.
TEST_F(Messages, ANewMessageReplacesTheOneShowing) {
    stage::Node* menu = scene->getChildren()[0];
    ShowMessage(menu, "第一", 1.0f);
    game->frames(30);
    stage::Node* dialog = CCBMyReader::showLayer("quitChoose.ccbi", 1);
    ASSERT_NE(dialog, nullptr);
    ShowMessageGreat(nullptr, "第二", 1.0f);
    // The first call replaces the festive message; the other nineteen repeat words already showing
    // and must not add panels.
    for (int i = 0; i < 20; ++i) ShowMessage(menu, "拒绝", 1.0f);
    // The messages were given different parents, so only a search from the scene can prove that a
    // single one is left.
    std::vector<CCinfoShow*> shown = findAll<CCinfoShow>(scene.get());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->bound<stage::Label>("info")->getString(), "拒绝");
    game->frames(60);  // past the first message's end: the last one stays its own time
    EXPECT_EQ(findAll<CCinfoShow>(scene.get()).size(), 1u);
    // That makes 90 frames, or 1.5 s, since the last message, past its end at about 1.3 s.
    game->frames(30);
    EXPECT_TRUE(findAll<CCinfoShow>(scene.get()).empty());
}

// A refusal repeated while it shows: the same panel stays in sight, never
// fading out and in again, and its time starts over from the repeat.
TEST_F(Messages, TheSameWordsAgainRestartTheMessageShowing) {
    stage::Node* menu = scene->getChildren()[0];
    ShowMessage(menu, "你的余额不足!", 1.0f);
    game->frames(60);  // in sight for 0.7 s
    // The pointer is kept to tell a restarted panel from a new one with the same words.
    CCinfoShow* first = findAll<CCinfoShow>(menu).at(0);
    EXPECT_EQ(first->getOpacity(), 255);
    ShowMessage(menu, "你的余额不足!", 1.0f);
    game->frames(1);
    ASSERT_EQ(findAll<CCinfoShow>(menu).size(), 1u);
    EXPECT_EQ(findAll<CCinfoShow>(menu)[0], first);
    // A replacement would still be fading in one frame after the repeat, so full opacity shows
    // that the panel was not started afresh.
    EXPECT_EQ(first->getOpacity(), 255);
    game->frames(70);  // 1.2 s after the repeat, 1.9 s after the first
    EXPECT_EQ(findAll<CCinfoShow>(menu).size(), 1u);
    // Now 1 + 70 + 15 = 86 frames after the repeat, about 1.43 s, so the restarted time has run
    // out too.
    game->frames(15);
    EXPECT_TRUE(findAll<CCinfoShow>(menu).empty());
    // The festive look with the same words is a new message.
    ShowMessage(menu, "欢迎", 1.0f);
    CCinfoShow* plain = findAll<CCinfoShow>(menu).at(0);
    ShowMessageGreat(menu, "欢迎", 1.0f);
    ASSERT_EQ(findAll<CCinfoShow>(menu).size(), 1u);
    EXPECT_NE(findAll<CCinfoShow>(menu)[0], plain);
}

TEST_F(Messages, LongTextsWrapInsideThePanel) {
    for (const char* file : {"plain", "great"}) {
        stage::Node* menu = scene->getChildren()[0];
        const std::string text = "第一行很长很长很长很长很长很长很长很长很长很长很长\n第二行";
        if (std::string(file) == "plain") {
            ShowMessage(menu, text, 1.0f);
        } else {
            ShowMessageGreat(menu, text, 1.0f);
        }
        CCinfoShow* panel = findAll<CCinfoShow>(menu).back();
        stage::Label* info = panel->bound<stage::Label>("info");
        const stage::Size area = info->getParent()->getContentSize();
        // The text is 16 narrower than its area, and that fixed width is what makes long lines
        // wrap.
        EXPECT_FLOAT_EQ(info->getDimensions().width, area.width - 16) << file;
        EXPECT_FLOAT_EQ(info->getDimensions().height, area.height) << file;
        game->frames(1);
        // The text holds one line break and would fill two lines unwrapped, so a third line proves
        // that the first was wrapped.
        EXPECT_GE(info->getLineCount(), 3) << file;
    }
}

TEST_F(Messages, TextsOfManyLinesAreSetSmallerToFit) {
    stage::Node* menu = scene->getChildren()[0];
    ShowMessage(menu, "一\n二\n三\n四\n五\n六", 1.0f);
    stage::Label* info = findAll<CCinfoShow>(menu).back()->bound<stage::Label>("info");
    // Six lines do not fit at the usual size of 15, so the text shrinks, but never below the
    // smallest size allowed.
    EXPECT_LT(info->getFontSize(), 15);
    EXPECT_GE(info->getFontSize(), CCinfoShow::kSmallestFontSize);
    ShowMessage(menu, "一行", 1.0f);
    // The smaller size belongs to one message only: a short text after it is back at 15.
    EXPECT_EQ(findAll<CCinfoShow>(menu).back()->bound<stage::Label>("info")->getFontSize(), 15);
}

}  // namespace
