// The score table: the rounds of the match being played, every seated
// player's result of each round and of the match, at least ten numbered
// rows, readable stripes, the touched row highlighted, the list at its top,
// and nothing beneath reacting until it is closed.
#include <gtest/gtest.h>

#include "MenuRun.h"
#include "PopUpRun.h"
#include "audio/PokerAudio.h"
#include "baccarat/TBaccaratDestop.h"
#include "cards/PublicRandom.h"
#include "control/BaccaratControl.h"
#include "control/MoneyFormat.h"
#include "screens/listScoreTable.h"
#include "screens/scoresTable.h"
#include "stage/nodes/Label.h"
#include "storage/Localisation.h"

using namespace gametest;

namespace {

// Each test starts with openAfter, which plays the rounds before it opens the pop-up and then
// fills table and list. list is a plain pointer obtained from the table, so it is good only as
// long as table holds the pop-up.
class ScoreTable : public ::testing::Test {
protected:
    // A match at level 1 with `rounds` rounds played, then the table opened.
    void openAfter(int rounds, const char* language = "zh") {
        run = std::make_unique<PopUpRun>(1136, 640, language);
        usePlayer("scorer", 1000000);
        // Seeded before the match begins, so that the seed governs the cards of every round that
        // follows.
        myPublicRandomize(
            20261224L);  // the same shoe every run: three ties in a row would leave no result
        ASSERT_TRUE(BaccaratControl::shared().beginNewMatch(1));
        playRounds(rounds);
        table = run->open<scoresTable>("scoresTable.ccbi");
        ASSERT_NE(table, nullptr);
        list = table->getList();
        ASSERT_NE(list, nullptr);
    }
    // The row sprite of row `index` (round index + 1; the last one is the
    // total), or null: the list's child of that tag, not one of the templates.
    stage::Sprite* listRow(int index) const {
        for (const auto& child : list->getChildren()) {
            auto* sprite = dynamic_cast<stage::Sprite*>(child.get());
            // The two templates are children of the same list and could carry a row's tag, so they
            // are ruled out by pointer before the tag is looked at.
            if (!sprite || sprite == list->boundNode("tableRow") ||
                sprite == list->boundNode("tableRowHighlight"))
                continue;
            if (sprite->getTag() == index) return sprite;
        }
        return nullptr;
    }
    // The texts of row `index`, first column first.
    std::vector<std::string> texts(int index) const {
        // A missing row gives an empty list and an unplayed round gives one text, its number. The
        // columns come in the order in which findAll meets the labels.
        std::vector<std::string> found;
        stage::Sprite* row = listRow(index);
        if (!row) return found;
        for (stage::Label* label : findAll<stage::Label>(row)) found.push_back(label->getString());
        return found;
    }
    // getPlayerNum counts the computer players only; the one added is the player.
    int seats() const { return BaccaratControl::shared().getPlayerNum() + 1; }

