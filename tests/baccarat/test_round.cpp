// The course of a Baccarat round: its log, the re-deal rule against the main
// side, the end of the shoe, and replaying a saved round.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "StackedTable.h"
#include "cards/PublicRandom.h"
#include "cards/TPokerMachine.h"

namespace {

// Player 9 against Banker 2, who draws a 5: Player wins 9 to 7. Dealt again
// with the top card moved to the fourth place: Player 2 draws the 5 (7),
// Banker 9 stands: Banker wins.
const std::vector<int> playerWinsFirst = {9, 10, 10, 2, 5, 8};

// Reseeds the process-wide lrand48 stream as a side effect, so a caller that wants the round to
// see this same draw has to seed again afterwards.
long drawAfterSeed(long seed, int n) {
    srand48(seed);
    return lrand48() % n;
}

// A seed whose first draw below 100 is below (wanted) or not below (!wanted) limit.
long seedWithFirstDraw(bool below, int limit) {
    // The search has no upper bound: it ends only if such a draw exists, so limit has to lie in 1
    // to 99 when both outcomes are asked for.
    for (long seed = 1;; ++seed)
        if ((drawAfterSeed(seed, 100) < limit) == below) return seed;
}

// A seed whose first draw below 100 is exactly `draw`.
long seedWithDraw(int draw) {
    // A draw outside 0 to 99 would keep this loop running without end.
    for (long seed = 1;; ++seed)
        if (drawAfterSeed(seed, 100) == draw) return seed;
}

// The seat's cards of the round as (category, value), in dealing order.
std::vector<std::pair<int, int>> dealtCards(const TBaccaratDestop& t, int seat) {
    // Three slots are enough, since a baccarat hand has at most three cards. The pairs are
    // compared instead of the cards because card equality ignores the value.
    TPokerCard cards[3];
    const int n = t.dealtCards(seat, cards);
    std::vector<std::pair<int, int>> result;
    for (int i = 0; i < n; ++i) result.emplace_back(cards[i].category, cards[i].value);
    return result;
}

// Compares the three count tables only. The header fields, such as the deck count, are left out,
// so a table recounted under another setting can still match.
bool sameCounts(const TPokerMatrix& a, const TPokerMatrix& b) {
    return std::memcmp(a.cell, b.cell, sizeof a.cell) == 0 &&
           std::memcmp(a.categoryTotal, b.categoryTotal, sizeof a.categoryTotal) == 0 &&
           std::memcmp(a.valueTotal, b.valueTotal, sizeof a.valueTotal) == 0;
}

void expectDealt(const TBaccaratDestop& t, int seat, std::vector<int> values) {
    TPokerCard cards[3];
    const int n = t.dealtCards(seat, cards);
    // A fatal assertion in a helper leaves only the helper, not the calling test. It has to come
    // before the loop, which would otherwise read past the end of values.
    ASSERT_EQ(n, static_cast<int>(values.size())) << "seat " << seat;
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(cards[i].value, values[i]) << "seat " << seat << " card " << i;
}

}  // namespace

// Cards go alternately to seat 0 and seat 1, so the Player has 4 + 3 = 7 and the Banker 3 + 3 = 6.
// Both stand, which makes seven entries: the start, four deals and two stands.
TEST(RoundLog, PlayerAndBankerStand) {
    auto t = stacked::table(stacked::cards({4, 3, 3, 3, 9, 9}));
    t->executeRound(kBaccaratNoMainSide);
    const TPokerRecorder& log = t->recorder;
    ASSERT_EQ(log.logNum, 7);
    const int seats[] = {0, 0, 1, 0, 1, 0, 1};
    const int values[] = {0, 4, 3, 3, 3, 0, 0};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(log.log[i].seat, seats[i]) << "entry " << i;
        // A stand is logged as a deal of the empty card, so its value is 0 while its type is still
        // operDeal.
        EXPECT_EQ(log.logKeyCard(i).value, values[i]) << "entry " << i;
        EXPECT_EQ(log.log[i].type, i == 0 ? operStart : operDeal);
    }
    EXPECT_TRUE(log.logKeyCard(5) == pokerEmptyCard()) << "the Player stood";
    EXPECT_TRUE(log.logKeyCard(6) == pokerEmptyCard()) << "the Banker stood and the round ended";
    // Results are indexed by round number, and the first round is 1.
    EXPECT_EQ(t->results[1].winner, BaccaratPlayer);
}

