// Piles: ordering, merged groups, giving cards away, and the count tables.
#include <gtest/gtest.h>

#include "cards/TPoker.h"
#include "cards/TPokerMatrix.h"

namespace {

// Value and rank are separate: an ace has value 1 but rank 14, and the jokers are category 4 with
// ranks 27 and 28. The count is one.
TPokerCard card(int category, int value, int rank) {
    return pokerCard(static_cast<PokerCategory>(category), value, rank, 1);
}

TPokerSetting settingWith(bool sortByCategory, bool strictCompare) {
    TPokerSetting s = pokerDefaultSetting();
    s.sortByCategory = sortByCategory;
    s.strictCompare = strictCompare;
    return s;
}

}  // namespace

// Rank decides the place, so the ace follows the 3 although its value is lower.
TEST(Pile, GenericDeckOrdersByRankWithAceHighAndJokersLast) {
    TPoker pile;
    pile.get(card(1, 3, 3));
    pile.get(card(0, 1, 14));
    pile.get(card(4, 1, 27));
    ASSERT_EQ(pile.hand.size, 3);
    EXPECT_EQ(pile.hand.cards[0].rank, 3);
    EXPECT_EQ(pile.hand.cards[1].rank, 14);
    EXPECT_EQ(pile.hand.cards[2].rank, 27);
}

// Both piles keep two cards in the hand; only the groups differ. Strict comparison tells the
// categories apart and leaves two groups of one, while loose comparison sees equal ranks and makes
// one group of two.
TEST(Pile, StrictByCategoryKeepsAcesApartLooseMergesThem) {
    TPoker strict;
    strict.init(settingWith(true, true));
    strict.get(card(2, 1, 14));
    strict.get(card(0, 1, 14));
    ASSERT_EQ(strict.hand.size, 2);
    EXPECT_EQ(strict.hand.cards[0].category, 0);
    EXPECT_EQ(strict.groups.size, 2);

    TPoker loose;
    loose.init(settingWith(false, false));
    loose.get(card(2, 1, 14));
    loose.get(card(0, 1, 14));
    EXPECT_EQ(loose.hand.size, 2);
    ASSERT_EQ(loose.groups.size, 1);
    EXPECT_EQ(loose.groups.cards[0].count, 2);
}

TEST(Pile, LooseComparisonMergesSmallAndBigJoker) {
    TPoker pile;
    pile.get(card(4, 1, 27));
    pile.get(card(4, 2, 28));
    ASSERT_EQ(pile.groups.size, 1);
    EXPECT_EQ(pile.groups.cards[0].count, 2);
    // Loose comparison treats the two jokers as equal, whereas strict comparison puts rank 27
    // before rank 28.
    EXPECT_EQ(TPoker::cmpByCat(card(4, 1, 27), card(4, 2, 28), false), 0);
    EXPECT_EQ(TPoker::cmpByValue(card(4, 1, 27), card(4, 2, 28), true), -1);
}

// A refused count is rejected before anything changes: the hand and the holding table still show
// the one card.
TEST(Pile, PutRefusesCountsOutsideOneToThirteen) {
    TPoker pile;
    pile.get(card(0, 5, 5));
    TPokerCard none = card(0, 5, 5);
    none.count = 0;
    TPokerCard tooMany = card(0, 5, 5);
    tooMany.count = 14;
    EXPECT_FALSE(pile.put(none));
    EXPECT_FALSE(pile.put(tooMany));
    EXPECT_EQ(pile.hand.size, 1);
    EXPECT_EQ(pile.holding.cell[0][5], 1);
}

// The hand is searched by exact card but the groups here merge by rank. The 5 of category 3 is
// therefore not found in the hand, yet it lowers the group from 2 to 1 and put returns true. Its
// holding cell goes from 0 to 255.
TEST(Pile, PutOfRankHeldInAnotherCategoryLowersGroupButNotHand) {
    TPoker pile;
    pile.get(card(0, 5, 5));
    pile.get(card(0, 5, 5));
    EXPECT_TRUE(pile.put(card(3, 5, 5)));
    EXPECT_EQ(pile.hand.size, 2);
    ASSERT_EQ(pile.groups.size, 1);
    EXPECT_EQ(pile.groups.cards[0].count, 1);
    EXPECT_EQ(pile.played.cell[3][5], 1);
    EXPECT_EQ(pile.holding.cell[3][5], 255) << "counts are 8-bit and wrap";
}

// A successful put updates four things together: the hand, the groups, the holding counts and the
// played counts.
TEST(Pile, PutRemovesTheCardFromHandGroupsAndCounts) {
    TPoker pile;
    pile.get(card(1, 9, 9));
    pile.get(card(2, 4, 4));
    EXPECT_TRUE(pile.put(card(1, 9, 9)));
    ASSERT_EQ(pile.hand.size, 1);
    EXPECT_EQ(pile.hand.cards[0].value, 4);
    EXPECT_EQ(pile.groups.size, 1);
    EXPECT_EQ(pile.holding.categoryTotal[1], 0);
    EXPECT_EQ(pile.played.valueTotal[9], 1);
    EXPECT_FALSE(pile.put(card(1, 9, 9))) << "nothing left to give";
}

