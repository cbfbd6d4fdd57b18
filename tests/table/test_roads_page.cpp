// The score panel's roads page through the real table scene: the tabs, the
// roads following the rounds from the reveal on, every mark drawn where the
// roads library places it with its decorations, the strips kept on the
// newest column, the ask buttons blinking for 3 s, both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "TableRun.h"
#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "frame/CCBMyReader.h"
#include "roads/RoundSequence.h"
#include "stage/application/Director.h"
#include "stage/drawing/SpriteFrameCache.h"
#include "table/CCscorePanel.h"

using namespace gametest;

namespace {

// Compares the sprite with the frame registered under this name in the shared cache, so a mark in
// the wrong colour or of the wrong road fails even when it lies in the right cell.
bool shows(stage::Sprite* sprite, const std::string& frame) {
    return sprite->isFrameDisplayed(stage::SpriteFrameCache::shared().spriteFrameByName(frame));
}

// The stems follow the order of RoadsPage::Road, so the road is the index: BigEyeBoy in red gives
// "bigEyeBoyRed.png". The first stem only keeps the others in place, since the callers here pass
// derived roads; Big Road frames are named by winner instead.
std::string derivedFrame(RoadsPage::Road road, RoadColour colour) {
    const char* const stems[] = {"bigRoad", "bigEyeBoy", "smallRoad", "cockroachPig"};
    return std::string(stems[road]) + (colour == RoadColour::Red ? "Red.png" : "Blue.png");
}

// Looks one level down only, in child order, and skips children of other types. A decoration on a
// mark is therefore not mistaken for a mark. The pointers are borrowed and last only as long as
// the node keeps its children.
template <typename T>
std::vector<T*> childrenOf(stage::Node* node) {
    std::vector<T*> found;
    for (const auto& child : node->getChildren())
        if (auto* typed = dynamic_cast<T*>(child.get())) found.push_back(typed);
    return found;
}

// Every mark of every road where the library has it, in its frame, with the
// Big Road's tie slash and count and pair dots; each strip on its newest column.
void expectDrawnAsPlaced(const RoadsPage& page) {
    const ShoeRoads& roads = page.getRoads();
    const RoadStrip& big = page.getStrip(RoadsPage::BigRoad);
    const std::vector<stage::Sprite*> marks = big.marks();
    const auto& entries = roads.bigRoad().entries();
    ASSERT_EQ(marks.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const BigRoadEntry& entry = entries[i];
        EXPECT_EQ(marks[i]->getPosition(), big.cellPosition(entry.cell)) << "entry " << i;
        EXPECT_TRUE(shows(marks[i], entry.banker ? "bigRoadBanker.png" : "bigRoadPlayer.png"));
        const size_t decorations =
            (entry.ties > 0) + (entry.ties > 1) + entry.playerPair + entry.bankerPair;
        EXPECT_EQ(marks[i]->getChildrenCount(), decorations) << "entry " << i;
        const std::vector<stage::Label*> counts = childrenOf<stage::Label>(marks[i]);
        if (entry.ties > 1) {
            ASSERT_EQ(counts.size(), 1u);
            EXPECT_EQ(counts[0]->getString(), std::to_string(entry.ties));
        } else {
            EXPECT_TRUE(counts.empty());
        }
    }
    for (DerivedRoadKind kind : kDerivedRoadKinds) {
        const auto road = static_cast<RoadsPage::Road>(kind);
        const RoadStrip& strip = page.getStrip(road);
        const auto& placed = roads.derived(kind).marks();
        const std::vector<stage::Sprite*> drawn = strip.marks();
        ASSERT_EQ(drawn.size(), placed.size()) << "road " << road;
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(drawn[i]->getPosition(), strip.cellPosition(placed[i].cell));
            EXPECT_TRUE(shows(drawn[i], derivedFrame(road, placed[i].colour)));
        }
    }
    const int columns[] = {roads.bigRoad().columnCount(),
                           roads.derived(DerivedRoadKind::BigEyeBoy).columnCount(),
                           roads.derived(DerivedRoadKind::SmallRoad).columnCount(),
                           roads.derived(DerivedRoadKind::CockroachPig).columnCount()};
    for (int road = 0; road < RoadsPage::kRoadCount; ++road) {
        const RoadStrip& strip = page.getStrip(static_cast<RoadsPage::Road>(road));
        stage::ScrollView* view = strip.getView();
        const float cell = strip.cellSize().width;
        // The newest column and a free one beside it end the view.
        const float shownRight = -view->getContentOffset().x + view->getViewSize().width;
        EXPECT_FLOAT_EQ(shownRight, std::max(view->getViewSize().width, (columns[road] + 1) * cell))
            << "road " << road;
    }
}