// The Player stands on 4 + 3 = 7; the Banker has 10 + 2 = 2 and draws the 5, reaching 7 as well.
// The stand at entry 5 still comes before the Banker's third card at entry 6.
TEST(RoundLog, PlayerStandsAndBankerDraws) {
    auto t = stacked::table(stacked::cards({4, 10, 3, 2, 5, 9}));
    t->executeRound(kBaccaratNoMainSide);
    const TPokerRecorder& log = t->recorder;
    ASSERT_EQ(log.logNum, 9);
    EXPECT_TRUE(log.logKeyCard(5) == pokerEmptyCard());
    EXPECT_EQ(log.log[5].seat, 0);
    EXPECT_EQ(log.logKeyCard(6).value, 5) << "the Banker's third card";
    EXPECT_EQ(log.log[6].seat, 1);
    expectDealt(*t, 0, {4, 3});
    expectDealt(*t, 1, {10, 2, 5});
    EXPECT_EQ(t->results[1].winner, BaccaratTie);
}

TEST(Redeal, MainSideWinDealtAgainFromTheReorderedShoe) {
    auto t = stacked::table(stacked::cards(playerWinsFirst), 99);  // level 99: always again
    // No seed is needed: a draw from 0 to 99 is below level + 1 = 100 whatever it is.
    t->executeRound(BaccaratPlayer);
    // The second deal replaces the first within the same round, so neither round counter moves
    // twice.
    EXPECT_EQ(t->roundNo, 1);
    EXPECT_EQ(t->recorder.roundIndex, 1);
    // The shoe now runs 10, 10, 2, 9, 5, 8: the Player gets 10 and 2 and draws the 5 for 7, the
    // Banker gets 10 and 9.
    expectDealt(*t, 0, {10, 2, 5});
    expectDealt(*t, 1, {10, 9});
    EXPECT_EQ(t->results[1].winner, BaccaratBanker) << "the second deal stands";
    // Each deal uses five of the six cards, so one card is left only if the first deal's cards
    // went back before the second.
    EXPECT_EQ(t->shoe.remain, 1);
    EXPECT_EQ(t->shoe.box.cards[0].value, 8);
}

TEST(Redeal, OtherSideOrNoMainSideKeepsTheDealAndDrawsNothing) {
    for (int mainSide : {int(BaccaratBanker), kBaccaratNoMainSide}) {
        auto t = stacked::table(stacked::cards(playerWinsFirst), 99);
        // This call moves the stream itself, so the seeding on the next line has to follow it.
        const long next = drawAfterSeed(5, 1 << 30);
        myPublicRandomize(5);
        t->executeRound(mainSide);
        expectDealt(*t, 0, {9, 10});
        EXPECT_EQ(t->results[1].winner, BaccaratPlayer);
        // Had the round drawn even one number, this would read the second number of seed 5 instead
        // of the first.
        EXPECT_EQ(lrand48() % (1 << 30), next) << "no random number drawn";
    }
}

TEST(Redeal, SeededDrawBelowLevelPlusOneDecides) {
    const int level = 9;
    for (bool below : {true, false}) {
        auto t = stacked::table(stacked::cards(playerWinsFirst), level);
        // Seeding comes after the table is built and directly before the round, so that the
        // re-deal draw is the first of the stream. With level 9 the seeds give a draw in 0 to 9 or
        // in 10 to 99.
        myPublicRandomize(seedWithFirstDraw(below, level + 1));
        t->executeRound(BaccaratPlayer);
        EXPECT_EQ(t->results[1].winner, below ? BaccaratBanker : BaccaratPlayer);
        EXPECT_EQ(t->roundNo, 1);
    }
}

// Checks the second deal against a separate table that is given the reordered shoe and plays it
// without a main side. This covers the cards and the remaining count, not just the winner.
TEST(Redeal, EachMainSideIsDealtAgainWhenItWins) {
    struct SideCase {
        int mainSide;
        std::vector<int> values;  // a shoe whose first deal that side wins
    };
    // The Banker shoe gives 10 + 2 + 5 = 7 against 9 + 10 = 9. The tie shoe gives 3 + 5 = 8
    // against 4 + 4 = 8, and ties again once reordered, so there only the cards tell the two deals
    // apart. Matching them also shows that a second win does not cause a third deal.
    const SideCase cases[] = {
        {BaccaratPlayer, playerWinsFirst},
        {BaccaratBanker, {10, 9, 2, 10, 5, 8}},
        {BaccaratTie, {3, 4, 5, 4, 9, 9}},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "main side " << c.mainSide);
        const std::vector<TPokerCard> shoe = stacked::cards(c.values);
        auto first = stacked::table(shoe);
        // Without a main side nothing is dealt again, so this confirms that the shoe's first deal
        // is won by the side under test.
        first->executeRound(kBaccaratNoMainSide);
        ASSERT_EQ(first->results[1].winner, c.mainSide);

        // The second deal is that of the same shoe with its top card fourth.
        std::vector<TPokerCard> reordered = shoe;
        // Rotating the first four places by one turns 9, 10, 10, 2 into 10, 10, 2, 9 and leaves
        // the rest in place.
        std::rotate(reordered.begin(), reordered.begin() + 1, reordered.begin() + 4);
        auto expected = stacked::table(reordered);
        expected->executeRound(kBaccaratNoMainSide);

        auto t = stacked::table(shoe, 99);  // level 99: every draw below 100 deals again
        t->executeRound(c.mainSide);
        for (int seat = 0; seat < 2; ++seat)
            EXPECT_EQ(dealtCards(*t, seat), dealtCards(*expected, seat)) << "seat " << seat;
        EXPECT_EQ(t->results[1].winner, expected->results[1].winner);
        EXPECT_EQ(t->shoe.remain, expected->shoe.remain);
    }
}

