// The reveal of a round as the table plays it: four cards face down in the
// real order, each side's cards turned one by one with its total shown and
// called, third cards after a beat, the banner after the last card; its pace
// at normal and at fast speed; a tap that finishes the running step without
// changing the round; and a side held for the player until it is opened.
#include <gtest/gtest.h>

#include <map>

#include "RoundTimes.h"
#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "stage/audio/AudioEngine.h"

using namespace gametest;

namespace {

TBaccaratDestop* table() {
    return BaccaratControl::shared().getBaccaratDesktop();
}

CCdealCards* cards(TableRun& run) {
    return run.desk()->bound<CCdealCards>("dealPoker");
}

bool faceDown(stage::Sprite* card) {
    return card->isVisible() && card->getChildren().front()->isVisible();
}

bool faceUp(stage::Sprite* card) {
    return card->isVisible() && !card->getChildren().front()->isVisible();
}

// A round of seed `seed` with one chip on Player, dealt and played until betting opens.
struct PlayedRound {
    PlayedRound(long seed, const std::string& language = "zh") : run(language, 100000, 1, seed) {
        run.open();
        run.tapArea(BaccaratPlayer);
        stage::AudioEngine::shared().clearRecord();
    }
    void deal() { run.game().tapNode(run.desk()->bound<stage::MenuItem>("dealButton")); }
    TableRun run;
    RoundTimes times{run};
};

// The events a round of `player` + `banker` cards tells, in order.
std::vector<std::string> expectedEvents(int player, int banker) {
    std::vector<std::string> events = {"deal", "turn-player-1", "turn-player-2", "turn-banker-1",
                                       "turn-banker-2"};
    if (player == 3) events.push_back("turn-player-3");
    if (banker == 3) events.push_back("turn-banker-3");
    for (const char* e : {"banner", "settle-start", "settle-end", "bets-open"}) events.push_back(e);
    return events;
}

int twoCardTotal(int seat) {
    TPokerCard dealt[3];
    table()->dealtCards(seat, dealt);
    return (dealt[0].rank + dealt[1].rank) % 10;
}

// Seeds whose first round deals 2+2, 2+3, 3+2 and 3+3 cards.
const long kSeeds[] = {1, 3, 4, 5};

class RoundReveal : public ::testing::TestWithParam<long> {};

TEST_P(RoundReveal, CardsComeFaceDownInOrderAndTurnOneByOne) {
    PlayedRound round(GetParam());
    CCdesktop* desk = round.run.desk();
    stage::Label* playerTotal = desk->bound<stage::Label>("playerPoint");
    stage::Label* bankerTotal = desk->bound<stage::Label>("bankerPoint");
    std::map<std::string, std::string> seen;  // what showed as each event came
    round.times.onEvent([&](const std::string& event) {
        CCdealCards* layer = cards(round.run);
        if (event == "turn-player-1") {
            bool allDown = true;
            for (int side : {0, 1}) {
                for (int i : {0, 1}) allDown = allDown && faceDown(layer->getCard(side, i));
            }
            seen[event] = allDown && !layer->getCard(0, 2)->isVisible() &&
                                  !layer->getCard(1, 2)->isVisible() &&
                                  playerTotal->getOpacity() == 0
                              ? "four down"
                              : "not four down";
        } else if (event == "turn-banker-1") {
            seen[event] = playerTotal->getOpacity() == 255 && bankerTotal->getOpacity() == 0
                              ? playerTotal->getString()
                              : "totals wrong";
        } else if (event == "banner") {
            bool allUp = true;
            for (int side : {0, 1}) {
                for (int i : {0, 1}) allUp = allUp && faceUp(layer->getCard(side, i));
            }
            seen[event] = allUp ? playerTotal->getString() + bankerTotal->getString() : "not up";
        }
    });
    round.deal();
    ASSERT_TRUE(round.run.untilBettingOpens());
    const auto [player, banker] = cardsDealt();
    const roundResult result = *table()->currentResult();
    EXPECT_EQ(round.times.names(), expectedEvents(player, banker));
    EXPECT_EQ(seen["turn-player-1"], "four down");
    EXPECT_EQ(seen["turn-banker-1"], std::to_string(twoCardTotal(kBaccaratPlayerSeat)));
    EXPECT_EQ(seen["banner"],
              std::to_string(result.playerPoint) + std::to_string(result.bankerPoint));
    // The dealer calls each total as it shows, and again after a third card.
    std::vector<std::string> calls;
    for (const stage::AudioRequest& request : plays()) {
        if (request.file.find("Total") != std::string::npos) calls.push_back(request.file);
    }
    std::vector<std::string> expected = {
        "playerTotal" + std::to_string(twoCardTotal(kBaccaratPlayerSeat)) + "_zh.ogg",
        "bankerTotal" + std::to_string(twoCardTotal(kBaccaratBankerSeat)) + "_zh.ogg"};
    if (player == 3)
        expected.push_back("playerTotal" + std::to_string(result.playerPoint) + "_zh.ogg");
    if (banker == 3)
        expected.push_back("bankerTotal" + std::to_string(result.bankerPoint) + "_zh.ogg");
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(effectsPlayed("dealCard.ogg"), player + banker);
}

// Pace at normal speed: DEAL to the banner 1.6-2.4 s with two cards a hand,
// 0.6-0.9 s more for each third card; betting open again within 3.5 s (2+2)
// and 5.0 s (3+3) of DEAL for an ordinary stake.
TEST_P(RoundReveal, KeepsTheCasinosPace) {
    PlayedRound round(GetParam());
    round.deal();
    ASSERT_TRUE(round.run.untilBettingOpens());
    const auto [player, banker] = cardsDealt();
    const int thirds = player + banker - 4;
    const float banner = round.times.at("banner");
    EXPECT_GE(banner, 1.6f + 0.6f * thirds);
    EXPECT_LE(banner, 2.4f + 0.9f * thirds);
    for (const char* third : {"turn-player-3", "turn-banker-3"}) {
        if (round.times.at(third) < 0) continue;
        // The third card comes after a beat, face down, and turns.
        EXPECT_GE(round.times.at(third) - round.times.at("turn-banker-2"), 0.6f) << third;
    }
    EXPECT_LE(round.times.at("bets-open"), thirds == 0 ? 3.5f : thirds == 1 ? 4.25f : 5.0f);
    EXPECT_LE(round.times.at("settle-end") - banner, 1.2f);
}

// Any tap on the felt finishes the running step: the first the reveal, the
// second the settlement; three quick taps bring the next bet within 1.5 s.
TEST_P(RoundReveal, TapsFinishTheRunningStepWithoutChangingTheRound) {
    roundResult untapped;
    int64_t moneyUntapped = 0;
    {
        PlayedRound round(GetParam());
        round.deal();
        ASSERT_TRUE(round.run.untilBettingOpens());
        untapped = *table()->currentResult();
        moneyUntapped = BaccaratControl::shared().readUserInfo(0).totalScore;
    }
    PlayedRound round(GetParam());
    round.deal();
    stage::Sprite* felt = cards(round.run)->getCard(0, 1);
    round.run.wait(0.1f);
    round.run.tap(felt);
    EXPECT_FALSE(round.run.desk()->revealSequence().isRunning());
    EXPECT_GE(round.times.at("banner"), 0);
    const auto [player, banker] = cardsDealt();
    for (int i = 0; i < player; ++i) EXPECT_TRUE(faceUp(cards(round.run)->getCard(0, i))) << i;
    for (int i = 0; i < banker; ++i) EXPECT_TRUE(faceUp(cards(round.run)->getCard(1, i))) << i;
    round.run.wait(0.1f);
    round.run.tap(felt);
    round.run.wait(0.1f);
    round.run.tap(felt);
    EXPECT_TRUE(round.run.desk()->betting().isBettingOpen());
    EXPECT_LE(round.times.at("bets-open"), 1.5f);
    EXPECT_EQ(round.times.names(), expectedEvents(player, banker));
    const roundResult tapped = *table()->currentResult();
    EXPECT_EQ(tapped.winner, untapped.winner);
    EXPECT_EQ(tapped.playerPoint, untapped.playerPoint);
    EXPECT_EQ(tapped.bankerPoint, untapped.bankerPoint);
    for (int seat = 0; seat < kBaccaratSeatNum; ++seat)
        EXPECT_EQ(tapped.seatNet[seat], untapped.seatNet[seat]) << seat;
    EXPECT_EQ(BaccaratControl::shared().readUserInfo(0).totalScore, moneyUntapped);
    EXPECT_EQ(round.run.desk()->chips().pendingFlights(), 0);
}

// Fast play halves every moment of the round.
TEST_P(RoundReveal, FastPlayHalvesTheRound) {
    std::vector<std::pair<std::string, float>> normal;
    {
        PlayedRound round(GetParam());
        round.deal();
        ASSERT_TRUE(round.run.untilBettingOpens());
        normal = round.times.events();
    }
    PlayedRound round(GetParam());
    BaccaratControl::shared().setFastPlay(true);
    round.deal();
    ASSERT_TRUE(round.run.untilBettingOpens());
    BaccaratControl::shared().setFastPlay(false);
    const auto& fast = round.times.events();
    ASSERT_EQ(fast.size(), normal.size());
    for (std::size_t i = 0; i < fast.size(); ++i) {
        EXPECT_EQ(fast[i].first, normal[i].first);
        // The random starts of the chips draw alike: the same seed, the same stakes.
        EXPECT_NEAR(fast[i].second, normal[i].second / 2, 2.5f / 60) << fast[i].first;
    }
}

INSTANTIATE_TEST_SUITE_P(CardCounts, RoundReveal, ::testing::ValuesIn(kSeeds));

TEST(RoundRevealSetting, FastPlayIsStoredOffByDefault) {
    TableRun run("zh", 100000);
    BaccaratControl& control = BaccaratControl::shared();
    EXPECT_FALSE(control.isFastPlay());
    control.setFastPlay(true);
    EXPECT_TRUE(control.isFastPlay());
    control.setFastPlay(false);
    EXPECT_FALSE(control.isFastPlay());
}

// The squeeze's hook: a held side waits face down while the other is
// revealed, a tap does not open it, and the reveal goes on once it is opened.
TEST(RoundRevealHold, AHeldSideWaitsUntilItIsOpened) {
    PlayedRound round(5);  // 3+3: the Player's third card waits too
    std::vector<std::vector<stage::Sprite*>> handed;
    std::function<void()> open;
    RevealSequence::SideHold hold;
    hold.holds = [](int side) { return side == RevealSequence::kPlayer; };
    hold.open = [&](int side, const std::vector<stage::Sprite*>& held,
                    std::function<void()> opened) {
        EXPECT_EQ(side, RevealSequence::kPlayer);
        handed.push_back(held);
        open = std::move(opened);
    };
    RevealSequence& reveal = round.run.desk()->revealSequence();
    reveal.setSideHold(hold);
    round.deal();
    round.run.wait(3);
    ASSERT_TRUE(reveal.isWaiting());
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], (std::vector<stage::Sprite*>{cards(round.run)->getCard(0, 0),
                                                      cards(round.run)->getCard(0, 1)}));
    for (stage::Sprite* card : handed[0]) EXPECT_TRUE(faceDown(card));
    EXPECT_TRUE(faceUp(cards(round.run)->getCard(1, 1)));
    EXPECT_EQ(round.times.names(),
              (std::vector<std::string>{"deal", "turn-banker-1", "turn-banker-2"}));
    round.run.tap(cards(round.run)->getCard(1, 0));
    EXPECT_TRUE(reveal.isWaiting());
    open();
    round.run.wait(2);
    ASSERT_EQ(handed.size(), 2u);  // the third card
    EXPECT_EQ(handed[1], (std::vector<stage::Sprite*>{cards(round.run)->getCard(0, 2)}));
    EXPECT_TRUE(faceUp(handed[0][0]));
    open();
    ASSERT_TRUE(round.run.untilBettingOpens());
    EXPECT_EQ(round.times.names(),
              (std::vector<std::string>{"deal", "turn-banker-1", "turn-banker-2", "turn-player-1",
                                        "turn-player-2", "turn-player-3", "turn-banker-3", "banner",
                                        "settle-start", "settle-end", "bets-open"}));
    // A call for a reveal that has ended does nothing.
    open();
    EXPECT_TRUE(round.run.desk()->betting().isBettingOpen());
}

}  // namespace