TEST(RoadsPage, FollowsTheRoundsFromTheRevealAndStartsOnTheBeadRoad) {
    TableRun run("zh", 100000000, 10, 5);
    CCdesktop* desk = run.desk();
    CCscorePanel* panel = desk->bound<CCscorePanel>("myScorePanel");
    EXPECT_EQ(panel->getPage(), CCscorePanel::BeadRoadPage);
    EXPECT_TRUE(panel->getBeadRoad()->getParent()->isVisible());
    run.open();
    run.press("btnRoad_zh.png");
    run.wait(0.5f);
    run.tap(panel->bound<stage::MenuItem>("roadsTab"));
    ASSERT_EQ(panel->getPage(), CCscorePanel::RoadsPageShown);
    EXPECT_EQ(effectsPlayed("clickButton.ogg"), 2);
    // The view is modal: a tap on a bet area outside it closes it and bets nothing.
    run.tapArea(BaccaratBanker);
    EXPECT_FALSE(panel->isOpen());
    EXPECT_EQ(BaccaratControl::shared().getBetJetton(0, -1, -1), 0);

    std::vector<RoadRound> dealt;
    for (int round = 0; round < 4; ++round) {
        run.tapArea(BaccaratBanker);
        run.press("btnDeal_zh.png");
        const roundResult result = *BaccaratControl::shared().getBaccaratDesktop()->currentResult();
        dealt.push_back(
            {static_cast<RoadWinner>(result.winner), result.playerPair, result.bankerPair});
        // Nothing new before the reveal.
        EXPECT_EQ(panel->getRoadsPage().getRoads().roundCount(), round);
        ASSERT_TRUE(run.untilBettingOpens());
        EXPECT_EQ(panel->getRoadsPage().getRoads().roundCount(), round + 1);
    }
    ShoeRoads expected;
    for (const RoadRound& round : dealt) expected.addRound(round);
    const ShoeRoads& shown = panel->getRoadsPage().getRoads();
    ASSERT_EQ(shown.bigRoad().entries().size(), expected.bigRoad().entries().size());
    for (size_t i = 0; i < expected.bigRoad().entries().size(); ++i)
        EXPECT_EQ(shown.bigRoad().entries()[i].cell, expected.bigRoad().entries()[i].cell);
    expectDrawnAsPlaced(panel->getRoadsPage());

    run.press("btnRoad_zh.png");
    run.wait(0.5f);
    run.tap(panel->bound<stage::MenuItem>("beadTab"));
    EXPECT_EQ(panel->getPage(), CCscorePanel::BeadRoadPage);
    EXPECT_EQ(panel->getBeadRoad()->getRoundCount(), 4);
}

// A long shoe straight into a panel of the running table, as the table
// adds its rounds: a seeded stream of streaky rounds with ties and pairs.
std::vector<RoadRound> longShoe() {
    // A fixed seed, so repeated runs draw the same shoe and a failure can be reproduced.
    std::mt19937 random(42);
    std::uniform_real_distribution<double> chance(0, 1);
    std::vector<RoadRound> shoe;
    RoadWinner last = RoadWinner::Banker;
    for (int i = 0; i < 90; ++i) {
        RoadRound round;
        const double draw = chance(random);
        // One draw decides the winner: below 0.1 a tie, from there to 0.6 the last side again,
        // above that the other side. After a Banker win, 0.35 gives Banker and 0.75 gives Player.
        round.winner = draw < 0.1 ? RoadWinner::Tie
                       : draw < 0.6
                           ? last
                           : (last == RoadWinner::Banker ? RoadWinner::Player : RoadWinner::Banker);
        round.playerPair = chance(random) < 0.1;
        round.bankerPair = chance(random) < 0.1;
        // A tie leaves the last side as it was, so a streak can run on across ties.
        if (round.winner != RoadWinner::Tie) last = round.winner;
        shoe.push_back(round);
    }
    return shoe;
}