// Pins the boundary at level 9: draw 9 is below 10 and deals again, draw 10 keeps the first deal.
TEST(Redeal, DrawOfLevelDealsAgainAndLevelPlusOneDoesNot) {
    const int level = 9;
    for (int draw : {level, level + 1}) {
        SCOPED_TRACE(testing::Message() << "draw " << draw);
        auto t = stacked::table(stacked::cards(playerWinsFirst), level);
        myPublicRandomize(seedWithDraw(draw));
        t->executeRound(BaccaratPlayer);
        EXPECT_EQ(t->results[1].winner, draw <= level ? BaccaratBanker : BaccaratPlayer);

        // The count table follows the restored shoe, not both deals.
        auto recount = std::make_unique<TPokerMachine>();
        // Loading a box counts its cards afresh. Either draw leaves only the 8 in the shoe; counts
        // lowered by both deals would differ from this recount.
        recount->loadPokerSuit(t->shoe.box);
        EXPECT_TRUE(sameCounts(t->shoe.counter, recount->counter));
    }
}

// Level 99 deals again whenever the main side wins. Thirty rounds of at most six cards use no more
// than 180 of the 416, so the shoe cannot run out.
TEST(Redeal, RoundNumberMovesByOnePerCall) {
    auto t = std::make_unique<TBaccaratDestop>();
    t->init(baccaratSetting());
    t->matchBegin(99, 8);
    myPublicRandomize(42);
    for (int round = 1; round <= 30; ++round) {
        t->executeRound(round % 2 == 0 ? BaccaratPlayer : BaccaratBanker);
        EXPECT_EQ(t->roundNo, round);
        EXPECT_EQ(t->recorder.roundIndex, round);
    }
}

TEST(BaccaratMatch, EndsWhenFiveCardsOrFewerRemain) {
    auto t = std::make_unique<TBaccaratDestop>();
    t->init(baccaratSetting());
    t->matchBegin(3, 2);
    EXPECT_EQ(t->shoe.remain, 104);
    EXPECT_EQ(t->roundNo, 0);
    EXPECT_EQ(t->status, statusIdle);
    EXPECT_EQ(t->currentLevel(), 3);
    int rounds = 0;
    while (!t->isMatchEnd()) {
        // A round can take six cards, three for each seat, so the match must not go on with fewer.
        ASSERT_GE(t->shoe.remain, 6);
        t->executeRound(kBaccaratNoMainSide);
        ASSERT_EQ(t->status, statusEnd);
        ++rounds;
    }
    EXPECT_LE(t->shoe.remain, 5);
    // At least 99 of the 104 cards must go before five are left. At six or fewer a round that
    // takes 17 rounds, which is also 104 / 6 rounded down.
    EXPECT_GE(rounds, 104 / 6);
    EXPECT_EQ(t->roundNo, rounds);
}

TEST(BaccaratMatch, EndIsSixCardsShort) {
    const std::pair<int, bool> cases[] = {{7, false}, {6, false}, {5, true}, {0, true}};
    for (const auto& [cards, ends] : cases) {
        // The parentheses make a list of that many fours; braces would make a list of two numbers.
        auto t = stacked::table(stacked::cards(std::vector<int>(cards, 4)));
        EXPECT_EQ(t->isMatchEnd(), ends) << cards << " cards";
    }
}

