// The exact odds against an enumeration written here from the printed
// drawing tableau, the pair counts against their closed form, and the
// published eight-deck figures of the casino game.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "designer/BetPayout.h"
#include "designer/ExactOdds.h"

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
// counts as its own sequence.
class SixCardEnumeration {
public:
    SixCardEnumeration(int decks, bool naturalRule) : natural(naturalRule) {
        for (int v = 1; v <= 13; ++v) left[v] = 4 * decks;
    }

    ExactOdds run() {
        deal(0, 1);
        return odds;
    }

private:
    void deal(int position, uint64_t weight) {
        if (position == 6) {
            score(weight);
            return;
        }
        for (int v = 1; v <= 13; ++v) {
            if (left[v] == 0) continue;
            uint64_t branch = weight * static_cast<uint64_t>(left[v]);
            cards[position] = v;
            --left[v];
            deal(position + 1, branch);
            ++left[v];
        }
    }

    // Cards in dealing order: Player, Banker, Player, Banker, then the third
    // cards from the next free positions.
    void score(uint64_t weight) {
        odds.total += weight;
        if (cards[0] == cards[2]) odds.counts[BaccaratPlayerPair] += weight;
        if (cards[1] == cards[3]) odds.counts[BaccaratBankerPair] += weight;
        int player = (pointOf(cards[0]) + pointOf(cards[2])) % 10;
        int banker = (pointOf(cards[1]) + pointOf(cards[3])) % 10;
        int next = 4;
        if (!(natural && (player >= 8 || banker >= 8))) {
            if (player <= 5) {
                int third = pointOf(cards[next++]);
                bool bankerDraws = tableauDraws(banker, third);
                player = (player + third) % 10;
                if (bankerDraws) banker = (banker + pointOf(cards[next++])) % 10;
            } else if (standingPlayerBankerDraws(banker, player)) {
                banker = (banker + pointOf(cards[next++])) % 10;
            }
        }
        int winner = banker > player   ? BaccaratBanker
                     : banker < player ? BaccaratPlayer
                                       : BaccaratTie;
        odds.counts[winner] += weight;
    }

    bool natural;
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
    for (int area = 0; area < baccaratAreaNum; ++area) {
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
    const long double expected[baccaratAreaNum] = {
        2 * share(BaccaratPlayer) + tie - 1, 1.95L * share(BaccaratBanker) + tie - 1, 9 * tie - 1,
        12 * share(BaccaratPlayerPair) - 1,  12 * share(BaccaratBankerPair) - 1,
    };
    for (int area = 0; area < baccaratAreaNum; ++area) {
        EXPECT_NEAR(expectedReturn(odds, area), static_cast<double>(expected[area]), 1e-12)
            << "area " << area;
    }
    // The familiar house edges of the casino game.
    EXPECT_NEAR(-expectedReturn(odds, BaccaratBanker), 0.010579, 1e-6);
    EXPECT_NEAR(-expectedReturn(odds, BaccaratPlayer), 0.012351, 1e-6);
    EXPECT_NEAR(-expectedReturn(odds, BaccaratTie), 0.143596, 1e-6);
}
