// A round on the table from a seeded shoe: the deal from the recorded cards,
// the points, the winner's voice, the chips flying home with their sound, the
// result labels, the score panel and the bead road, betting reopened, the
// table cleared 2.5 s later; and the end of the match with its message and the
// result screen asked for once.
#include <gtest/gtest.h>

#include <algorithm>

#include "ControlAccess.h"
#include "TableRun.h"
#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "frame/TouchHelpers.h"
#include "screens/MatchResultShow.h"
#include "stage/application/Director.h"
#include "stage/audio/AudioEngine.h"
#include "stage/drawing/SpriteFrameCache.h"
#include "widgets/CCPokerSprite.h"
#include "widgets/CCinfoShow.h"

using namespace gametest;

namespace {

BaccaratControl& control() {
    return BaccaratControl::shared();
}
TBaccaratDestop* table() {
    return control().getBaccaratDesktop();
}

// Looks the frame up by name in the shared cache, so the checks are on the picture really
// displayed, not on the data behind it.
bool shows(stage::Sprite* sprite, const std::string& frame) {
    return sprite->isFrameDisplayed(stage::SpriteFrameCache::shared().spriteFrameByName(frame));
}

// Counts the recorded requests that match in kind, file and loop together. An empty file name
// matches any file, but loop is compared in every case: a sound started as a loop is missed unless
// true is passed, as for "jettonsMove.ogg" below.
int requests(stage::AudioRequest::Kind kind, const std::string& file = "", bool loop = false) {
    int count = 0;
    for (const stage::AudioRequest& r : stage::AudioEngine::shared().getRecord()) {
        if (r.kind == kind && (file.empty() || r.file == file) && r.loop == loop) ++count;
    }
    return count;
}

// These three tables are indexed by the round's winner, in the order Player, Banker, Tie. They
// must keep the order of the winner values, which also serve as area numbers further down.
const char* const kVoices[] = {"playerWin_zh.ogg", "bankerWin_zh.ogg", "tieWin_zh.ogg"};
const char* const kWinnerWords[] = {"闲赢", "庄赢", "和局"};
const char* const kBeads[] = {"playerChip_zh.png", "bannkerChip_zh.png", "tieChip_zh.png"};

// The parameter is the seed handed to TableRun, so each value plays a different but repeatable
// shoe.
class TableRound : public ::testing::TestWithParam<long> {};

TEST_P(TableRound, PlaysShowsAndSettlesFromTheRecord) {
    TableRun run("zh", 100000, 1, GetParam());
    run.open();
    CCdesktop* desk = run.desk();
    // Player, Tie and Banker pair can be staked together; a chip on Banker beside the one on
    // Player would be refused.
    run.tapArea(BaccaratPlayer);
    run.tapArea(BaccaratTie);
    run.tapArea(BaccaratBankerPair);
    // Cleared after the bets, so that the counts below hold only the sounds of the deal and the
    // settlement.
    stage::AudioEngine::shared().clearRecord();
    run.press("btnDeal_zh.png");
    EXPECT_FALSE(desk->betting().isBettingOpen());
    EXPECT_EQ(table()->roundNo, 1);
    // The whole result is known as soon as DEAL is pressed, before any card is shown. It is
    // copied, so the later checks compare with this round whatever the table does meanwhile.
    const roundResult result = *table()->currentResult();
    for (int hand : {kBaccaratPlayerSeat, kBaccaratBankerSeat}) {
        TPokerCard cards[3];
        // The return value is the number of cards the hand really got; only that many entries of
        // the array are compared.
        const int n = table()->dealtCards(hand, cards);
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(shows(desk->bound<CCdealCards>("dealPoker")->getCard(hand, i),
                              CCPokerSprite::frameName(cards[i])))
                << hand << " " << i;
        }
    }

