// The exact odds against an enumeration written here from the printed
// drawing tableau, the pair counts against their closed form, and the
// published eight-deck figures of the casino game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "odds/ExactOdds.h"
#include "odds/ExpectedReturn.h"

namespace {

// The Banker's tableau against a Player third card 0-9: D draws, S stands.
// Rows are Banker points 0-7; 8 and 9 always stand.
const char* const bankerTableau[8] = {
    "DDDDDDDDDD", "DDDDDDDDDD", "DDDDDDDDDD", "DDDDDDDDSD",
    "SSDDDDDDSS", "SSSSDDDDSS", "SSSSSSDDSS", "SSSSSSSSSS",
};

bool tableauDraws(int banker, int playerThird) {
    return banker < 8 && bankerTableau[banker][playerThird] == 'D';
}

// Without a Player third card the Banker draws on 0-5 against 6 or 7 and,
// the game having no natural rule, on 0-2 against 8 or 9.
bool standingPlayerBankerDraws(int banker, int player) {
    return player <= 7 ? banker <= 5 : banker <= 2;
}

int pointOf(int value) {
    return value >= 10 ? 0 : value;
}

// Every ordered sequence of six cards, by value with multiplicities: the
// round plays the first four to six of them, whatever it leaves unused still
// counts as its own sequence. With a main side, a first deal it wins counts
// `chance` hundredths as dealt again from the cards with the top one moved
// to the fourth place.
class SixCardEnumeration {
public:
    SixCardEnumeration(int decks, bool naturalRule) : natural(naturalRule) {
        for (int v = 1; v <= 13; ++v) left[v] = 4 * decks;
    }

    ExactOdds run() {
        deal(0, 1);
        return odds;
    }

    ExactOdds runAgainst(int side, int percentChance) {
        mainSide = side;
        chance = percentChance;
        weight = 100;
        deal(0, 1);
        return odds;
    }

private:
    void deal(int position, uint64_t branchWeight) {
        if (position == 6) {
            score(branchWeight);
            return;
        }
        for (int v = 1; v <= 13; ++v) {
            if (left[v] == 0) continue;
            uint64_t branch = branchWeight * static_cast<uint64_t>(left[v]);
            cards[position] = v;
            --left[v];
            deal(position + 1, branch);
            ++left[v];
        }
    }

    void score(uint64_t sequences) {
        odds.total += weight * sequences;
        const int first = play(cards, weight * sequences);
        if (first != mainSide) return;
        // Take the first deal back for `chance` hundredths and play the reordered cards.
        unscore(cards, first, chance * sequences);
        const int reordered[6] = {cards[1], cards[2], cards[3], cards[0], cards[4], cards[5]};
        play(reordered, chance * sequences);
    }

    // Cards in dealing order: Player, Banker, Player, Banker, then the third
    // cards from the next free positions. Returns the winner.
    int play(const int (&c)[6], uint64_t w) {
        int winner = winnerOf(c);
        odds.counts[winner] += w;
        if (c[0] == c[2]) odds.counts[BaccaratPlayerPair] += w;
        if (c[1] == c[3]) odds.counts[BaccaratBankerPair] += w;
        return winner;
    }

    void unscore(const int (&c)[6], int winner, uint64_t w) {
        odds.counts[winner] -= w;
        if (c[0] == c[2]) odds.counts[BaccaratPlayerPair] -= w;
        if (c[1] == c[3]) odds.counts[BaccaratBankerPair] -= w;
    }

    int winnerOf(const int (&c)[6]) const {
        int player = (pointOf(c[0]) + pointOf(c[2])) % 10;
        int banker = (pointOf(c[1]) + pointOf(c[3])) % 10;
        int next = 4;
        if (!(natural && (player >= 8 || banker >= 8))) {
            if (player <= 5) {
                int third = pointOf(c[next++]);
                bool bankerDraws = tableauDraws(banker, third);
                player = (player + third) % 10;
                if (bankerDraws) banker = (banker + pointOf(c[next++])) % 10;
            } else if (standingPlayerBankerDraws(banker, player)) {
                banker = (banker + pointOf(c[next++])) % 10;
            }
        }
        return banker > player ? BaccaratBanker : banker < player ? BaccaratPlayer : BaccaratTie;
    }

    bool natural;
    int mainSide = kBaccaratNoMainSide;
    uint64_t chance = 0;
    uint64_t weight = 1;
    int left[14] = {};
    int cards[6] = {};
    ExactOdds odds;
};

uint64_t fallingProduct(uint64_t n, int factors) {
    uint64_t product = 1;
    for (int k = 0; k < factors; ++k) product *= n - static_cast<uint64_t>(k);
    return product;
}

void expectSameCounts(const ExactOdds& expected, const ExactOdds& actual) {
    EXPECT_EQ(expected.total, actual.total);
    for (int area = 0; area < kBaccaratAreaNum; ++area) {
        EXPECT_EQ(expected.counts[area], actual.counts[area]) << "area " << area;
    }
}

}  // namespace

class ExactOddsAgainstEnumeration : public testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(ExactOddsAgainstEnumeration, CountsEqualTheSixCardEnumeration) {
    auto [decks, natural] = GetParam();
    ExactOdds odds = computeExactOdds(decks, natural);
    EXPECT_EQ(odds.decks, decks);
    EXPECT_EQ(odds.natural, natural);
    expectSameCounts(SixCardEnumeration(decks, natural).run(), odds);
}

