// The drawing rules, dealt from stacked shoes through executeRound so the
// whole state machine runs: every cell of the Banker's rule, the missing
// natural rule, ties and pairs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StackedTable.h"

namespace {

// Banker with 0-7 (row) against the Player's third card 0-9 (column):
// D draws, S stands.
const char* const bankerAgainstThirdCard[8] = {
    "DDDDDDDDDD", "DDDDDDDDDD", "DDDDDDDDDD", "DDDDDDDDSD",
    "SSDDDDDDSS", "SSSSDDDDSS", "SSSSSSDDSS", "SSSSSSSSSS",
};

// Banker with 0-9 (column) against a Player who stood on 6-9 (row 6-9).
const char* const bankerAgainstStandingPlayer[10] = {
    "", "", "", "", "", "", "DDDDDDSSSS", "DDDDDDSSSS", "DDDSSSSSSS", "DDDSSSSSSS",
};

// `values` holds six cards in every generated case, while the two counts say how many cards each
// side should end with; cards not needed stay in the shoe.
struct DealCase {
    std::string name;
    std::vector<int> values;  // dealing order: P, B, P, B, then the third cards
    int playerCards;
    int bankerCards;
};

// Two card values worth `points`, the first one a ten (Player) or a jack (Banker).
std::vector<int> twoCards(int points, int court) {
    // The first card is worth nothing, so the second alone makes the total, with a king standing
    // for 0. As 13 differs from 10 and 11, and other points are below 10, the hand is never a
    // pair.
    return {court, points == 0 ? 13 : points};
}

int thirdCardValue(int points) {
    // Zero points need a card that counts nothing, here a queen; 1 to 9 are their own value.
    return points == 0 ? 12 : points;
}

// `next` is the fifth card dealt. It goes to the Player if the Player draws, otherwise to the
// Banker if the Banker draws; `after` is used only when both draw.
DealCase dealCase(const std::string& name, int player, int banker, int next, int after,
                  int playerCards, int bankerCards) {
    const std::vector<int> p = twoCards(player, 10);
    const std::vector<int> b = twoCards(banker, 11);
    // The hands are interleaved in dealing order: Player 5, Banker 3, next 8, after 9 gives 10,
    // 11, 5, 3, 8, 9.
    return {name, {p[0], b[0], p[1], b[1], next, after}, playerCards, bankerCards};
}

// Builds 80 deals for Banker 0-7 against a third card, 20 for Banker 8-9, and 40 against a
// standing Player, 140 in all.
std::vector<DealCase> allCases() {
    std::vector<DealCase> cases;
    for (int banker = 0; banker <= 7; ++banker) {
        for (int third = 0; third <= 9; ++third) {
            // The total varies from cell to cell, since the Banker's choice must depend on the
            // third card and not on it. Banker 3 with third card 8 gets Player total 5, and the
            // table's S then expects two Banker cards.
            const int player = (banker + third) % 6;  // any Player two-card total 0-5 draws
            const bool draws = bankerAgainstThirdCard[banker][third] == 'D';
            cases.push_back(
                dealCase("banker " + std::to_string(banker) + " third " + std::to_string(third),
                         player, banker, thirdCardValue(third), 9, 3, draws ? 3 : 2));
        }
    }
    // The table above has no rows for 8 and 9: the Banker stands on them whatever the Player
    // draws, while the Player still takes a third card.
    for (int banker = 8; banker <= 9; ++banker)
        for (int third = 0; third <= 9; ++third)
            cases.push_back(dealCase("natural banker " + std::to_string(banker) + " player draws " +
                                         std::to_string(third),
                                     third % 6, banker, thirdCardValue(third), 9, 3, 2));
    for (int player = 6; player <= 9; ++player) {
        for (int banker = 0; banker <= 9; ++banker) {
            const bool draws = bankerAgainstStandingPlayer[player][banker] == 'D';
            // With the Player standing, the 4 is the Banker's third card if one is drawn, and the
            // 9 is never dealt.
            cases.push_back(dealCase(
                "player stands " + std::to_string(player) + " banker " + std::to_string(banker),
                player, banker, 4, 9, 2, draws ? 3 : 2));
        }
    }
    return cases;
}

int expectedPoints(const std::vector<int>& values) {
    int sum = 0;
    for (int v : values) sum += stacked::pointOf(v);
    // Only the last digit counts: 10, 5 and 8 are worth 0 + 5 + 8 = 13, so 3 points.
    return sum % 10;
}

}  // namespace

TEST(DrawingRules, EveryCellDealtThroughTheTable) {
    for (const DealCase& c : allCases()) {
        SCOPED_TRACE(c.name);
        auto t = stacked::table(stacked::cards(c.values));
        t->executeRound(kBaccaratNoMainSide);
        // The hands and the result are worth comparing only once the round has run to its end, so
        // anything else stops the test.
        ASSERT_EQ(t->status, statusEnd);
        EXPECT_EQ(t->pokers[0].hand.size, c.playerCards);
        EXPECT_EQ(t->pokers[1].hand.size, c.bankerCards);

        // Dealing order: P, B, P, B, then the Player's third, then the Banker's.
        std::vector<int> player = {c.values[0], c.values[2]};
        std::vector<int> banker = {c.values[1], c.values[3]};
        // Index 4 is the first card after the opening four. The Banker's third card is at 5 if the
        // Player drew and at 4 if not, which is why the Player must be handled first.
        size_t next = 4;
        if (c.playerCards == 3) player.push_back(c.values[next++]);
        if (c.bankerCards == 3) banker.push_back(c.values[next++]);
        TPokerCard dealt[3];
        // The returned count is asserted before the loop so that it reads only entries filled by
        // this call; the array is reused for the Banker.
        ASSERT_EQ(t->dealtCards(0, dealt), c.playerCards);
        for (int i = 0; i < c.playerCards; ++i) EXPECT_EQ(dealt[i].value, player[i]);
        ASSERT_EQ(t->dealtCards(1, dealt), c.bankerCards);
        for (int i = 0; i < c.bankerCards; ++i) EXPECT_EQ(dealt[i].value, banker[i]);

        const roundResult& r = t->results[t->roundNo];
        const int p = expectedPoints(player);
        const int b = expectedPoints(banker);
        EXPECT_EQ(r.playerPoint, p);
        EXPECT_EQ(r.bankerPoint, b);
        EXPECT_EQ(r.winner, b > p ? BaccaratBanker : (b < p ? BaccaratPlayer : BaccaratTie));
        // The values are chosen so that no opening hand is a pair, not even ten with king, which
        // are both worth 0.
        EXPECT_FALSE(r.playerPair);
        EXPECT_FALSE(r.bankerPair);
    }
}