    // Dealt face down: the first card lies with its back up, then is turned over.
    stage::Sprite* first = desk->bound<CCdealCards>("dealPoker")->getCard(kBaccaratPlayerSeat, 0);
    // The card sprite itself shows the face and its single child is the back lying over it.
    // Turning the card over therefore shows as the child becoming invisible, somewhere between
    // 0.25 s and 1 s.
    ASSERT_EQ(first->getChildrenCount(), 1u);
    run.wait(0.25f);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->getChildren()[0]->isVisible());
    run.wait(0.75f);
    EXPECT_FALSE(first->getChildren()[0]->isVisible());

    // After the last card the banner over the cards names the winner and the
    // pairs that came, and the points show.
    for (int i = 0; i < 600 && desk->revealSequence().isRunning(); ++i) run.game().frames(1);
    // The pairs follow the winner, Player's first: a Banker win with both pairs reads "庄赢 · 闲对 ·
    // 庄对".
    std::string banner = kWinnerWords[result.winner];
    if (result.playerPair) banner += " · 闲对";
    if (result.bankerPair) banner += " · 庄对";
    EXPECT_TRUE(desk->bound<stage::Sprite>("winnerBanner")->isVisible());
    EXPECT_EQ(desk->bound<stage::Label>("winnerText")->getString(), banner);
    EXPECT_EQ(desk->bound<stage::Label>("playerPoint")->getString(),
              std::to_string(result.playerPoint));
    EXPECT_EQ(desk->bound<stage::Label>("bankerPoint")->getString(),
              std::to_string(result.bankerPoint));
    // The banner and points are checked before this call and the money after it, because betting
    // reopens only once the chips have flown and the round is settled.
    ASSERT_TRUE(run.untilBettingOpens());
    // Two hands of at least two cards give four deal sounds; third cards may add up to two more.
    EXPECT_GE(requests(stage::AudioRequest::Kind::PlayEffect, "dealCard.ogg"), 4);
    EXPECT_EQ(requests(stage::AudioRequest::Kind::PlayEffect, kVoices[result.winner]), 1);
    // The flying chips' sound is a loop and would not end by itself, hence the stop request
    // expected on the next line.
    EXPECT_EQ(requests(stage::AudioRequest::Kind::PlayEffect, "jettonsMove.ogg", true), 1);
    EXPECT_GE(requests(stage::AudioRequest::Kind::StopAllEffects), 1);
    EXPECT_EQ(desk->chips().pendingFlights(), 0);
    EXPECT_EQ(desk->bound<stage::Label>("player0UpdateScore")->getString(),
              dollarText(result.seatNet[0]));
    // The colour follows the sign of the net result, and one telling channel is checked for each
    // case: red for a gain, green for a loss, blue for the white of an even round.
    const stage::Color3B colour = desk->bound<stage::Label>("player0UpdateScore")->getColor();
    if (result.seatNet[0] > 0) {
        EXPECT_EQ(colour.r, 240);
        EXPECT_EQ(requests(stage::AudioRequest::Kind::PlayEffect, "win_0.ogg"), 1);
    } else if (result.seatNet[0] < 0) {
        EXPECT_EQ(colour.g, 240);
        EXPECT_EQ(requests(stage::AudioRequest::Kind::PlayEffect, "fail.ogg"), 1);
    } else {
        EXPECT_EQ(colour.b, 255);
    }
    for (int seat = 1; seat < 5; ++seat)
        EXPECT_EQ(
            desk->bound<stage::Label>("player" + std::to_string(seat) + "UpdateScore")->getString(),
            dollarText(result.seatNet[seat]));
    EXPECT_EQ(desk->bound<stage::Label>("player0Score")->getString(),
              dollarText(control().readUserInfo(0).totalScore));
    EXPECT_EQ(desk->bound<stage::Label>("playerScore")->getString(),
              BaccaratControl::longlongToStr(control().readUserInfo(0).matchScore));
    EXPECT_EQ(desk->bound<stage::Label>("bankerScore")->getString(),
              BaccaratControl::longlongToStr(control().readBankerScore()));
    // The player's chips must have left every area, whether their stake won or lost.
    for (int area = 0; area < kBaccaratAreaNum; ++area)
        EXPECT_TRUE(desk->chips().chipsOf(0, area).empty());

    CCscorePanel* panel = desk->bound<CCscorePanel>("myScorePanel");
    // The panel's win counts, by winner.
    const char* const winCounts[] = {"playerWin", "bankerWin", "tieNum"};
    // This is the first round of the match, so the winner's count must be exactly 1.
    EXPECT_EQ(panel->bound<stage::Label>(winCounts[result.winner])->getString(), "1");
    CClistChips* road = panel->getBeadRoad();
    ASSERT_EQ(road->getRoundCount(), 1);
    auto* bead = dynamic_cast<stage::Sprite*>(road->getChildByTag(0));
    ASSERT_NE(bead, nullptr);
    EXPECT_TRUE(shows(bead, kBeads[result.winner]));
    // A bead carries one child for each pair that came, so the two flags add up to 0, 1 or 2.
    EXPECT_EQ(bead->getChildrenCount(),
              static_cast<size_t>(result.playerPair) + static_cast<size_t>(result.bankerPair));

    // 2.5 s later the table clears itself and the computer players bet again.
    EXPECT_FALSE(desk->betting().isRoundPrepared());
    // Just past the 2.5 s delay, with no touch in between, so only the timer can have prepared the
    // table.
    run.wait(2.6f);
    EXPECT_TRUE(desk->betting().isRoundPrepared());
    EXPECT_EQ(desk->bound<stage::Label>("roundNum")->getString(), "2");
    EXPECT_EQ(run.area(result.winner)->getOpacity(), 0);
    EXPECT_FALSE(desk->bound<stage::Sprite>("winnerBanner")->isVisible());
}

