// The shoe: shuffle sizes, the key order of the deal, requested cards, and an
// empty shoe.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

#include "cards/TPokerMachine.h"

namespace {

TPokerSetting twoDecksWithoutJokers() {
    TPokerSetting s = pokerDefaultSetting();
    s.hasJoker = false;
    s.deckNum = 2;
    return s;
}

// A shoe whose top card is cards[0], then cards[1], ...
TPokerBox stacked(const std::vector<TPokerCard>& cards) {
    TPokerBox box{};
    box.remain = static_cast<int32_t>(cards.size());
    // The top of the shoe is the last used slot, so the list is filled in backwards: with three
    // cards, cards[0] goes to slot 2.
    for (size_t i = 0; i < cards.size(); ++i) box.cards[cards.size() - 1 - i] = cards[i];
    return box;
}

// Rank equals value here, so an ace has rank 1, unlike in the generic deck.
TPokerCard card(int category, int value) {
    return pokerCard(static_cast<PokerCategory>(category), value, value, 1);
}

}  // namespace

TEST(Shoe, ShuffleSizesWithAndWithoutJokers) {
    TPokerMachine shoe;
    EXPECT_EQ(shoe.remain, 54);
    EXPECT_EQ(shoe.total, 54);
    EXPECT_EQ(shoe.box.remain, 54);

    shoe.init(twoDecksWithoutJokers());
    EXPECT_EQ(shoe.remain, 104);
    int perCard[4][14] = {};
    for (int i = 0; i < shoe.remain; ++i) {
        const TPokerCard c = shoe.box.cards[i];
        // Has to be fatal: a joker's category 4 would index past the four rows of perCard.
        ASSERT_NE(c.category, pokerJoker);
        ++perCard[c.category][c.value];
    }
    for (int category = 0; category < 4; ++category)
        for (int value = 1; value <= 13; ++value) EXPECT_EQ(perCard[category][value], 2);
}

TEST(Shoe, DealsInAscendingKeyOrder) {
    // With one deck every card is unique, so a dealt card tells its fill
    // position and thus the key drawn for it.
    srand48(20261223);
    std::vector<int> keys(54);
    // Repeats the draws of the shuffle: one key below 10000 for each fill position, in order.
    for (int& k : keys) k = static_cast<int>(lrand48() % 10000);
    TPokerMachine shoe;
    // Seeding again after the shoe is built makes the shuffle below draw exactly the keys computed
    // above.
    srand48(20261223);
    shoe.shuffle();
    const TPokerSuit& deck = shoe.setting.deck;
    int previous = -1;
    for (int n = 0; n < 54; ++n) {
        const TPokerCard c = shoe.deal();
        int position = -1;
        for (int i = 0; i < 54; ++i)
            if (deck.cards[i].category == c.category && deck.cards[i].value == c.value)
                position = i;
        ASSERT_GE(position, 0);
        // Equal keys are possible, so the order is ascending but not strictly.
        EXPECT_GE(keys[position], previous) << "deal " << n;
        previous = keys[position];
    }
    EXPECT_EQ(shoe.remain, 0);
}

