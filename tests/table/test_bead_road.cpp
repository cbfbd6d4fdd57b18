// The score panel and its bead road: counting winners, bead places in
// columns of six (first round top left, down then right) with the column
// numbers, pair marks, the frames of each language, and a winner outside the
// three placing nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "GameStage.h"
#include "frame/CCBMyReader.h"
#include "stage/drawing/SpriteFrameCache.h"
#include "stage/nodes/ScrollView.h"
#include "table/CCscorePanel.h"

using namespace gametest;

namespace {

// The cast gives null when the root is some other class, which the tests assert against. The panel
// is held by its own reference before root lets go, so it outlives this function.
stage::RefPtr<CCscorePanel> loadPanel() {
    stage::RefPtr<stage::Node> root = CCBMyReader::nodeFromAutoFile("scorePanel.ccbi");
    return stage::RefPtr<CCscorePanel>(dynamic_cast<CCscorePanel*>(root.get()));
}

// The beads (sprites) and column numbers (labels) of the road, by tag.
template <typename T>
T* childOf(CClistChips* road, int tag) {
    for (const auto& child : road->getChildren()) {
        // Beads are tagged by round and column numbers by column, both from 0, so tag 0 can belong
        // to one of each and the type asked for decides between them. The two hidden templates are
        // skipped because their tags could match as well.
        if (child->getTag() == tag && child.get() != road->bound<stage::Sprite>("exampleChips") &&
            child.get() != road->bound<stage::Label>("lineNum")) {
            if (auto* typed = dynamic_cast<T*>(child.get())) return typed;
        }
    }
    return nullptr;
}

bool shows(stage::Sprite* sprite, const std::string& frame) {
    return sprite->isFrameDisplayed(stage::SpriteFrameCache::shared().spriteFrameByName(frame));
}

TEST(BeadRoad, ColumnsOfSixWithNumbersMarksAndCounts) {
    // The language given here decides the ending of the bead frames expected below, such as "_zh".
    GameStage game(1136, 640, "zh");
    stage::RefPtr<CCscorePanel> panel = loadPanel();
    ASSERT_NE(panel, nullptr);
    CClistChips* road = panel->getBeadRoad();
    ASSERT_NE(road, nullptr);
    stage::Sprite* example = road->bound<stage::Sprite>("exampleChips");
    EXPECT_FALSE(example->isVisible());
    EXPECT_FALSE(road->bound<stage::Label>("lineNum")->isVisible());
    // The expected places are measured from the hidden templates, so the test follows the layout
    // file instead of repeating its coordinates.
    const stage::Vec2 first = example->getPosition();
    const stage::Size cell = road->cellSize();
    // The template is drawn scaled, so a column is as wide as the scaled picture, not the raw one.
    EXPECT_FLOAT_EQ(cell.width, example->getContentSize().width * example->getScaleX());
    const stage::Vec2 firstNumber = road->bound<stage::Label>("lineNum")->getPosition();

    panel->addRound(BaccaratTie, true, false);
    stage::Sprite* bead = childOf<stage::Sprite>(road, 0);
    ASSERT_NE(bead, nullptr);
    EXPECT_TRUE(shows(bead, "tieChip_zh.png"));
    EXPECT_EQ(bead->getPosition(), first);
    EXPECT_FLOAT_EQ(bead->getScaleX(), example->getScaleX());
    ASSERT_EQ(bead->getChildrenCount(), 1u);  // the Player-pair mark, where the template has it
    // The template's first child marks a Player pair and its second a Banker pair; a bead keeps
    // the mark its round calls for, at the same place.
    EXPECT_EQ(bead->getChildren()[0]->getPosition(), example->getChildren()[0]->getPosition());
    stage::Label* columnOne = childOf<stage::Label>(road, 0);
    ASSERT_NE(columnOne, nullptr);
    EXPECT_EQ(columnOne->getString(), "1");
    EXPECT_EQ(columnOne->getPosition(), firstNumber);
    EXPECT_EQ(panel->getTies(), 1);
    EXPECT_EQ(panel->bound<stage::Label>("tieNum")->getString(), "1");
    EXPECT_EQ(panel->bound<stage::Label>("playerWin")->getString(), "0");

    // Rounds 1, 3 and 5 go to Banker and 2, 4 and 6 to Player, which with the opening tie makes
    // seven rounds and three wins for each side.
    for (int round = 1; round < 7; ++round)
        panel->addRound(round % 2 ? BaccaratBanker : BaccaratPlayer, false, true);
    EXPECT_EQ(road->getRoundCount(), 7);
    EXPECT_EQ(panel->getBankerWins(), 3);
    EXPECT_EQ(panel->getPlayerWins(), 3);
    // The sixth bead ends the first column; the seventh heads the second.
    stage::Sprite* sixth = childOf<stage::Sprite>(road, 5);
    // Tag 5 is row 5 of column 0. The y axis points up, so going down the column subtracts five
    // cell heights.
    EXPECT_EQ(sixth->getPosition(), (stage::Vec2{first.x, first.y - 5 * cell.height}));
    stage::Sprite* seventh = childOf<stage::Sprite>(road, 6);
    // Tag 6 is 6 / 6 = column 1, row 0: one cell to the right and back at the top.
    EXPECT_EQ(seventh->getPosition(), (stage::Vec2{first.x + cell.width, first.y}));
    EXPECT_TRUE(shows(seventh, "playerChip_zh.png"));
    ASSERT_EQ(seventh->getChildrenCount(), 1u);  // the Banker-pair mark
    EXPECT_EQ(seventh->getChildren()[0]->getPosition(), example->getChildren()[1]->getPosition());
    stage::Label* columnTwo = childOf<stage::Label>(road, 1);
    ASSERT_NE(columnTwo, nullptr);
    EXPECT_EQ(columnTwo->getString(), "2");
    EXPECT_EQ(columnTwo->getPosition(), (stage::Vec2{firstNumber.x + cell.width, firstNumber.y}));
    EXPECT_EQ(columnTwo->getFontSize(), road->bound<stage::Label>("lineNum")->getFontSize());
    // Seven beads reach just two columns, so a third number would mean one was added too early.
    EXPECT_EQ(childOf<stage::Label>(road, 2), nullptr);

    // Only the three winners place beads.
    panel->addRound(static_cast<BaccaratType>(BaccaratPlayerPair), true, true);
    EXPECT_EQ(road->getRoundCount(), 7);
    panel->clear();
    EXPECT_EQ(road->getRoundCount(), 0);
    // Clearing removes the beads and numbers but must leave the two templates, from which later
    // rounds are built.
    EXPECT_EQ(road->getChildrenCount(), 2u);
    EXPECT_EQ(panel->bound<stage::Label>("bankerWin")->getString(), "0");
}

// However far the road has grown, the view shows its newest column whole,
// at its right edge once the road is wider than the view.
TEST(BeadRoad, TheViewShowsTheNewestColumn) {
    GameStage game(480, 320, "en");
    stage::RefPtr<CCscorePanel> panel = loadPanel();
    ASSERT_NE(panel, nullptr);
    CClistChips* road = panel->getBeadRoad();
    auto* view = dynamic_cast<stage::ScrollView*>(road->getParent());
    ASSERT_NE(view, nullptr);
    const float cell = road->cellSize().width;
    int rounds = 0;
    // The counts sit on both sides of column ends: 6 fills the first column and 7 opens the
    // second, 120 fills the twentieth and 121 opens the next. Rounds add up across the steps, so
    // going from 7 to 60 adds 53.
    for (int wanted : {1, 6, 7, 60, 120, 121, 130}) {
        for (; rounds < wanted; ++rounds) panel->addRound(BaccaratBanker, false, false);
        // The offset turns negative as the road slides left, so its negation is the road's x at
        // the view's left edge: an offset of -200 in a view 300 wide shows 200 to 500.
        const float shownLeft = -view->getContentOffset().x;
        const float shownRight = shownLeft + view->getViewSize().width;
        const float newestRight = road->newestColumnRight();
        EXPECT_LE(newestRight, shownRight + 0.01f) << rounds;
        EXPECT_GE(newestRight - cell, shownLeft - 0.01f) << rounds;
        // Rounding down allows a content width cut to whole points.
        EXPECT_GE(road->getContentSize().width, std::floor(newestRight)) << rounds;
        // A road that still fits has no need to scroll, so the right edges are compared only once
        // it is wider than the view.
        if (newestRight > view->getViewSize().width) {
            EXPECT_NEAR(newestRight, shownRight, 1.0f) << rounds;
        }
    }
}

TEST(BeadRoad, EnglishBeads) {
    GameStage game(800, 480, "en");
    stage::RefPtr<CCscorePanel> panel = loadPanel();
    ASSERT_NE(panel, nullptr);
    const char* const frames[] = {"playerChip_en.png", "bannkerChip_en.png", "tieChip_en.png"};
    for (int winner = 0; winner < 3; ++winner) {
        // Each round adds one bead to a fresh road, so the winner's number is also the tag of its
        // bead, and the frame names must be listed in the order of the winner values.
        panel->addRound(static_cast<BaccaratType>(winner), false, false);
        EXPECT_TRUE(shows(childOf<stage::Sprite>(panel->getBeadRoad(), winner), frames[winner]))
            << winner;
    }
}

}  // namespace