TEST(RoadsPage, ALongShoeIsDrawnWhereTheLibraryPlacesIt) {
    TableRun run("en", 100000000, 10, 5);
    CCscorePanel* panel = run.desk()->bound<CCscorePanel>("myScorePanel");
    // Leading ties, a long streak with its tail, ties on ties, both pairs.
    std::string error;
    const std::string opening = "TTBpbBBBBBBBBTTTPPbPTBP";
    std::vector<RoadRound> shoe = parseRoundSequence(opening, error).value();
    for (const RoadRound& round : longShoe()) shoe.push_back(round);
    for (const RoadRound& round : shoe) {
        panel->addRound(static_cast<BaccaratType>(round.winner), round.playerPair,
                        round.bankerPair);
    }
    const RoadsPage& page = panel->getRoadsPage();
    ASSERT_EQ(page.getRoads().roundCount(), static_cast<int>(shoe.size()));
    ASSERT_GT(page.getRoads().bigRoad().columnCount(), 20);  // wider than the view
    expectDrawnAsPlaced(page);
    // The grid's tiles cover the whole content, and no more than a tile beyond.
    for (int road = 0; road < RoadsPage::kRoadCount; ++road) {
        const RoadStrip& strip = page.getStrip(static_cast<RoadsPage::Road>(road));
        const float tileWidth = 14 * strip.cellSize().width;
        const float tiles = 1 + static_cast<float>(strip.marks(RoadStrip::kTileTag).size());
        EXPECT_GE(tiles * tileWidth, strip.getView()->getContentSize().width) << road;
        EXPECT_LT((tiles - 1) * tileWidth, strip.getView()->getContentSize().width) << road;
    }
    const RoadStrip& big = page.getStrip(RoadsPage::BigRoad);
    // Dragged back to the start, the strips come back to their newest
    // columns for an ask, and the asked mark shows beside them.
    for (int road = 0; road < RoadsPage::kRoadCount; ++road)
        page.getStrip(static_cast<RoadsPage::Road>(road)).getView()->setContentOffset({0, 0});
    panel->askPlayer(nullptr);
    expectDrawnAsPlaced(page);
    ASSERT_EQ(big.marks(RoadStrip::kAskTag).size(), 1u);
    EXPECT_EQ(big.marks(RoadStrip::kAskTag)[0]->getPosition(),
              big.cellPosition(page.getRoads().ask(false).bigRoad.cell));
    // The opening entry carries the two leading ties (slash and count) and both pairs.
    stage::Sprite* first = big.marks().front();
    EXPECT_EQ(first->getPosition(), big.cellPosition({0, 0}));
    EXPECT_EQ(first->getChildrenCount(), 4u);

    // A new match's panel starts empty, on the bead road.
    panel->showPage(CCscorePanel::RoadsPageShown);
    panel->clear();
    EXPECT_EQ(panel->getPage(), CCscorePanel::BeadRoadPage);
    EXPECT_EQ(page.getRoads().roundCount(), 0);
    for (int road = 0; road < RoadsPage::kRoadCount; ++road) {
        const RoadStrip& strip = page.getStrip(static_cast<RoadsPage::Road>(road));
        stage::ScrollView* view = strip.getView();
        EXPECT_TRUE(strip.marks().empty());
        EXPECT_FLOAT_EQ(view->getContentSize().width, view->getViewSize().width);
        EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);
    }
}