TEST(Pile, HaveThisPokerLooksAtSingleHandEntries) {
    TPoker pile;
    pile.get(card(0, 7, 7));
    pile.get(card(0, 7, 7));
    // The result is the index of the matching hand entry, or -1 when there is none.
    EXPECT_EQ(pile.haveThisPoker(card(0, 7, 7)), 0);
    TPokerCard two = card(0, 7, 7);
    two.count = 2;
    // Two equal cards are two entries of count 1, so no single entry satisfies a request for count
    // 2.
    EXPECT_EQ(pile.haveThisPoker(two), -1);
    EXPECT_EQ(pile.haveThisPoker(card(1, 7, 7)), -1);

    TPokerCard both[2] = {card(0, 7, 7), card(0, 7, 7)};
    // The combination only points at the array and gives its length, so the array has to outlive
    // it. Asked this way, the two separate entries together satisfy the request.
    TPokerCardsPoint pair{0, 0, 2, pokerEmptyCard(), both};
    EXPECT_TRUE(pile.haveThisPoker(pair));
    EXPECT_TRUE(pile.put(pair));
    EXPECT_EQ(pile.hand.size, 0);
}

// The 7 is held but the 8 is not. The whole combination has to be checked before the first card is
// taken, or the 7 would already be gone when the 8 fails.
TEST(Pile, PutOfACombinationNotHeldChangesNothing) {
    TPoker pile;
    pile.get(card(0, 7, 7));
    TPokerCard cards[2] = {card(0, 7, 7), card(2, 8, 8)};
    TPokerCardsPoint combination{0, 0, 2, pokerEmptyCard(), cards};
    EXPECT_FALSE(pile.put(combination));
    EXPECT_EQ(pile.hand.size, 1);
    EXPECT_EQ(pile.played.valueTotal[7], 0);
}

TEST(Pile, FlatHandAlwaysOrdersStrictly) {
    TPoker pile;  // strictCompare false: only the merged view is loose
    pile.get(card(0, 1, 14));
    pile.get(card(2, 1, 14));
    // With equal ranks the category decides the order in the hand, even though loose comparison
    // treats the two aces as one group.
    ASSERT_EQ(pile.hand.size, 2);
    EXPECT_EQ(pile.hand.cards[0].category, 0);
    EXPECT_EQ(pile.hand.cards[1].category, 2);
}

TEST(Pile, CountTablesCarryTheSettingsHeader) {
    auto expectHeader = [](const TPokerMatrix& m, bool jokers, int decks, int r1, int r2, int r3) {
        EXPECT_EQ(m.hasJoker, jokers);
        EXPECT_EQ(m.deckNum, decks);
        EXPECT_EQ(m.reserved1, r1);
        EXPECT_EQ(m.reserved2, r2);
        EXPECT_EQ(m.reserved3, r3);
    };
    TPoker pile;
    // A pile that was never given a setting carries the default header: jokers, one deck, and 2,
    // 1, 3 in the reserved fields.
    expectHeader(pile.holding, true, 1, 2, 1, 3);
    TPokerSetting s = pokerDefaultSetting();
    s.hasJoker = false;
    s.deckNum = 3;
    s.reserved1 = 7;
    s.reserved2 = 8;
    s.reserved3 = 9;
    pile.init(s);
    expectHeader(pile.holding, false, 3, 7, 8, 9);
    expectHeader(pile.played, false, 3, 7, 8, 9);
}

// Equality looks at the rank but not the value: 14 against 15 differs, while values 1 and 9 with
// rank 14 are equal. Tests that care about the value have to compare it separately.
TEST(Pile, CardEqualityIgnoresValue) {
    EXPECT_FALSE(card(0, 1, 14) == card(0, 2, 15));
    EXPECT_TRUE(card(0, 1, 14) == card(0, 9, 14));
}

TEST(Pile, ClearKeepsTheComparatorFlags) {
    TPoker pile;
    pile.init(settingWith(true, true));
    pile.get(card(3, 2, 15));
    pile.clear();
    EXPECT_EQ(pile.hand.size, 0);
    // Ordered by rank, this 5 would come before the 9. Category order puts the 9 of category 0
    // first, which shows that the flags survived clear().
    pile.get(card(2, 5, 5));
    pile.get(card(0, 9, 9));
    EXPECT_EQ(pile.hand.cards[0].category, 0) << "still ordered by category first";
}

TEST(Pile, InPlaceSortOrdersAnUnorderedList) {
    TPoker pile;
    TPokerSuit list{};
    const int ranks[] = {9, 3, 14, 3, 27, 5};
    for (int r : ranks) list.cards[list.size++] = card(r == 27 ? 4 : 1, r, r);
    pile.sort(&list);
    ASSERT_EQ(list.size, 6);
    // The list holds two cards of rank 3, so neighbours may be equal.
    for (int i = 1; i < list.size; ++i) EXPECT_LE(list.cards[i - 1].rank, list.cards[i].rank);
}