INSTANTIATE_TEST_SUITE_P(OneAndEightDecks, ExactOddsAgainstEnumeration,
                         testing::Combine(testing::Values(1, 8), testing::Bool()));

class RedealOddsAgainstEnumeration : public testing::TestWithParam<std::tuple<int, int, int>> {};

TEST_P(RedealOddsAgainstEnumeration, CountsEqualTheSixCardEnumeration) {
    auto [decks, side, level] = GetParam();
    ExactOdds odds = computeRedealOdds(decks, side, level);
    EXPECT_EQ(odds.weight, 100u);
    EXPECT_EQ(odds.mainSide, side);
    expectSameCounts(SixCardEnumeration(decks, false).runAgainst(side, std::min(level + 1, 100)),
                     odds);
}

// Levels 0, 9 and 99 re-deal 1, 10 and 100 percent of the main side's first wins.
INSTANTIATE_TEST_SUITE_P(MainSidesAndLevels, RedealOddsAgainstEnumeration,
                         testing::Combine(testing::Values(1, 8),
                                          testing::Values(BaccaratPlayer, BaccaratBanker),
                                          testing::Values(0, 9, 99)));

TEST(RedealOdds, WithoutAMainSideTheyAreTheGamesOdds) {
    ExactOdds plain = computeExactOdds(6, false);
    for (int side : {static_cast<int>(BaccaratTie), kBaccaratNoMainSide}) {
        ExactOdds odds = computeRedealOdds(6, side, 9);
        EXPECT_EQ(odds.total, 100 * plain.total);
        for (int area = 0; area < kBaccaratAreaNum; ++area) {
            EXPECT_EQ(odds.counts[area], 100 * plain.counts[area]) << "area " << area;
        }
    }
}

// The re-dealt round gives each hand the other's opening cards, so it works
// hard against the main side: at the top level the Banker wins far less often
// than a fresh deal would let it.
TEST(RedealOdds, TheRedealHandsTheOpeningCardsToTheOtherSide) {
    ExactOdds plain = computeExactOdds(8, false);
    ExactOdds odds = computeRedealOdds(8, BaccaratBanker, 99);
    const double fresh = plain.probability(BaccaratBanker);
    EXPECT_LT(odds.probability(BaccaratBanker), fresh * fresh);
    EXPECT_GT(odds.probability(BaccaratPlayer), plain.probability(BaccaratPlayer));
    EXPECT_EQ(odds.counts[BaccaratPlayer] + odds.counts[BaccaratBanker] + odds.counts[BaccaratTie],
              odds.total);
}

TEST(ExactOdds, OutcomesAddUpAndPairsFollowTheirClosedForm) {
    for (int decks = 1; decks <= 8; ++decks) {
        for (bool natural : {false, true}) {
            SCOPED_TRACE("decks " + std::to_string(decks) + (natural ? " natural" : ""));
            ExactOdds odds = computeExactOdds(decks, natural);
            uint64_t n = 52u * static_cast<uint64_t>(decks);
            uint64_t perValue = 4u * static_cast<uint64_t>(decks);
            EXPECT_EQ(odds.total, fallingProduct(n, 6));
            EXPECT_EQ(odds.counts[BaccaratPlayer] + odds.counts[BaccaratBanker] +
                          odds.counts[BaccaratTie],
                      odds.total);
            // Same value on the hand's two cards, any four cards after them.
            uint64_t pairs = 13u * perValue * (perValue - 1) * fallingProduct(n - 2, 4);
            EXPECT_EQ(odds.counts[BaccaratPlayerPair], pairs);
            EXPECT_EQ(odds.counts[BaccaratBankerPair], pairs);
        }
    }
}

TEST(ExactOdds, CasinoRulesGiveThePublishedEightDeckCounts) {
    ExactOdds odds = computeExactOdds(8, true);
    EXPECT_EQ(odds.total, 4998398275503360u);
    EXPECT_EQ(odds.counts[BaccaratBanker], 2292252566437888u);
    EXPECT_EQ(odds.counts[BaccaratPlayer], 2230518282592256u);
    EXPECT_EQ(odds.counts[BaccaratTie], 475627426473216u);
}

TEST(ExactOdds, DeckCountsOutsideTheShoeAreClamped) {
    EXPECT_EQ(computeExactOdds(0, false).decks, 1);
    EXPECT_EQ(computeExactOdds(9, false).decks, 8);
}

TEST(ExactOdds, ReturnsFollowThePayoutsFromTheCounts) {
    ExactOdds odds = computeExactOdds(8, true);
    auto share = [&](int area) {
        return static_cast<long double>(odds.counts[area]) / static_cast<long double>(odds.total);
    };
    long double tie = share(BaccaratTie);
    const long double expected[kBaccaratAreaNum] = {
        2 * share(BaccaratPlayer) + tie - 1, 1.95L * share(BaccaratBanker) + tie - 1, 9 * tie - 1,
        12 * share(BaccaratPlayerPair) - 1,  12 * share(BaccaratBankerPair) - 1,
    };
    for (int area = 0; area < kBaccaratAreaNum; ++area) {
        EXPECT_NEAR(expectedReturn(odds, area), static_cast<double>(expected[area]), 1e-12)
            << "area " << area;
    }
    // The familiar house edges of the casino game.
    EXPECT_NEAR(-expectedReturn(odds, BaccaratBanker), 0.010579, 1e-6);
    EXPECT_NEAR(-expectedReturn(odds, BaccaratPlayer), 0.012351, 1e-6);
    EXPECT_NEAR(-expectedReturn(odds, BaccaratTie), 0.143596, 1e-6);
}
