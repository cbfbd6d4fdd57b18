// The player's badges on the table: each caption under its own badge at
// every screen size, the rank plate opening the rank ladder (every rank with
// the money it needs, the player's row lit, the progress to the next), the
// days plate opening what the days count, both closing with their button,
// and neither opening while cards are dealt.
#include <gtest/gtest.h>

#include <string>

#include "TableRun.h"
#include "control/BaccaratControl.h"
#include "control/RankShow.h"
#include "frame/TouchHelpers.h"
#include "stage/application/Director.h"
#include "stage/base/TextRef.h"
#include "stage/drawing/SpriteFrameCache.h"
#include "widgets/daysInfo.h"
#include "widgets/rankLadder.h"

using namespace gametest;

namespace {

// Gives the node's box in world coordinates, so that nodes under different parents can be
// compared. Only two opposite corners are transformed, which is right for moved and scaled parents
// but not for rotated ones. The node must have a parent.
stage::Rect screenBox(stage::Node* node) {
    const stage::Rect box = node->getBoundingBox();
    // The bounding box is expressed in the parent's space, so the parent's transform applies here;
    // the node's own would count its position and scale twice.
    const stage::AffineTransform toWorld = node->getParent()->getNodeToWorldTransform();
    const stage::Vec2 low = toWorld.apply(box.origin);
    const stage::Vec2 high = toWorld.apply({box.getMaxX(), box.getMaxY()});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// `caption` lies under `badge`: below it, close, and centred within it.
void expectUnder(stage::Node* caption, const stage::Rect& badge, const std::string& what) {
    const stage::Rect text = screenBox(caption);
    // Y grows upwards, so the caption's top edge is compared with the badge's bottom edge. With a
    // badge bottom at 100, the caption's top may lie from 92 to 101: an overlap of 1 or a gap of 8
    // still passes.
    EXPECT_LE(text.getMaxY(), badge.getMinY() + 1) << what;
    EXPECT_GE(text.getMaxY(), badge.getMinY() - 8) << what;
    // Only the caption's middle has to lie within the badge's width, so a caption wider than its
    // badge still passes.
    EXPECT_GE(text.getMidX(), badge.getMinX()) << what;
    EXPECT_LE(text.getMidX(), badge.getMaxX()) << what;
}

// Taps the close button of the pop-up `root`.
void pressClose(TableRun& run, stage::Node* root) {
    for (stage::MenuItemSprite* item : findAll<stage::MenuItemSprite>(root)) {
        // The button is recognised by the frame name stored as user object on its normal image.
        // The cast gives null for an image without such a text, and that item is passed over.
        auto* name = dynamic_cast<stage::TextRef*>(item->getNormalImage()->getUserObject());
        if (name && name->getText() == "btnClose.png") {
            // The tap may take the pop-up and its buttons away, so the function returns at once
            // and touches none of the collected items afterwards.
            run.game().tapNode(item);
            return;
        }
    }
    // This failure does not stop the test: the caller goes on to its own checks, which then report
    // the pop-up still open.
    ADD_FAILURE() << "no close button";
}

TEST(TableBadges, EachCaptionSitsUnderItsBadgeAtEverySize) {
    const int sizes[][2] = {{480, 320}, {800, 480}, {1136, 640}};
    for (const auto& size : sizes) {
        // The screen size is set when the run is built, so each size gets a table of its own.
        TableRun run(size[0], size[1], "en", 100000);
        CCdesktop* desk = run.desk();
        const std::string at = std::to_string(size[0]) + "x" + std::to_string(size[1]);
        // Each plate's one label is its caption.
        auto captionOf = [&](const char* plate) {
            // A plate without a label makes at(0) throw, which fails the test instead of reading
            // past the end.
            return findAll<stage::Label>(desk->bound<stage::Node>(plate)).at(0);
        };
        EXPECT_EQ(captionOf("rankPlate")->getString(), "Rank");
        EXPECT_EQ(captionOf("daysPlate")->getString(), "Days");
        expectUnder(captionOf("rankPlate"), screenBox(desk->bound<stage::Node>("rank")),
                    "Rank at " + at);
        const stage::Rect slot2 = screenBox(desk->bound<stage::Node>("slot2"));
        const stage::Rect slot1 = screenBox(desk->bound<stage::Node>("slot1"));
        // The two day slots count as one badge, with slot2 on the left: from the left edge of
        // slot2 to the right edge of slot1, and down to the lower of their bottoms. Slots spanning
        // 10 to 20 and 22 to 32 give a width of 22. The height plays no part in expectUnder.
        const stage::Rect days{slot2.getMinX(), std::min(slot1.getMinY(), slot2.getMinY()),
                               slot1.getMaxX() - slot2.getMinX(), slot1.size.height};
        expectUnder(captionOf("daysPlate"), days, "Days at " + at);
        // Each badge lies on its plate, the plate the tap goes to.
        for (const char* badge : {"rank", "slot1", "slot2"}) {
            const stage::Rect box = screenBox(desk->bound<stage::Node>(badge));
            const stage::Rect plate = screenBox(
                desk->bound<stage::Node>(std::string(badge) == "rank" ? "rankPlate" : "daysPlate"));
            EXPECT_TRUE(plate.containsPoint({box.getMidX(), box.getMidY()})) << badge << " " << at;
        }
    }
}

TEST(TableBadges, ProgressSaysTheRankAndWhatTheNextNeeds) {
    TableRun run("en", 100000);
    struct Case {
        long long money;
        const char* text;
    };
    // The cases sit on both sides of a threshold: 1,999 is one short of rank 1, while 2,000 is
    // already rank 1 and lacks 14,000 to the 16,000 of rank 2. The last case asks for the score of
    // a rank above the top one and must still read as rank 31.
    const Case cases[] = {
        {0, "Rank 0: $2,000 more to reach rank 1"},
        {1999, "Rank 0: $1 more to reach rank 1"},
        {2000, "Rank 1: $14,000 more to reach rank 2"},
        {RankShow::getRankScore(31) - 1, "Rank 30: $1 more to reach rank 31"},
        {RankShow::getRankScore(31), "Rank 31: the highest rank!"},
        {RankShow::getRankScore(40), "Rank 31: the highest rank!"},
    };
    for (const Case& c : cases) EXPECT_EQ(rankLadder::progressText(c.money), c.text) << c.money;
}

TEST(TableBadges, TheRankPlateOpensTheLadderAndItsCloseButtonClosesIt) {
    TableRun run("en", 123456);
    run.open();
    run.tap(run.desk()->bound<stage::Node>("rankPlate"));
    run.wait(0.5f);
    // The whole running scene is searched, so the test does not depend on which layer the ladder
    // is attached to, and a second ladder would be noticed.
    std::vector<rankLadder*> shown =
        findAll<rankLadder>(stage::Director::shared().getRunningScene());
    ASSERT_EQ(shown.size(), 1u);
    rankLadder* ladder = shown[0];
    const int own = RankShow::getRank(123456);  // 3
    EXPECT_EQ(ladder->bound<stage::Label>("progress")->getString(),
              rankLadder::progressText(123456));
    for (int rank = 0; rank < rankLadder::kRanks; ++rank) {
        stage::Sprite* row = ladder->rowOf(rank);
        ASSERT_NE(row, nullptr) << rank;
        // The order of the children matters as well as their number: the money label is read below
        // as child 2. A missing or added child stops the test here, before that index is used.
        ASSERT_EQ(row->getChildrenCount(), 3u) << "badge, name, money";
        const std::string figure = BaccaratControl::longlongToStr(RankShow::getRankScore(rank));
        EXPECT_EQ(dynamic_cast<stage::Label*>(row->getChildren()[2].get())->getString(),
                  std::string("$").append(figure));
        if (rank > 0) {
            // Y grows upwards, so a smaller y means further down. Rank 0 has no row before it to
            // compare with.
            EXPECT_LT(row->getPositionY(), ladder->rowOf(rank - 1)->getPositionY()) << "top down";
        }
    }
    const stage::SpriteFrame* lit =
        stage::SpriteFrameCache::shared().spriteFrameByName("tableRowHighlight.png");
    EXPECT_TRUE(ladder->rowOf(own)->isFrameDisplayed(lit)) << "the player's row is lit";
    // The next row has to show another frame, otherwise a ladder with every row lit would pass.
    EXPECT_FALSE(ladder->rowOf(own + 1)->isFrameDisplayed(lit));
    // The player's row is in view.
    auto* view = ladder->bound<stage::ScrollView>("ladderView");
    // The content offset becomes negative as the view moves up the content, so its negative is the
    // content height at the view's bottom edge. An offset of -300 in a view 200 high shows 300 to
    // 500, and the row's y must fall in that range.
    const float shownBottom = -view->getContentOffset().y;
    const float rowY = ladder->rowOf(own)->getPositionY();
    EXPECT_GE(rowY, shownBottom);
    EXPECT_LE(rowY, shownBottom + view->getViewSize().height);
    // The table is off while it is open, and back on once it is closed.
    run.tapArea(BaccaratBanker);
    EXPECT_EQ(BaccaratControl::shared().getBetJetton(0, -1, -1), 0);
    pressClose(run, ladder);
    EXPECT_TRUE(findAll<rankLadder>(stage::Director::shared().getRunningScene()).empty());
    run.tapArea(BaccaratBanker);
    // The same tap now puts a chip down, which shows that the zero above came from the open ladder
    // and not from a tap that misses.
    EXPECT_EQ(BaccaratControl::shared().getBetJetton(0, -1, -1), 1);
}

TEST(TableBadges, TheDaysPlateExplainsTheDaysAndTheDailyReward) {
    TableRun run("en", 100000);
    run.open();
    run.tap(run.desk()->bound<stage::Node>("daysPlate"));
    run.wait(0.5f);
    std::vector<daysInfo*> shown = findAll<daysInfo>(stage::Director::shared().getRunningScene());
    ASSERT_EQ(shown.size(), 1u);
    // The days shown are the prestige value in the record of seat 0, and the label must match the
    // text built from that same value.
    const long long days = BaccaratControl::shared().readUserInfo(0).prestige;
    EXPECT_EQ(shown[0]->bound<stage::Label>("daysText")->getString(), daysInfo::daysText(days));
    // A fixed number checks the wording itself; the comparison above would also pass if daysText
    // left the number out.
    EXPECT_NE(daysInfo::daysText(15).find("15 days"), std::string::npos);
    bool rewardSaid = false;
    // The reward line is looked for by its words among all labels of the pop-up, and one match is
    // enough.
    for (stage::Label* label : findAll<stage::Label>(shown[0]))
        rewardSaid = rewardSaid || label->getString() ==
                                       "The first successful share of each day pays the daily "
                                       "reward: 0 to 9,900 chips.";
    EXPECT_TRUE(rewardSaid);
    pressClose(run, shown[0]);
    EXPECT_TRUE(findAll<daysInfo>(stage::Director::shared().getRunningScene()).empty());
}

TEST(TableBadges, NeitherOpensWhileCardsAreDealt) {
    TableRun run("en", 100000);
    run.open();
    run.tapArea(BaccaratBanker);
    run.press("btnDeal_zh.png");
    run.tap(run.desk()->bound<stage::Node>("rankPlate"));
    run.tap(run.desk()->bound<stage::Node>("daysPlate"));
    // A pop-up that did open gets time to appear, so the empty searches below mean that neither
    // tap was taken.
    run.wait(0.3f);
    stage::Scene* scene = stage::Director::shared().getRunningScene();
    EXPECT_TRUE(findAll<rankLadder>(scene).empty());
    EXPECT_TRUE(findAll<daysInfo>(scene).empty());
}

}  // namespace