// Entering the table is a scene change, which drops every frame no sprite
// shows yet: the marks of both pages must still be drawn afterwards.
TEST(RoadsPage, MarksAreDrawnAfterASceneChangeDroppedTheUnshownFrames) {
    TableRun run("en", 100000000, 10, 5);
    CCscorePanel* panel = run.desk()->bound<CCscorePanel>("myScorePanel");
    // Drops the unused textures at a chosen moment, with the panel already built and no round
    // added yet, so every mark below needs its frame after the drop.
    stage::Director::shared().getTextureCache().removeUnusedTextures();
    std::string error;
    const std::vector<RoadRound> shoe = parseRoundSequence("PBTpbBBPPTPbB", error).value();
    for (const RoadRound& round : shoe) {
        panel->addRound(static_cast<BaccaratType>(round.winner), round.playerPair,
                        round.bankerPair);
    }
    const std::vector<stage::Sprite*> beads = childrenOf<stage::Sprite>(panel->getBeadRoad());
    // The text holds 10 rounds, so 11 sprites are expected. Pair dots are children of their beads
    // and are not counted.
    EXPECT_EQ(beads.size(), shoe.size() + 1);  // and the hidden template
    expectDrawnAsPlaced(panel->getRoadsPage());
}

TEST(RoadsPage, AskButtonsBlinkTheNextMarksForThreeSeconds) {
    TableRun run("zh", 100000000, 10, 5);
    CCscorePanel* panel = run.desk()->bound<CCscorePanel>("myScorePanel");
    run.open();
    run.press("btnRoad_zh.png");
    run.wait(0.5f);
    run.tap(panel->bound<stage::MenuItem>("roadsTab"));
    std::string error;
    // The Big Road columns are BB, P, BBB, PP, B, long enough for all three derived roads to have
    // begun and so to answer an ask.
    const std::vector<RoadRound> shoe = parseRoundSequence("BBPBBBPPB", error).value();
    for (const RoadRound& round : shoe)
        panel->addRound(static_cast<BaccaratType>(round.winner), false, false);
    const RoadsPage& page = panel->getRoadsPage();

    // The last round is a Banker win, so the two asks test different places: Banker extends the
    // newest column, Player opens a new one.
    for (bool banker : {true, false}) {
        run.tap(panel->bound<stage::MenuItem>(banker ? "askBankerButton" : "askPlayerButton"));
        const AskRoad answer = page.getRoads().ask(banker);
        const RoadStrip& big = page.getStrip(RoadsPage::BigRoad);
        // Exactly one also shows that the first ask left no mark behind for the second.
        ASSERT_EQ(big.marks(RoadStrip::kAskTag).size(), 1u) << banker;
        stage::Sprite* next = big.marks(RoadStrip::kAskTag)[0];
        EXPECT_EQ(next->getPosition(), big.cellPosition(answer.bigRoad.cell));
        EXPECT_TRUE(shows(next, banker ? "bigRoadBanker.png" : "bigRoadPlayer.png"));
        for (DerivedRoadKind kind : kDerivedRoadKinds) {
            const auto road = static_cast<RoadsPage::Road>(kind);
            const RoadStrip& strip = page.getStrip(road);
            // The answer's array holds the derived roads only, so BigEyeBoy, road 1, is at index
            // 0.
            const auto& mark = answer.derived[road - 1];
            ASSERT_TRUE(mark);
            ASSERT_EQ(strip.marks(RoadStrip::kAskTag).size(), 1u) << road;
            stage::Sprite* blinking = strip.marks(RoadStrip::kAskTag)[0];
            EXPECT_EQ(blinking->getPosition(), strip.cellPosition(mark->cell));
            EXPECT_TRUE(shows(blinking, derivedFrame(road, mark->colour)));
        }
        // It blinks: faded part of the time, and gone after 3 s.
        bool faded = false;
        // 150 frames at 60 a second are 2.5 s: the mark must have dropped below half opacity at
        // least once and still be there. The 0.6 s waited afterwards bring it to 3.1 s, just past
        // the end.
        for (int frame = 0; frame < 150; ++frame) {
            run.game().frames(1);
            faded = faded || next->getOpacity() < 128;
        }
        EXPECT_TRUE(faded);
        EXPECT_EQ(big.marks(RoadStrip::kAskTag).size(), 1u);
        run.wait(0.6f);
        for (int road = 0; road < RoadsPage::kRoadCount; ++road)
            EXPECT_TRUE(page.getStrip(static_cast<RoadsPage::Road>(road))
                            .marks(RoadStrip::kAskTag)
                            .empty());
        // Big Eye Boy starts at the third column, as the second has no second row: BBB gives 3
        // marks, PP 2 and B 1, which makes 6.
        EXPECT_EQ(page.getStrip(RoadsPage::BigEyeBoy).marks().size(), 6u);  // the road unchanged
    }

    // Asking again restarts the blink; a new round ends it.
    run.tap(panel->bound<stage::MenuItem>("askBankerButton"));
    // The second ask must replace the first mark, not lay another over it.
    run.tap(panel->bound<stage::MenuItem>("askBankerButton"));
    EXPECT_EQ(page.getStrip(RoadsPage::BigRoad).marks(RoadStrip::kAskTag).size(), 1u);
    // No frame runs between the round and the check, so the mark must go at once and not with the
    // timer.
    panel->addRound(BaccaratPlayer, false, false);
    EXPECT_TRUE(page.getStrip(RoadsPage::BigRoad).marks(RoadStrip::kAskTag).empty());
    // On empty roads only the Big Road has an answer.
    panel->clear();
    // clear() has gone back to the bead road, so the roads page must be shown again before its ask
    // button can be tapped.
    panel->showPage(CCscorePanel::RoadsPageShown);
    run.tap(panel->bound<stage::MenuItem>("askPlayerButton"));
    EXPECT_EQ(page.getStrip(RoadsPage::BigRoad).marks(RoadStrip::kAskTag).size(), 1u);
    EXPECT_TRUE(page.getStrip(RoadsPage::CockroachPig).marks(RoadStrip::kAskTag).empty());
}