TEST(DrawingRules, PlainNumberRulesMatchTheTable) {
    for (int p = 0; p <= 9; ++p) EXPECT_EQ(TBaccaratDestop::playerDraws(p), p <= 5);
    for (int b = 0; b <= 9; ++b) {
        for (int t = 0; t <= 9; ++t) {
            // The test on `b` must come first, as the table has only eight rows and 8 or 9 would
            // read past its end.
            const bool expected = b <= 7 && bankerAgainstThirdCard[b][t] == 'D';
            // The arguments are the Banker's total, the Player's total, whether the Player drew,
            // and the points of that third card. `t % 6` is just some total on which a Player
            // draws.
            EXPECT_EQ(TBaccaratDestop::bankerDraws(b, t % 6, true, t), expected) << b << " " << t;
        }
        for (int p = 6; p <= 9; ++p)
            EXPECT_EQ(TBaccaratDestop::bankerDraws(b, p, false, 0),
                      bankerAgainstStandingPlayer[p][b] == 'D')
                << p << " " << b;
    }
}

TEST(DrawingRules, NoNaturalRule) {
    // Player two-card 9 against Banker 1: the Banker draws.
    auto t = stacked::table(stacked::cards({9, 10, 10, 1, 5, 6}));
    // The Player stands on 9 + 0, so the 5 goes to the Banker: 0 + 1 + 5 = 6, which still loses to
    // 9.
    t->executeRound(kBaccaratNoMainSide);
    EXPECT_EQ(t->pokers[1].hand.size, 3);
    EXPECT_EQ(t->results[1].bankerPoint, 6);
    EXPECT_EQ(t->results[1].winner, BaccaratPlayer);
    // Against Banker 3 it stands.
    t = stacked::table(stacked::cards({9, 10, 10, 3, 5, 6}));
    t->executeRound(kBaccaratNoMainSide);
    EXPECT_EQ(t->pokers[1].hand.size, 2);
    // Player 2 + 3 against Banker ten + king: the Player draws an 8, Banker 0 draws.
    t = stacked::table(stacked::cards({2, 10, 3, 13, 8, 7}));
    t->executeRound(kBaccaratNoMainSide);
    EXPECT_EQ(t->pokers[0].hand.size, 3);
    EXPECT_EQ(t->pokers[1].hand.size, 3);
    // The Player has 2 + 3 + 8 = 13, so 3, and the Banker 0 + 0 + 7 = 7.
    EXPECT_EQ(t->results[1].playerPoint, 3);
    EXPECT_EQ(t->results[1].bankerPoint, 7);
}

TEST(DrawingRules, EightAgainstEightIsATieWithoutThirdCards) {
    auto t = stacked::table(stacked::cards({3, 4, 5, 4, 9, 9}));
    // Player 3 + 5 and Banker 4 + 4 both stand on 8. The two nines stay in the shoe; drawing
    // either would change a total.
    t->executeRound(kBaccaratNoMainSide);
    const roundResult& r = t->results[t->roundNo];
    EXPECT_EQ(r.winner, BaccaratTie);
    EXPECT_EQ(r.playerPoint, 8);
    EXPECT_EQ(r.bankerPoint, 8);
    EXPECT_EQ(t->pokers[0].hand.size, 2);
    EXPECT_EQ(t->pokers[1].hand.size, 2);
    EXPECT_FALSE(r.playerPair);
    EXPECT_TRUE(r.bankerPair) << "4 and 4 of different categories";
}

TEST(DrawingRules, PairsGoByValue) {
    using stacked::card;
    struct PairCase {
        TPokerCard p1, p2, b1, b2;
        bool playerPair, bankerPair;
    };
    // Two sevens of different categories pair, but ten and jack do not, though both are worth 0.
    // The last case deals the very same card twice, which must count as a pair too.
    const PairCase cases[] = {
        {card(0, 7), card(2, 7), card(1, 10), card(3, 11), true, false},
        {card(0, 10), card(2, 11), card(1, 13), card(3, 13), false, true},
        {card(0, 10), card(2, 13), card(1, 12), card(3, 11), false, false},
        {card(0, 1), card(0, 1), card(1, 5), card(1, 5), true, true},
    };
    for (const PairCase& c : cases) {
        // The fields are reordered to P, B, P, B. The sixes are for third cards; no case holds a
        // six, so a drawn card cannot form a pair by accident.
        auto t = stacked::table({c.p1, c.b1, c.p2, c.b2, card(0, 6), card(1, 6)});
        t->executeRound(kBaccaratNoMainSide);
        EXPECT_EQ(t->results[1].playerPair, c.playerPair);
        EXPECT_EQ(t->results[1].bankerPair, c.bankerPair);
    }
}