TEST(BaccaratMatch, SettingShowsInTheShoeTheCountsAndTheOffers) {
    auto t = std::make_unique<TBaccaratDestop>();
    t->init(baccaratSetting());
    t->matchBegin(3, 6);
    EXPECT_EQ(t->shoe.remain, 6 * 52);
    EXPECT_EQ(t->getTotalDealCardsNum(), 6);
    // The setting has to reach the shoe's count table and the Banker's pile alike, so the same
    // header is checked in both.
    for (const TPokerMatrix* m : {&t->shoe.counter, &t->pokers[1].holding}) {
        EXPECT_FALSE(m->hasJoker);
        EXPECT_EQ(m->deckNum, 6);
        EXPECT_EQ(m->reserved1, 9);
        EXPECT_EQ(m->reserved2, 0);
        EXPECT_EQ(m->reserved3, 1);
    }
    int perValue[14] = {};
    for (int i = 0; i < t->shoe.remain; ++i) {
        const TPokerCard c = t->shoe.box.cards[i];
        // Also guards perValue, which is indexed by the value below; slot 0 stays unused.
        ASSERT_TRUE(c.category >= 0 && c.category <= 3 && c.value >= 1 && c.value <= 13);
        EXPECT_EQ(c.rank, stacked::pointOf(c.value));
        EXPECT_EQ(c.count, 1);
        ++perValue[c.value];
    }
    // Four categories in six decks give 24 cards of each value.
    for (int value = 1; value <= 13; ++value) EXPECT_EQ(perValue[value], 24) << value;

    // In status 0 the Banker, neither leading nor on turn, is requested a deal.
    t->status = statusStart;
    t->candiateOpersComputing(TPokerOperation{});
    EXPECT_TRUE(t->requested[1]);
    EXPECT_EQ(t->requestType[1], operDeal);
    EXPECT_EQ(t->requestType[0], operStart);
}

TEST(BaccaratMatch, MatchBeginPlaysTheSecondOfTwoShuffles) {
    auto t = std::make_unique<TBaccaratDestop>();
    t->init(baccaratSetting());
    TPokerSetting fourDecks = baccaratSetting();
    fourDecks.deckNum = 4;
    auto reference = std::make_unique<TPokerMachine>();

    // Both objects are set up before seeding, so numbers drawn while building them cannot shift
    // the compared stream.
    myPublicRandomize(31);
    t->matchBegin(2, 4);
    const long nextAfterTable = lrand48();
    myPublicRandomize(31);
    // init already shuffles once, so the explicit shuffle after it is the second and gives the
    // order to compare.
    reference->init(fourDecks);
    reference->shuffle();
    EXPECT_EQ(lrand48(), nextAfterTable) << "as many draws as two shuffles";
    ASSERT_EQ(t->shoe.remain, reference->remain);
    for (int i = 0; i < reference->remain; ++i) {
        EXPECT_EQ(t->shoe.box.cards[i].category, reference->box.cards[i].category) << i;
        EXPECT_EQ(t->shoe.box.cards[i].value, reference->box.cards[i].value) << i;
    }
}

// The Player gets the 4 and the second 3, the Banker only the first 3. The missing card does not
// enter the Banker's hand, and the round still reaches its end status.
TEST(BaccaratMatch, RoundOnADryShoeStillEnds) {
    auto t = stacked::table(stacked::cards({4, 3, 3}));
    t->executeRound(kBaccaratNoMainSide);
    EXPECT_EQ(t->status, statusEnd);
    EXPECT_EQ(t->shoe.remain, 0);
    EXPECT_EQ(t->pokers[1].hand.size, 1);
    EXPECT_FALSE(t->results[1].bankerPair);
}

TEST(BaccaratMatch, SavedRoundReplaysOnAnotherTable) {
    auto t = std::make_unique<TBaccaratDestop>();
    t->init(baccaratSetting());
    t->matchBegin(1, 8);
    // Starting a round empties the log, so the hands compared below are those of the third round,
    // whose result is at index 3.
    for (int i = 0; i < 3; ++i) t->executeRound(kBaccaratNoMainSide);
    auto record = std::make_unique<TPokerRecord>();
    t->save(record.get());

    auto replayed = std::make_unique<TBaccaratDestop>();
    replayed->init(baccaratSetting());
    replayed->load(record.get());
    // The replaying flag must be off again once load returns.
    EXPECT_FALSE(replayed->replaying);
    EXPECT_EQ(replayed->status, statusEnd);
    for (int seat = 0; seat < 2; ++seat) {
        TPokerCard original[3], again[3];
        const int n = t->dealtCards(seat, original);
        ASSERT_EQ(replayed->dealtCards(seat, again), n);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(again[i].value, original[i].value);
            EXPECT_EQ(again[i].category, original[i].category);
        }
    }
    EXPECT_EQ(replayed->results[3].winner, t->results[3].winner);
}