// The test reads the expected values from the recorded result, so a seed need not produce any
// particular winner.
INSTANTIATE_TEST_SUITE_P(Seeds, TableRound, ::testing::Values(7L, 11L, 2024L));

TEST(TableRound, ATieReturnsAMainStakeInSilence) {
    TableRun run("zh", 100000, 1, 9);  // this stream deals a tie with a Banker pair
    run.open();
    CCdesktop* desk = run.desk();
    // Only Banker is staked: a chip on Tie or on the Banker pair would win here and the net would
    // no longer be zero.
    run.tapArea(BaccaratBanker);
    stage::AudioEngine::shared().clearRecord();
    run.press("btnDeal_zh.png");
    const roundResult result = *table()->currentResult();
    // Guards on the seed: should the stream ever deal another round, the test stops here instead
    // of failing on the labels below.
    ASSERT_EQ(result.winner, BaccaratTie);
    ASSERT_TRUE(result.bankerPair);
    ASSERT_TRUE(run.untilBettingOpens());
    EXPECT_EQ(desk->bound<stage::Label>("player0UpdateScore")->getString(), "$0");
    EXPECT_EQ(desk->bound<stage::Label>("player0UpdateScore")->getColor(),
              (stage::Color3B{255, 255, 255}));
    EXPECT_EQ(requests(stage::AudioRequest::Kind::PlayEffect, "win_0.ogg"), 0);
    EXPECT_EQ(requests(stage::AudioRequest::Kind::PlayEffect, "fail.ogg"), 0);
    EXPECT_EQ(requests(stage::AudioRequest::Kind::PlayEffect, "tieWin_zh.ogg"), 1);
    EXPECT_EQ(control().readUserInfo(0).totalScore, 100000);
    run.wait(2);  // the blink is over, the table not yet cleared
    // Every area that came stays lit, the pair as well as the winner, while the pair that did not
    // come stays dark.
    EXPECT_EQ(run.area(BaccaratTie)->getOpacity(), 255);
    EXPECT_EQ(run.area(BaccaratBankerPair)->getOpacity(), 255);
    EXPECT_EQ(run.area(BaccaratPlayerPair)->getOpacity(), 0);
    CCscorePanel* panel = desk->bound<CCscorePanel>("myScorePanel");
    EXPECT_EQ(panel->getTies(), 1);
    auto* bead = dynamic_cast<stage::Sprite*>(panel->getBeadRoad()->getChildByTag(0));
    ASSERT_NE(bead, nullptr);
    EXPECT_TRUE(shows(bead, "tieChip_zh.png"));
    EXPECT_EQ(bead->getChildrenCount(), 1u);
}

TEST(TableRound, PlayWithoutAStakeAsksForABet) {
    TableRun run("zh", 100000);
    run.open();
    stage::AudioEngine::shared().clearRecord();
    run.press("btnDeal_zh.png");
    EXPECT_TRUE(run.desk()->betting().isBettingOpen());
    EXPECT_EQ(table()->roundNo, 0);
    // A refused deal gives both the block sound and the spoken request, and leaves the round
    // number at 0.
    EXPECT_EQ(requests(stage::AudioRequest::Kind::PlayEffect, "block.ogg"), 1);
    EXPECT_EQ(requests(stage::AudioRequest::Kind::PlayEffect, "pleaseBet_zh.ogg"), 1);
    EXPECT_EQ(run.messages().back(), "没有投注，不能开始！");
}