TEST(Shoe, EqualKeysKeepTheExchangeSortOrder) {
    // 416 keys below 10000 repeat often; the exchange sort, which never swaps
    // equal keys, decides their order and so the whole shoe a seed gives.
    TPokerSetting s = twoDecksWithoutJokers();
    s.deckNum = 8;
    const int n = 8 * 52;
    srand48(77);
    std::vector<int> keys(n), position(n);
    for (int& k : keys) k = static_cast<int>(lrand48() % 10000);
    std::vector<int> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    // Without repeated keys any sorting method would give the same shoe, and the test would show
    // nothing about ties.
    ASSERT_NE(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "no equal keys";
    std::iota(position.begin(), position.end(), 0);
    // Sorts in descending order, so the lowest key ends in the last slot and is dealt first. Ties
    // do not simply keep their fill order: with keys 5, 5, 7 the first 5 swaps with the 7 and ends
    // behind the second 5. Another sorting method could therefore change the shoe of a given seed.
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (keys[i] < keys[j]) {
                std::swap(keys[i], keys[j]);
                std::swap(position[i], position[j]);
            }

    TPokerMachine shoe;
    myPublicRandomize(77);
    shoe.init(s);
    ASSERT_EQ(shoe.remain, n);
    for (int i = 0; i < n; ++i) {
        // The decks are filled one after another, so the remainder by 52 gives the place within
        // one deck.
        const TPokerCard expected = s.deck.cards[position[i] % 52];
        EXPECT_EQ(shoe.box.cards[i].category, expected.category) << "place " << i;
        EXPECT_EQ(shoe.box.cards[i].value, expected.value) << "place " << i;
    }
}

TEST(Shoe, EmptyShoeDealsTheEmptyCard) {
    TPokerMachine shoe;
    shoe.init(twoDecksWithoutJokers());
    for (int i = 0; i < 104; ++i) EXPECT_EQ(shoe.deal().count, 1);
    EXPECT_EQ(shoe.total - shoe.remain, 104);
    const TPokerCard none = shoe.deal();
    EXPECT_TRUE(none == pokerEmptyCard());
    // Checked separately because the equality above ignores the value.
    EXPECT_EQ(none.value, 0);
    EXPECT_EQ(shoe.remain, 0);
    // The extra deal must leave the counter at 0 and not take it below.
    EXPECT_EQ(shoe.counter.categoryTotal[0], 0);
}

// From the top the shoe is 5, 9, ace, ace, 4. The requests have rank and count 0, unlike the cards
// inside, so only category and value are matched. They take the upper ace, the 9 and the 4,
// leaving the 5 and the ace of category 3.
TEST(Shoe, RequestedCardsByValueCategoryOrBoth) {
    TPokerMachine shoe;
    shoe.loadPokerSuit(stacked({card(0, 5), card(2, 9), card(1, 1), card(3, 1), card(2, 4)}));

    const TPokerCard anyAce = pokerCard(pokerAnyCategory, 1, 0, 0);
    EXPECT_EQ(shoe.deal(&anyAce).category, 1) << "the ace nearest the top";
    const TPokerCard anyOfCategory2 = pokerCard(pokerSuit2, kPokerAnyValue, 0, 0);
    EXPECT_EQ(shoe.deal(&anyOfCategory2).value, 9) << "the topmost card of category 2";
    const TPokerCard exact = pokerCard(pokerSuit2, 4, 0, 0);
    const TPokerCard dealt = shoe.deal(&exact);
    EXPECT_EQ(dealt.category, 2);
    EXPECT_EQ(dealt.value, 4);
    EXPECT_EQ(shoe.remain, 2);
    EXPECT_EQ(shoe.box.remain, 2);

    EXPECT_EQ(shoe.deal().value, 5) << "the cards above a taken card moved down: old top next";
    EXPECT_EQ(shoe.deal().category, 3);
}

// A request that cannot be met still takes a card, the top one, so the remaining count falls by
// one either way.
TEST(Shoe, RequestNotInTheShoeDealsTheTopCard) {
    TPokerMachine shoe;
    shoe.loadPokerSuit(stacked({card(0, 5), card(2, 9)}));
    const TPokerCard king = pokerCard(pokerSuit1, 13, 0, 0);
    const TPokerCard dealt = shoe.deal(&king);
    EXPECT_EQ(dealt.category, 0);
    EXPECT_EQ(dealt.value, 5);
    EXPECT_EQ(shoe.remain, 1);
}

TEST(Shoe, LoadingCountsTheCardsInside) {
    TPokerMachine shoe;
    shoe.loadPokerSuit(stacked({card(0, 5), card(0, 5), card(4, 1)}));
    EXPECT_EQ(shoe.counter.cell[0][5], 2);
    EXPECT_EQ(shoe.counter.valueTotal[0], 1);
    shoe.deal();
    // Dealing takes the card out of the counts, so the table keeps describing what is still in the
    // shoe.
    EXPECT_EQ(shoe.counter.cell[0][5], 1);
}

TEST(Shoe, SettingBeyondEightDecksStaysInsideTheShoe) {
    // A deck count from game data can be anything; the largest would overflow a multiplication.
    for (int decks : {9, 1 << 26, std::numeric_limits<int>::max()}) {
        TPokerSetting s = pokerDefaultSetting();
        s.deckNum = decks;
        TPokerMachine shoe;
        shoe.init(s);
        // The deck count is capped at eight, giving 432 cards. Nine decks would need 486, and 2^26
        // times 54 already exceeds a 32-bit int, so the cap has to apply before the
        // multiplication.
        EXPECT_EQ(shoe.remain, 8 * 54) << decks << " decks";
    }
}
