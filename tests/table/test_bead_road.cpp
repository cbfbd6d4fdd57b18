// The score panel and its bead road: counting winners, bead places row by
// row with the row numbers, pair marks, the frames of each language, and a
// winner outside the three placing nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "GameStage.h"
#include "frame/CCBMyReader.h"
#include "stage/drawing/SpriteFrameCache.h"
#include "stage/nodes/ScrollView.h"
#include "table/CCscorePanel.h"

using namespace gametest;

namespace {

// Needs an open GameStage. The result is null both when the file does not load and when its root
// is another class, so one check in the test covers both.
stage::RefPtr<CCscorePanel> loadPanel() {
    stage::RefPtr<stage::Node> root = CCBMyReader::nodeFromAutoFile("scorePanel.ccbi");
    return stage::RefPtr<CCscorePanel>(dynamic_cast<CCscorePanel*>(root.get()));
}

// The beads (sprites) and row numbers (labels) of the road, by tag.
template <typename T>
T* childOf(CClistChips* road, int tag) {
    // A bead and a row number can share a tag: tag 0 is both the first bead and the label of row
    // one, and the type T tells them apart. The two templates are skipped whatever their tags.
    for (const auto& child : road->getChildren()) {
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

TEST(BeadRoad, RowsOfEightWithNumbersMarksAndCounts) {
    GameStage game(1136, 640, "zh");
    stage::RefPtr<CCscorePanel> panel = loadPanel();
    ASSERT_NE(panel, nullptr);
    CClistChips* road = panel->getBeadRoad();
    ASSERT_NE(road, nullptr);
    EXPECT_FALSE(road->bound<stage::Sprite>("exampleChips")->isVisible());
    EXPECT_FALSE(road->bound<stage::Label>("lineNum")->isVisible());
    // Positions and sizes are read from the hidden templates, so the expectations below hold for
    // whatever layout the scene file gives.
    const stage::Vec2 first = road->bound<stage::Sprite>("exampleChips")->getPosition();
    const stage::Size cell = road->bound<stage::Sprite>("exampleChips")->getContentSize();
    const stage::Vec2 firstNumber = road->bound<stage::Label>("lineNum")->getPosition();

    // The flags after the winner are the Player pair and the Banker pair, in that order.
    panel->addRound(BaccaratTie, true, false);
    stage::Sprite* bead = childOf<stage::Sprite>(road, 0);
    ASSERT_NE(bead, nullptr);
    EXPECT_TRUE(shows(bead, "tieChip_zh.png"));
    EXPECT_EQ(bead->getPosition(), first);
    ASSERT_EQ(bead->getChildrenCount(), 1u);  // the Player-pair mark, where the template has it
    EXPECT_EQ(bead->getChildren()[0]->getPosition(),
              road->bound<stage::Sprite>("exampleChips")->getChildren()[0]->getPosition());
    stage::Label* rowOne = childOf<stage::Label>(road, 0);
    ASSERT_NE(rowOne, nullptr);
    EXPECT_EQ(rowOne->getString(), "1");
    EXPECT_EQ(rowOne->getPosition(), firstNumber);
    EXPECT_EQ(panel->getTies(), 1);
    EXPECT_EQ(panel->bound<stage::Label>("tieNum")->getString(), "1");
    EXPECT_EQ(panel->bound<stage::Label>("playerWin")->getString(), "0");

    // Odd rounds 1, 3, 5 and 7 go to the Banker and even rounds 2, 4, 6 and 8 to the Player: four
    // wins apiece, and nine rounds with the tie before.
    for (int round = 1; round < 9; ++round)
        panel->addRound(round % 2 ? BaccaratBanker : BaccaratPlayer, false, true);
    EXPECT_EQ(road->getRoundCount(), 9);
    EXPECT_EQ(panel->getBankerWins(), 4);
    EXPECT_EQ(panel->getPlayerWins(), 4);
    // Beads are tagged by round from 0, so tag 7 is the eighth bead and ends the first row, seven
    // cells right of the first.
    stage::Sprite* eighth = childOf<stage::Sprite>(road, 7);
    EXPECT_EQ(eighth->getPosition(), (stage::Vec2{first.x + 7 * cell.width, first.y}));
    // Tag 8 starts the second row: 8 / 8 is row 1 and 8 % 8 is column 0. Rows run downwards, so y
    // drops by one cell height.
    stage::Sprite* ninth = childOf<stage::Sprite>(road, 8);
    EXPECT_EQ(ninth->getPosition(), (stage::Vec2{first.x, first.y - cell.height}));
    EXPECT_TRUE(shows(ninth, "playerChip_zh.png"));
    ASSERT_EQ(ninth->getChildrenCount(), 1u);  // the Banker-pair mark
    EXPECT_EQ(ninth->getChildren()[0]->getPosition(),
              road->bound<stage::Sprite>("exampleChips")->getChildren()[1]->getPosition());
    // Row labels are tagged from 0 but numbered from 1, so tag 1 reads "2".
    stage::Label* rowTwo = childOf<stage::Label>(road, 1);
    ASSERT_NE(rowTwo, nullptr);
    EXPECT_EQ(rowTwo->getString(), "2");
    EXPECT_EQ(rowTwo->getPosition(), (stage::Vec2{firstNumber.x, firstNumber.y - cell.height}));
    EXPECT_EQ(rowTwo->getFontSize(), road->bound<stage::Label>("lineNum")->getFontSize());

    // Only the three winners place beads.
    panel->addRound(static_cast<BaccaratType>(BaccaratPlayerPair), true, true);
    // The value is a bet area cast to the winner's type, so it matches none of the three winners;
    // the pair flags alone must not add a bead either.
    EXPECT_EQ(road->getRoundCount(), 9);
    panel->clear();
    EXPECT_EQ(road->getRoundCount(), 0);
    // The two children left are the hidden templates, which clear() must keep for the beads and
    // numbers of later rounds.
    EXPECT_EQ(road->getChildrenCount(), 2u);
    EXPECT_EQ(panel->bound<stage::Label>("bankerWin")->getString(), "0");
}

// However far the road has grown, the view shows its newest row whole and
// stops on the top of a row, so no row is cut through its beads and number.
TEST(BeadRoad, TheViewShowsTheNewestRowAndWholeRowsAtItsTop) {
    GameStage game(480, 320, "en");
    stage::RefPtr<CCscorePanel> panel = loadPanel();
    ASSERT_NE(panel, nullptr);
    CClistChips* road = panel->getBeadRoad();
    auto* view = dynamic_cast<stage::ScrollView*>(road->getParent());
    ASSERT_NE(view, nullptr);
    const float cell = road->bound<stage::Sprite>("exampleChips")->getContentSize().height;
    // The template's position is its middle, so half a cell more gives the top edge of the first
    // row.
    const float firstRowTop = road->bound<stage::Sprite>("exampleChips")->getPositionY() + cell / 2;
    int rounds = 0;
    for (int wanted : {1, 8, 57, 64, 65, 72, 81, 100}) {  // rows 1, 1, 8, 8, 9, 9, 11, 13
        // One panel keeps growing through the list: after 8 rounds, the step to 57 adds 49 more.
        for (; rounds < wanted; ++rounds) panel->addRound(BaccaratBanker, false, false);
        // The content offset is where the road's origin lies in the view; negated, it is the
        // view's bottom edge in the road's coordinates.
        const float shownBottom = -view->getContentOffset().y;
        const float shownTop = shownBottom + view->getViewSize().height;
        const float newestBottom = road->newestRowBottom();
        EXPECT_GE(newestBottom, shownBottom - 0.01f) << rounds;
        EXPECT_LE(newestBottom + cell, shownTop + 0.01f) << rounds;
        // What is left after whole rows between the first row's top and the view's top. With cells
        // of 20, a distance of 60 leaves 0 and passes, while 70 leaves 10 and fails. Rounding can
        // turn 60 into 59.999, which leaves 19.999, so a remainder close to a full cell is
        // accepted too.
        const float cut = std::fmod(firstRowTop - shownTop, cell);
        EXPECT_TRUE(shownTop >= firstRowTop || std::fabs(cut) < 0.01f ||
                    std::fabs(cut - cell) < 0.01f)
            << rounds << " rounds: the view's top at " << shownTop;
    }
}

TEST(BeadRoad, EnglishBeads) {
    GameStage game(800, 480, "en");
    stage::RefPtr<CCscorePanel> panel = loadPanel();
    ASSERT_NE(panel, nullptr);
    // Ordered by the winner's value, Player, Banker, Tie. The names must match the frames in the
    // cache letter for letter, including the double n of "bannkerChip".
    const char* const frames[] = {"playerChip_en.png", "bannkerChip_en.png", "tieChip_en.png"};
    for (int winner = 0; winner < 3; ++winner) {
        // `winner` serves three times: as the round's winner, as the tag of the bead it places,
        // since one round is added per pass, and as the index of the expected frame.
        panel->addRound(static_cast<BaccaratType>(winner), false, false);
        EXPECT_TRUE(shows(childOf<stage::Sprite>(panel->getBeadRoad(), winner), frames[winner]))
            << winner;
    }
}

}  // namespace
