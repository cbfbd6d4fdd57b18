// The roads strip on the felt through the real table scene: it follows the
// rounds from the reveal, lays the bead plate in columns of six and the Big
// Road where the roads library places it, keeps both on their newest
// columns, counts the winners, lies clear of every bet area, card slot and
// portrait at every screen size, and opens the full roads view when tapped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableRun.h"
#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "roads/BeadPlate.h"
#include "roads/BigRoad.h"
#include "roads/RoundSequence.h"
#include "stage/drawing/SpriteFrameCache.h"
#include "table/CCscorePanel.h"

using namespace gametest;

namespace {

// The frame is looked up by name in the shared cache at each call, so a sprite passes by what it
// displays, wherever it stands and whatever hangs on it.
bool shows(stage::Sprite* sprite, const std::string& frame) {
    return sprite->isFrameDisplayed(stage::SpriteFrameCache::shared().spriteFrameByName(frame));
}

// The node's box on the screen.
stage::Rect screenBox(stage::Node* node) {
    // getBoundingBox gives the box in the parent's coordinates, so the parent's transform, not the
    // node's own, takes it to the screen. Mapping two opposite corners is enough while the
    // ancestors only move and scale; under a rotation all four would count.
    const stage::Rect box = node->getBoundingBox();
    const stage::AffineTransform toWorld = node->getParent()->getNodeToWorldTransform();
    const stage::Vec2 low = toWorld.apply(box.origin);
    const stage::Vec2 high = toWorld.apply({box.getMaxX(), box.getMaxY()});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The comparisons are strict, so boxes that merely share an edge do not meet: one ending at x =
// 100 and one starting there pass as clear.
bool meet(const stage::Rect& a, const stage::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

// The strip's newest column and a free one beside it end its view.
void expectNewestColumnsShown(const RoadStrip& strip, int columns) {
    stage::ScrollView* view = strip.getView();
    const float cell = strip.cellSize().width;
    // The content offset goes negative as the strip scrolls to later columns, so its negation plus
    // the view's width is the content x at the view's right edge.
    const float shownRight = -view->getContentOffset().x + view->getViewSize().width;
    // With cells 12 wide, two columns must end the view at (2 + 1) * 12 = 36. While that is less
    // than the view's width, the strip stays unscrolled and the width itself is expected.
    EXPECT_FLOAT_EQ(shownRight, std::max(view->getViewSize().width, (columns + 1) * cell));
}

TEST(FeltRoads, FollowTheRoundsFromTheReveal) {
    TableRun run("en", 100000000, 10, 5);
    FeltRoads& roads = run.desk()->roads();
    run.open();
    for (int round = 0; round < 3; ++round) {
        run.tapArea(BaccaratBanker);
        run.press("btnDeal_zh.png");
        EXPECT_EQ(roads.rounds(), round) << "nothing new before the reveal";
        ASSERT_TRUE(run.untilBettingOpens());
        EXPECT_EQ(roads.rounds(), round + 1);
    }
    // Each round has a bead, ties included, so three rounds give three marks whatever the results;
    // the Big Road would not promise that.
    EXPECT_EQ(roads.beadPlate().marks().size(), 3u);
}

TEST(FeltRoads, ALongShoeFillsColumnsOfSixAndTheBigRoadOnTheirNewestColumns) {
    TableRun run("zh", 100000000, 10, 5);
    FeltRoads& roads = run.desk()->roads();
    std::string error;
    // A capital is a round's winner, and a small p or b after it marks that round's Player or
    // Banker pair, so "TTBpb" is three rounds, not five.
    const std::string sequence =
        "TTBpbBBBBBBBBTTTPPbPTBPBPBPPPBBTBPPPPPPPPBBBPBPBPBTTPBBPBPPBBBPPBPB";
    const std::vector<RoadRound> shoe = parseRoundSequence(sequence, error).value();
    BigRoad expected;
    int wins[3] = {};
    // The same rounds go to the strip, to a separate BigRoad and to a plain tally, so the checks
    // below compare the strip with results it did not supply.
    for (const RoadRound& round : shoe) {
        roads.addRound(static_cast<BaccaratType>(round.winner), round.playerPair, round.bankerPair);
        expected.addRound(round);
        ++wins[static_cast<int>(round.winner)];
    }
    // Indexed by the winner's number, as are wins and the count labels below: 0 Player, 1 Banker,
    // 2 Tie.
    const char* const beads[] = {"playerChip_zh.png", "bannkerChip_zh.png", "tieChip_zh.png"};
    const std::vector<stage::Sprite*> marks = roads.beadPlate().marks();
    ASSERT_EQ(marks.size(), shoe.size());
    for (size_t i = 0; i < shoe.size(); ++i) {
        EXPECT_EQ(marks[i]->getPosition(),
                  roads.beadPlate().cellPosition(beadPlateCell(static_cast<int>(i))));
        EXPECT_TRUE(shows(marks[i], beads[static_cast<int>(shoe[i].winner)])) << "bead " << i;
    }
    // Round 7 heads the second column, at the top.
    EXPECT_EQ(marks[6]->getPositionX(), marks[5]->getPositionX() + 12);
    // y grows upwards, so the top cell of the second column has a greater y than the sixth bead,
    // at the bottom of the first.
    EXPECT_GT(marks[6]->getPositionY(), marks[5]->getPositionY());
    const std::vector<stage::Sprite*> entries = roads.bigRoadStrip().marks();
    // Ties add no entry of their own, so this size is compared with the library's entries, not
    // with the shoe. The assertion also guards the indexing in the loop.
    ASSERT_EQ(entries.size(), expected.entries().size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const BigRoadEntry& entry = expected.entries()[i];
        EXPECT_EQ(entries[i]->getPosition(), roads.bigRoadStrip().cellPosition(entry.cell));
        EXPECT_TRUE(shows(entries[i], entry.banker ? "bigRoadBanker.png" : "bigRoadPlayer.png"));
        // The felt draws one slash however many ties an entry has, and no pair dots: the opening
        // entry, with two ties and both pairs, has one child here.
        EXPECT_EQ(entries[i]->getChildrenCount(), entry.ties > 0 ? 1u : 0u) << "the tie slash";
    }
    expectNewestColumnsShown(roads.beadPlate(), beadPlateColumns(static_cast<int>(shoe.size())));
    expectNewestColumnsShown(roads.bigRoadStrip(), expected.columnCount());
    const char* const counts[] = {"feltPlayerCount", "feltBankerCount", "feltTieCount"};
    for (int winner = 0; winner < 3; ++winner)
        EXPECT_EQ(run.desk()->bound<stage::Label>(counts[winner])->getString(),
                  std::to_string(wins[winner]));
}

TEST(FeltRoads, LieClearOfTheAreasTheCardsAndThePortraitsAtEverySize) {
    const int sizes[][2] = {{480, 320}, {800, 480}, {1136, 640}};
    for (const auto& size : sizes) {
        TableRun run(size[0], size[1], "en", 100000, 1);
        CCdesktop* desk = run.desk();
        // The strip, areas, portraits and cards may hang from different parents, so they are
        // compared on the screen.
        const stage::Rect strip = screenBox(desk->bound<stage::Node>("feltRoads"));
        std::vector<stage::Node*> kept;
        for (int area = 0; area < kBaccaratAreaNum; ++area) kept.push_back(run.area(area));
        for (int seat = 1; seat <= 4; ++seat)
            kept.push_back(desk->bound<stage::Node>("playerPos" + std::to_string(seat)));
        CCdealCards* cards = desk->bound<CCdealCards>("dealPoker");
        // No round is dealt, so the cards are measured where the new table places them, third
        // cards included.
        for (const char* card : {"player1", "player2", "player3", "banker1", "banker2", "banker3"})
            kept.push_back(cards->bound<stage::Node>(card));
        for (stage::Node* node : kept)
            EXPECT_FALSE(meet(strip, screenBox(node))) << size[0] << "x" << size[1];
        EXPECT_LE(strip.getMaxY(), static_cast<float>(size[1]));
    }
}

TEST(FeltRoads, ATapOnTheStripOpensTheFullRoadsView) {
    TableRun run("en", 100000, 1);
    run.open();
    CCscorePanel* panel = run.desk()->bound<CCscorePanel>("myScorePanel");
    // Checked before the tap, so that the panel's being visible later can only come from it.
    EXPECT_FALSE(panel->isVisible());
    run.tap(run.desk()->bound<stage::Node>("feltRoads"));
    run.wait(0.5f);
    EXPECT_TRUE(panel->isVisible());
    // Opening the roads view must leave the betting panel in place.
    EXPECT_FALSE(run.desk()->betting().isPanelHidden());
}

}  // namespace