TEST(RoadsPage, TabsAndAskButtonsSpeakEachLanguageWithinTheirPlates) {
    struct Case {
        const char* language;
        // The order must match plates[] below, since text i is looked for on plate i.
        const char* texts[4];  // bead tab, roads tab, ask Banker, ask Player
    };
    const Case cases[] = {{"zh", {"珠盘路", "大路", "庄问路", "闲问路"}},
                          {"en", {"Bead Road", "Big Road", "Banker?", "Player?"}}};
    const int screens[][2] = {{480, 320}, {800, 480}, {1136, 640}};
    for (const Case& c : cases) {
        for (const auto& screen : screens) {
            // A bare stage is enough here, because only the panel's layout is loaded, without the
            // table. Each pass builds a new one for its size and language; root is declared after
            // it and so is released first.
            GameStage game(screen[0], screen[1], c.language);
            stage::RefPtr<stage::Node> root = CCBMyReader::nodeFromAutoFile("scorePanel.ccbi");
            auto* panel = dynamic_cast<CCscorePanel*>(root.get());
            ASSERT_NE(panel, nullptr);
            stage::MenuItem* plates[] = {panel->bound<stage::MenuItem>("beadTab"),
                                         panel->bound<stage::MenuItem>("roadsTab"),
                                         panel->bound<stage::MenuItem>("askBankerButton"),
                                         panel->bound<stage::MenuItem>("askPlayerButton")};
            const std::vector<stage::Label*> labels = findAll<stage::Label>(panel);
            for (int i = 0; i < 4; ++i) {
                // Labels are found by their exact words, so a text missing or left in the other
                // language fails at the ASSERT below.
                auto label = std::find_if(labels.begin(), labels.end(), [&](stage::Label* l) {
                    return l->getString() == c.texts[i];
                });
                ASSERT_NE(label, labels.end()) << c.language << ": " << c.texts[i];
                const stage::Rect plate = plates[i]->getBoundingBox();
                const stage::Rect words = (*label)->getBoundingBox();
                // Both boxes are upright rectangles, so two opposite corners inside the plate mean
                // that the whole text is inside.
                EXPECT_TRUE(plate.containsPoint({words.getMinX(), words.getMinY()}) &&
                            plate.containsPoint({words.getMaxX(), words.getMaxY()}))
                    << c.language << " " << screen[0] << ": " << c.texts[i];
            }
        }
    }
}

}  // namespace