    std::unique_ptr<PopUpRun> run;
    stage::RefPtr<scoresTable> table;
    listScoreTable* list = nullptr;
};

TEST_F(ScoreTable, BeforeTheFirstRoundTenEmptyNumberedRowsAndAZeroTotal) {
    openAfter(0);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(texts(i), std::vector<std::string>{std::to_string(i + 1)}) << i;
    const std::vector<std::string> total = texts(10);
    // Two leading columns, the title and the count of outcomes, then one for each seat: 7 texts
    // with four computer players.
    ASSERT_EQ(total.size(), static_cast<size_t>(2 + seats()));
    EXPECT_EQ(total[0], "总计");
    EXPECT_EQ(total[1], "闲0 庄0 和0");
    for (int j = 2; j <= seats() + 1; ++j) EXPECT_EQ(total[static_cast<size_t>(j)], "$0");
    // The total has index 10 after ten numbered rows, so nothing at 11 means that the list ends
    // with it.
    EXPECT_EQ(listRow(11), nullptr);
}

TEST_F(ScoreTable, EveryRoundShowsEverySeatsResultAndTheTotalsTheMatch) {
    openAfter(3, "en");
    // The 7 columns and 5 seats written out below depend on this number, so the test stops here if
    // the data seats another.
    ASSERT_EQ(BaccaratControl::shared().getPlayerNum(), 4)
        << "the shipped data seats four computer players";
    BaccaratControl& control = BaccaratControl::shared();
    const TBaccaratDestop* desk = control.getBaccaratDesktop();
    int wins[3] = {};
    for (int round = 1; round <= 3; ++round) {
        // Rows count from 0 but the desk's results from 1, so round 1 is in row 0 and in
        // results[1].
        const std::vector<std::string> row = texts(round - 1);
        ASSERT_EQ(row.size(), 7u) << "the round, its outcome, the player and four computer players";
        EXPECT_EQ(row[0], std::to_string(round));
        // The winner's letter, the Player's and the Banker's totals, the pairs.
        const roundResult& result = desk->results[round];
        // winner picks a letter from "PBT": 0 is P, 1 is B, 2 is T. A Banker win by 7 to 4 with a
        // pair for the Player reads "B 4:7 PP". With both pairs it ends in "PPBP", after a single
        // space.
        std::string outcome = std::string(1, "PBT"[result.winner]) + " " +
                              std::to_string(result.playerPoint) + ":" +
                              std::to_string(result.bankerPoint);
        if (result.playerPair || result.bankerPair) outcome += " ";
        if (result.playerPair) outcome += "PP";
        if (result.bankerPair) outcome += "BP";
        EXPECT_EQ(row[1], outcome) << "round " << round;
        // Counted here from the desk's own results, to be held against the total row's text below.
        ++wins[result.winner];
        for (int seat = 0; seat < 5; ++seat) {
            EXPECT_EQ(row[static_cast<size_t>(seat + 2)],
                      moneyFormat::signedChange(result.seatNet[seat], true))
                << "round " << round << " seat " << seat;
        }
    }
    // The header names the computer players as the table does.
    for (int seat = 1; seat <= 4; ++seat) {
        EXPECT_EQ(table->bound<stage::Label>("seatName" + std::to_string(seat))->getString(),
                  control.getUserNameByID(seat));
    }
    for (int i = 3; i < 10; ++i)
        EXPECT_EQ(texts(i).size(), 1u) << "row " << i + 1 << " not played yet";
    const std::vector<std::string> total = texts(10);
    ASSERT_EQ(total.size(), 7u);
    EXPECT_EQ(total[0], "Total");
    EXPECT_EQ(total[1], formatStr("P%d B%d T%d", wins[0], wins[1], wins[2]));
    for (int seat = 0; seat < 5; ++seat) {
        EXPECT_EQ(total[static_cast<size_t>(seat + 2)],
                  moneyFormat::signedChange(control.readUserInfo(seat).matchScore, true));
    }
    // Without a real gain or loss the comparisons above could pass on zeros alone; the fixed seed
    // keeps this from depending on luck.
    EXPECT_NE(total[2], "$0") << "three rounds of one chip each leave a result";
}

TEST_F(ScoreTable, FifteenRoundsMakeSixteenRowsThatScrollFromTheTop) {
    openAfter(15);
    EXPECT_EQ(texts(14)[0], "15");
    EXPECT_EQ(texts(15)[0], "总计");
    EXPECT_EQ(listRow(16), nullptr);
    const stage::ScrollView* view = table->bound<stage::ScrollView>("content");
    const float rowHeight = listRow(0)->getContentSize().height;
    EXPECT_FLOAT_EQ(view->getContentSize().height, 16 * rowHeight);
    EXPECT_GT(view->getContentSize().height, view->getViewSize().height);
    // At the top of the list the offset is the view's height less the content's, a negative number
    // when the content is taller. An offset of 0 would show the bottom.
    EXPECT_FLOAT_EQ(view->getContentOffset().y,
                    view->getViewSize().height - view->getContentSize().height);
    // The first row's top is the view's top.
    const stage::Vec2 viewTop = view->convertToWorldSpace({0, view->getViewSize().height});
    EXPECT_NEAR(list->convertToWorldSpace(listRow(0)->getPosition()).y, viewTop.y, 0.01);
}

TEST_F(ScoreTable, StripesFadeTheRowPictureButNotItsNumbers) {
    openAfter(2);
    for (int i = 0; i <= 10; ++i) {
        stage::Sprite* row = listRow(i);
        ASSERT_NE(row, nullptr);
        // Odd indexes are transparent, so rounds 2, 4 and so on lose their stripe, while the total
        // at index 10 keeps its own.
        EXPECT_EQ(row->getOpacity(), i % 2 == 1 ? 0 : 255) << i;
        // The displayed opacity includes what a parent passes down, so this fails if a faded row
        // takes its numbers with it. The label's own opacity would not show that.
        for (stage::Label* label : findAll<stage::Label>(row))
            EXPECT_EQ(label->getDisplayedOpacity(), 255) << i;
    }
}

TEST_F(ScoreTable, ATouchedRowIsHighlightedAndTheListStillScrolls) {
    openAfter(12);
    stage::Sprite* highlight = list->bound<stage::Sprite>("tableRowHighlight");
    ASSERT_NE(highlight, nullptr);
    EXPECT_FALSE(highlight->isVisible());
    stage::Sprite* row = listRow(2);
    run->game().driver().tap(centreOf(row));
    // One highlight sprite serves the whole list: it is hidden until a row is touched, then placed
    // over that row with the same position and anchor.
    EXPECT_TRUE(highlight->isVisible());
    EXPECT_EQ(highlight->getPosition(), row->getPosition());
    EXPECT_EQ(highlight->getAnchorPoint(), row->getAnchorPoint());
    EXPECT_EQ(highlight->getZOrder(), listScoreTable::kHighlightZ);

    const stage::Vec2 before = table->bound<stage::ScrollView>("content")->getContentOffset();
    // Taken before the drag, since the row moves along with the list once it scrolls.
    const stage::Vec2 start = centreOf(listRow(4));
    stage::Driver& driver = run->game().driver();
    // The finger goes up 40 points in two steps. The content follows it, so the offset rises from
    // its negative start towards 0.
    driver.touchDown(start);
    driver.touchMove(start + stage::Vec2(0, 20));
    driver.touchMove(start + stage::Vec2(0, 40));
    driver.touchUp(start + stage::Vec2(0, 40));
    EXPECT_GT(table->bound<stage::ScrollView>("content")->getContentOffset().y, before.y);
    EXPECT_EQ(highlight->getPosition(), listRow(4)->getPosition())
        << "the touch that began the drag";
}

TEST_F(ScoreTable, ARowScrolledOutOfViewTakesNoTouch) {
    openAfter(15);
    stage::ScrollView* view = table->bound<stage::ScrollView>("content");
    view->setContentOffset({0, 0});  // the list at its bottom: the first rows above the view
    stage::Sprite* highlight = list->bound<stage::Sprite>("tableRowHighlight");
    const stage::Vec2 hidden = centreOf(listRow(0));
    // Proves that row 0 really lies above the view's upper edge; otherwise the tap below would
    // show nothing about hidden rows.
    ASSERT_GT(view->convertToNodeSpace(hidden).y, view->getViewSize().height);
    run->game().driver().tap(hidden);
    EXPECT_FALSE(highlight->isVisible());

    // Index 15 is the total under fifteen rounds, which is in view when the list stands at its
    // bottom. Tapping it shows that touches still work after the scroll.
    stage::Sprite* shown = listRow(15);
    ASSERT_LT(view->convertToNodeSpace(centreOf(shown)).y, view->getViewSize().height);
    run->game().driver().tap(centreOf(shown));
    EXPECT_TRUE(highlight->isVisible());
    EXPECT_EQ(highlight->getPosition(), shown->getPosition());
}

TEST_F(ScoreTable, NothingBeneathReactsUntilItCloses) {
    openAfter(1);
    run->tapUnderneath();
    EXPECT_EQ(run->under()->presses, 0);
    EXPECT_EQ(run->under()->touches, 0);
    // The taps before may have left requests in the record; clearing it makes the single click
    // below the close button's own.
    stage::AudioEngine::shared().clearRecord();
    stage::MenuItemSprite* close = findAll<stage::MenuItemSprite>(table).at(0);
    run->game().tapNode(close);
    EXPECT_EQ(effectsPlayed(kClickSound), 1);
    // The fixture's reference keeps the pop-up alive after it has left the scene, so its parent
    // can still be asked for.
    EXPECT_EQ(table->getParent(), nullptr);
    // The same tap as before now gets through, which shows that the zeros above were the pop-up's
    // doing and not a tap that missed.
    run->tapUnderneath();
    EXPECT_EQ(run->under()->presses, 1);
    EXPECT_EQ(run->under()->touches, 1);
}

}  // namespace
