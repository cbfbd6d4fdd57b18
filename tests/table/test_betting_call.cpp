// After a round: the chips settle within 2 s of the banner even for 30 chips
// on a won Tie; betting opens with the call (the banner in the player's
// language, the voice, the areas not lit pulsing once), the last cards stay
// dimmed until the first chip or 2.5 s, then go and the computer players
// bet; DEAL glows while a chip of the player's is down and betting is open.
#include <gtest/gtest.h>

#include "RoundTimes.h"
#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "stage/audio/AudioEngine.h"

using namespace gametest;

namespace {

CCdealCards* cards(TableRun& run) {
    return run.desk()->bound<CCdealCards>("dealPoker");
}

void deal(TableRun& run) {
    run.game().tapNode(run.desk()->bound<stage::MenuItem>("dealButton"));
}

TEST(ChipSettlement, ThirtyChipsOnAWonTieAllLandWithinTwoSeconds) {
    TableRun run("zh", 100000, 1, 9);  // this stream deals a tie
    RoundTimes times(run);
    run.open();
    for (int chip = 0; chip < 30; ++chip) run.tapArea(BaccaratTie);
    ASSERT_EQ(BaccaratControl::shared().getBetJetton(0, BaccaratTie, -1), 30);
    deal(run);
    ASSERT_TRUE(run.untilBettingOpens());
    ASSERT_EQ(BaccaratControl::shared().getBaccaratDesktop()->currentResult()->winner, BaccaratTie);
    EXPECT_LE(times.at("settle-end") - times.at("banner"), 2.0f);
}

struct Call {
    const char* language;
    const char* words;
    const char* voice;
};

class BettingCallOpens : public ::testing::TestWithParam<Call> {};

TEST_P(BettingCallOpens, WithTheBannerTheVoiceAndAPulse) {
    TableRun run(GetParam().language, 100000, 1, 1);
    RoundTimes times(run);
    run.open();
    run.tapArea(BaccaratBanker);
    stage::AudioEngine::shared().clearRecord();
    deal(run);
    ASSERT_TRUE(run.untilBettingOpens());
    EXPECT_EQ(effectsPlayed(GetParam().voice), 1);
    const int winner = BaccaratControl::shared().getBaccaratDesktop()->currentResult()->winner;
    run.game().frames(1);
    CCdesktop* desk = run.desk();
    stage::Node* banner = desk->bound<stage::Node>("betsBanner");
    EXPECT_TRUE(banner->isVisible());
    ASSERT_EQ(findAll<stage::Label>(banner).size(), 1u);
    EXPECT_EQ(findAll<stage::Label>(banner).front()->getString(), GetParam().words);
    EXPECT_FALSE(desk->bound<stage::Sprite>("winnerBanner")->isVisible());
    run.wait(0.25f);
    const int quiet = winner == BaccaratTie ? BaccaratPlayer : BaccaratTie;
    EXPECT_GT(run.area(quiet)->getOpacity(), 0);
    run.wait(0.5f);
    EXPECT_EQ(run.area(quiet)->getOpacity(), 0);
    run.wait(1.5f);
    EXPECT_FALSE(banner->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Languages, BettingCallOpens,
                         ::testing::Values(Call{"zh", "请下注", "pleaseBet_zh.ogg"},
                                           Call{"en", "PLACE YOUR BETS", "pleaseBet_en.ogg"}),
                         [](const auto& info) { return std::string(info.param.language); });

bool dimmed(stage::Sprite* card) {
    return card->isVisible() && card->getColor() == stage::Color3B{110, 110, 110};
}

// The last cards stay, dimmed, until 2.5 s after betting opens; then they go
// and the computer players bet. The first chip before that clears them at once.
TEST(LastCards, StayDimmedUntilTheTableClearsItself) {
    TableRun run("zh", 100000, 1, 1);
    run.open();
    run.tapArea(BaccaratPlayer);
    deal(run);
    ASSERT_TRUE(run.untilBettingOpens());
    stage::Sprite* card = cards(run)->getCard(0, 0);
    EXPECT_TRUE(dimmed(card));
    run.wait(2.4f);
    EXPECT_TRUE(dimmed(card));
    EXPECT_FALSE(run.desk()->betting().isRoundPrepared());
    run.wait(0.5f);
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(run.desk()->betting().isRoundPrepared());
    // The next deal shows its cards as drawn.
    run.tapArea(BaccaratPlayer);
    deal(run);
    run.wait(0.1f);
    EXPECT_EQ(card->getColor(), (stage::Color3B{255, 255, 255}));
}

TEST(LastCards, GoAtTheFirstChip) {
    TableRun run("zh", 100000, 1, 1);
    run.open();
    run.tapArea(BaccaratPlayer);
    deal(run);
    ASSERT_TRUE(run.untilBettingOpens());
    run.wait(0.5f);
    run.tapArea(BaccaratTie);
    EXPECT_TRUE(run.desk()->betting().isRoundPrepared());
    run.wait(0.4f);
    EXPECT_FALSE(cards(run)->getCard(0, 0)->isVisible());
}

// A quick next round does not deal under the last round's rising results.
TEST(LastResults, GoWhenTheNextRoundIsDealt) {
    TableRun run("zh", 100000, 1, 1);
    run.open();
    stage::Label* result = run.desk()->bound<stage::Label>("player0UpdateScore");
    const float rest = result->getPositionY();
    run.tapArea(BaccaratPlayer);
    deal(run);
    ASSERT_TRUE(run.untilBettingOpens());
    run.wait(0.3f);  // rising
    ASSERT_GT(result->getOpacity(), 0);
    run.tapArea(BaccaratPlayer);
    deal(run);
    EXPECT_EQ(result->getOpacity(), 0);
    EXPECT_EQ(result->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(result->getPositionY(), rest);
}

// DEAL glows once the player has a chip down, while betting is open, and
// the call's banner goes when the next round is dealt.
TEST(DealButton, GlowsWhileAChipIsDownAndBettingIsOpen) {
    TableRun run("zh", 100000, 1, 1);
    run.open();
    const BettingCall& call = run.desk()->call();
    stage::MenuItem* button = run.desk()->bound<stage::MenuItem>("dealButton");
    EXPECT_FALSE(call.isDealGlowing());
    run.tapArea(BaccaratPlayer);
    EXPECT_TRUE(call.isDealGlowing());
    EXPECT_GT(button->getNumberOfRunningActions(), 0u);
    deal(run);
    EXPECT_FALSE(call.isDealGlowing());
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
    ASSERT_TRUE(run.untilBettingOpens());
    EXPECT_FALSE(call.isDealGlowing());  // the stakes went with the round
    run.tapArea(BaccaratPlayer);
    EXPECT_TRUE(call.isDealGlowing());
    run.press("btnClear_zh.png");  // the player takes the chip back
    EXPECT_FALSE(call.isDealGlowing());
    run.tapArea(BaccaratPlayer);
    deal(run);
    EXPECT_FALSE(run.desk()->bound<stage::Node>("betsBanner")->isVisible());
}

}  // namespace