TEST(Pile, SortRebuildsGroupsFromHand) {
    TPoker pile;
    pile.get(card(0, 6, 6));
    pile.get(card(1, 6, 6));
    pile.get(card(2, 4, 4));
    // Emptying the groups by hand leaves them out of step with the hand. sort() without an
    // argument has to build them anew: the 4 first, then the two 6s merged.
    pile.groups.size = 0;
    pile.sort();
    ASSERT_EQ(pile.groups.size, 2);
    EXPECT_EQ(pile.groups.cards[0].rank, 4);
    EXPECT_EQ(pile.groups.cards[1].count, 2);
}

// Two decks give 13 * 2 = 26 per suit and 5 * 2 = 10 per value, because the joker row has a cell
// for every value too. Slot 0 of the value totals holds the four jokers.
TEST(CountTable, FullShoeCountsAndEightBitWrap) {
    TPokerMatrix m;
    m.deckNum = 2;
    m.full();
    EXPECT_EQ(m.cell[0][1], 2);
    EXPECT_EQ(m.cell[4][13], 2);
    EXPECT_EQ(m.categoryTotal[2], 26);
    EXPECT_EQ(m.categoryTotal[4], 4) << "jokers: two per deck";
    EXPECT_EQ(m.valueTotal[7], 10);
    EXPECT_EQ(m.valueTotal[0], 4);

    TPokerMatrix wrap;
    TPokerCard many = card(1, 3, 3);
    many.count = 300;
    wrap.get(many);
    // 300 does not fit in eight bits, so 300 - 256 = 44 remains.
    EXPECT_EQ(wrap.cell[1][3], 300 % 256);
}

TEST(CountTable, FullShoeByJokerFlagAndDeckCount) {
    struct FullCase {
        bool hasJoker;
        int decks;
        int cell, suitTotal, jokerTotal, valueTotal, slotZero;
    };
    // With jokers, the joker total and slot 0 are both two per deck. Without them the joker row
    // totals 13 per deck like a suit, and slot 0 gets one per deck. Larger counts wrap: 20 decks
    // give 260 - 256 = 4 per suit, and 100 decks give 1300 - 1280 = 20.
    const FullCase cases[] = {
        {true, 1, 1, 13, 2, 5, 2},
        {false, 2, 2, 26, 26, 10, 2},  // the joker row is filled like a suit all the same
        {false, 20, 20, 260 % 256, 260 % 256, 100, 20},
        {true, 100, 100, 1300 % 256, 200, 500 % 256, 200},
    };
    for (const FullCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "jokers " << c.hasJoker << " decks " << c.decks);
        TPokerMatrix m;
        m.hasJoker = c.hasJoker;
        m.deckNum = c.decks;
        m.full();
        EXPECT_EQ(m.cell[3][13], c.cell);
        EXPECT_EQ(m.cell[4][1], c.cell);
        EXPECT_EQ(m.categoryTotal[1], c.suitTotal);
        EXPECT_EQ(m.categoryTotal[4], c.jokerTotal);
        EXPECT_EQ(m.valueTotal[13], c.valueTotal);
        EXPECT_EQ(m.valueTotal[0], c.slotZero);
    }

    // The target's deck count, this table's joker flag.
    TPokerMatrix plain;
    plain.hasJoker = false;
    TPokerMatrix target;
    target.deckNum = 3;
    plain.full(&target);
    EXPECT_EQ(target.cell[0][7], 3);
    // 13 * 3 = 39 comes from this table's flag being off; the target's own flag, still on by
    // default, would have given 6.
    EXPECT_EQ(target.categoryTotal[4], 39);
    EXPECT_EQ(target.valueTotal[0], 3);
    EXPECT_EQ(plain.cell[0][7], 0);
}

// The cell of a joker is still found by its value, here 2, but its value total goes to slot 0. put
// reverses the same counters.
TEST(CountTable, JokersCountInValueSlotZero) {
    TPokerMatrix m;
    m.get(card(4, 2, 28));
    EXPECT_EQ(m.valueTotal[0], 1);
    EXPECT_EQ(m.valueTotal[2], 0);
    EXPECT_EQ(m.cell[4][2], 1);
    m.put(card(4, 2, 28));
    EXPECT_EQ(m.categoryTotal[4], 0);
}

TEST(CountTable, AddDecAndCopyWorkOnTheTarget) {
    TPokerMatrix a, b, sum, diff;
    a.get(card(0, 1, 14));
    a.get(card(0, 1, 14));
    b.get(card(0, 1, 14));
    sum.add(a, b);
    EXPECT_EQ(sum.cell[0][1], 3);
    diff.dec(a, b);
    EXPECT_EQ(diff.cell[0][1], 1);
    TPokerMatrix target;
    a.copy(&target);
    EXPECT_EQ(target.valueTotal[1], 2);
    // A null target is accepted and ignored.
    a.copy(nullptr);
    // Given a target, clear empties that table and leaves the one it is called on alone.
    a.clear(&target);
    EXPECT_EQ(target.categoryTotal[0], 0);
    EXPECT_EQ(a.categoryTotal[0], 2);
}