TEST(TableRound, ABetBeforeTheTableClearsItselfCancelsTheTimer) {
    TableRun run("zh", 100000);
    run.open();
    CCdesktop* desk = run.desk();
    run.tapArea(BaccaratBanker);
    run.press("btnDeal_zh.png");
    ASSERT_TRUE(run.untilBettingOpens());
    // One second is inside the 2.5 s delay, so the clearing timer is still pending when the next
    // bet comes.
    run.wait(1);
    run.tapArea(BaccaratBanker);
    EXPECT_TRUE(desk->betting().isRoundPrepared());
    // The touch has already cleared the table; a callback left scheduled could clear it again
    // under the new bet.
    EXPECT_FALSE(desk->isScheduled(&CCdesktop::roundEndDelayCallback));
    // One chip, not two: the stake of the finished round is gone and only the new one counts.
    EXPECT_EQ(control().getBetJetton(0, -1, -1), 1);
    EXPECT_EQ(desk->chips().chipsOf(0, BaccaratBanker).size(), 1u);
}

TEST(TableRound, ABetRightAfterTheChipsLandPutsTheWinnersLightOut) {
    TableRun run("zh", 100000, 1, 19);  // a round whose chips land before the blink ends
    run.open();
    run.tapArea(BaccaratTie);
    run.press("btnDeal_zh.png");
    ASSERT_TRUE(run.untilBettingOpens());
    const int winner = table()->currentResult()->winner;
    stage::Sprite* lit = run.area(winner);
    // Without a blink still running the test would prove nothing.
    ASSERT_GT(lit->getNumberOfRunningActions(), 0u);  // still blinking
    // The bet goes to an area other than the winner, because a tap lights the area it touches and
    // would blur the check.
    run.tapArea(winner == BaccaratTie ? BaccaratPlayer : BaccaratTie);
    // Gives a blink that was not stopped the time to light the area again.
    run.wait(1);
    EXPECT_EQ(lit->getOpacity(), 0);
}

int resultScreens() {
    return static_cast<int>(
        findAll<MatchResultShow>(stage::Director::shared().getRunningScene()).size());
}

TEST(TableMatchEnd, AnEmptyShoeEndsTheMatchOnceWithItsMessage) {
    TableRun run("zh", 100000);
    run.open();
    run.tapArea(BaccaratPlayer);
    run.press("btnDeal_zh.png");
    // Lowered only after the deal, so this round still plays to its end and the match closes at
    // the settlement.
    table()->shoe.remain = 5;  // the shoe runs low during this round
    ASSERT_TRUE(run.untilBettingOpens());
    run.wait(0.5f);
    EXPECT_EQ(run.messages().back(), "本关已经结束！");
    EXPECT_EQ(resultScreens(), 1);
    // The result is modal: taps on the table under it reach nothing.
    const size_t shown = run.messages().size();
    run.tapArea(BaccaratTie);
    run.press("btnDeal_zh.png");
    run.wait(0.5f);
    EXPECT_EQ(run.messages().size(), shown);
    // A bet or a deal that still comes only repeats the message.
    run.desk()->bet(run.chip(0), run.area(BaccaratPlayer), 0);
    // Like the bet above, this calls the table directly, since a tap would be stopped by the modal
    // result.
    run.desk()->playClick(nullptr);
    run.wait(0.5f);
    // The late bet books nothing, the late deal starts no round, and no second result screen is
    // opened.
    EXPECT_EQ(control().getBetJetton(0, -1, -1), 0);
    EXPECT_EQ(table()->roundNo, 1);
    EXPECT_EQ(run.messages().back(), "本关已经结束！");
    EXPECT_EQ(resultScreens(), 1);
}

TEST(TableMatchEnd, APlayerBelowTheSmallestChipIsSentForTheGift) {
    TableRun run("en", 100000);
    run.open();
    // One unit below the smallest chip is the highest purse that can no longer place any bet.
    ControlAccess::user(control(), 0).totalScore = control().getBetJettonScore(0) - 1;
    run.tapArea(BaccaratTie);
    EXPECT_EQ(run.messages().back(),
              "You have lost everything! Go back to the main menu for the casino's gift.");
    EXPECT_EQ(resultScreens(), 1);
    // Shown over the result, which would hide it on the table.
    auto* result = findAll<MatchResultShow>(stage::Director::shared().getRunningScene()).front();
    EXPECT_EQ(findAll<CCinfoShow>(result).size(), 1u);
    ControlAccess::user(control(), 0).totalScore =
        100000;  // later tests of this program expect no gift
}

}  // namespace
