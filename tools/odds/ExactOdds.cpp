/*
 * Counts the outcomes of a round by walking every six-card sequence of a full shoe and dealing
 * each one by the table's drawing decisions. SequenceWalk groups sequences that differ only in
 * which equal card was drawn and passes each group with its weight to a visitor; the visitor deals
 * it with dealRound and adds the weight to the counts. For the re-deal rule the same walk also
 * deals the reordered cards, and the difference is kept as a shift. redealOdds then scales that
 * shift for a level without walking again.
 */
#include "odds/ExactOdds.h"

#include <algorithm>

#include "baccarat/TBaccaratDestop.h"
#include "odds/ShoeComposition.h"

// An ExactOdds that was never filled has total 0 and gives 0 instead of dividing by zero.
double ExactOdds::probability(int area) const {
    return total == 0 ? 0.0 : static_cast<double>(counts[area]) / static_cast<double>(total);
}

namespace {

constexpr int kOpeningCards = 4;
constexpr int kRoundCards = 6;
constexpr int kNaturalPoints = 8;
constexpr uint64_t percent = 100;

// The ordered ways to draw `cards` cards out of `left`: left x (left-1) x ...
constexpr uint64_t orderedDraws(int cards, int left) {
    uint64_t n = 1;
    for (int k = 0; k < cards; ++k) n *= static_cast<uint64_t>(left - k);
    return n;
}

// Every branch weight is at most the total, so 64-bit counts are exact.
static_assert(percent * orderedDraws(kRoundCards, 52 * kExactOddsMaxDecks) < (uint64_t{1} << 59),
              "counts must stay exact in 64 bits");

// Six cards off the top of the shoe: the opening four by value in dealing
// order (Player, Banker, Player, Banker), the next two by points.
struct SixCards {
    // Kept by value because pairs compare values: a queen and a king both count 0 points but are
    // no pair. The fifth and sixth cards only add points, so their point class is enough.
    int opening[kOpeningCards];
    int fifth;
    int sixth;
};

struct DealtRound {
    int winner;
    bool playerPair;
    bool bankerPair;
};

int winnerOf(int playerPoints, int bankerPoints) {
    if (bankerPoints > playerPoints) return BaccaratBanker;
    return bankerPoints < playerPoints ? BaccaratPlayer : BaccaratTie;
}

// The round the table deals from `cards` by its own drawing decisions.
DealtRound dealRound(const ShoeComposition& shoe, const SixCards& cards, bool natural) {
    const int* v = cards.opening;
    int p = (shoe.pointOfValue[v[0]] + shoe.pointOfValue[v[2]]) % 10;
    int b = (shoe.pointOfValue[v[1]] + shoe.pointOfValue[v[3]]) % 10;
    // Pairs depend on the opening cards alone, so they are settled before any drawing; the 0 is a
    // filler, since both returns work out the winner anew.
    const DealtRound pairs{0, v[0] == v[2], v[1] == v[3]};
    if (natural && (p >= kNaturalPoints || b >= kNaturalPoints)) {
        return {winnerOf(p, b), pairs.playerPair, pairs.bankerPair};
    }
    if (TBaccaratDestop::playerDraws(p)) {
        // The fifth card goes to the Player when the Player draws, which leaves the sixth for the
        // Banker.
        const int third = cards.fifth;
        p = (p + third) % 10;
        if (TBaccaratDestop::bankerDraws(b, p, true, third)) b = (b + cards.sixth) % 10;
    } else if (TBaccaratDestop::bankerDraws(b, p, false, 0)) {
        // With the Player standing, the Banker's third card is the fifth off the shoe and the
        // sixth stays unused.
        b = (b + cards.fifth) % 10;
    }
    return {winnerOf(p, b), pairs.playerPair, pairs.bankerPair};
}

// The same cards after the re-deal's reorder: the top card moves to the fourth place.
SixCards reordered(const SixCards& cards) {
    // Player places 0 and 2 now hold v[1] and v[3], the Banker's old cards; Banker places 1 and 3
    // hold v[2] and v[0], the Player's.
    const int* v = cards.opening;
    return {{v[1], v[2], v[3], v[0]}, cards.fifth, cards.sixth};
}

void addRound(ExactOdds& odds, const DealtRound& round, uint64_t weight) {
    odds.counts[round.winner] += weight;
    if (round.playerPair) odds.counts[BaccaratPlayerPair] += weight;
    if (round.bankerPair) odds.counts[BaccaratBankerPair] += weight;
}

// Visits every six-card sequence of the shoe, the opening four by value and
// the next two by point class, with the number of ordered card sequences
// each stands for.
template <typename Visit>
class SequenceWalk {
public:
    SequenceWalk(ShoeComposition& shoe, Visit& visit) : shoe(shoe), visit(visit) {}

    void run() { dealOpening(0, 1); }

private:
    // Multiplies the weight by the cards of each value still left, so a repeated value counts
    // correctly: with 32 aces in the shoe, two aces in a row weigh 32 x 31. Every take needs its
    // putBack, or later branches would draw from a depleted shoe.
    void dealOpening(int position, uint64_t weight) {
        if (position == kOpeningCards) {
            dealFifth(weight);
            return;
        }
        for (int v = 1; v <= kPokerValueCount; ++v) {
            if (shoe.byValue[v] == 0) continue;
            const uint64_t branch = weight * static_cast<uint64_t>(shoe.byValue[v]);
            cards.opening[position] = v;
            shoe.take(v);
            dealOpening(position + 1, branch);
            shoe.putBack(v);
        }
    }

    // Both cards are visited even if the round ends after four, so that the weights add up to all
    // six-card sequences. The fifth card's class is lowered while the sixth is chosen; the sixth
    // needs no such step, as nothing is drawn after it.
    void dealFifth(uint64_t weight) {
        for (int t = 0; t < kBaccaratPointClasses; ++t) {
            if (shoe.byPoint[t] == 0) continue;
            const uint64_t branch = weight * static_cast<uint64_t>(shoe.byPoint[t]);
            cards.fifth = t;
            --shoe.byPoint[t];
            for (int u = 0; u < kBaccaratPointClasses; ++u) {
                if (shoe.byPoint[u] == 0) continue;
                cards.sixth = u;
                visit(cards, branch * static_cast<uint64_t>(shoe.byPoint[u]));
            }
            ++shoe.byPoint[t];
        }
    }

    ShoeComposition& shoe;
    Visit& visit;
    // One buffer, overwritten from visit to visit: a visitor must copy what it wants to keep.
    SixCards cards{};
};

template <typename Visit>
void walkSequences(ShoeComposition& shoe, Visit visit) {
    SequenceWalk<Visit>(shoe, visit).run();
}

// The total comes from the formula, not from the visits, so the walk must reach every sequence
// once for the three outcomes to add up to it.
ExactOdds emptyOdds(int decks, bool natural, uint64_t weight, int cardsInShoe) {
    ExactOdds odds;
    odds.decks = decks;
    odds.natural = natural;
    odds.weight = weight;
    odds.total = weight * orderedDraws(kRoundCards, cardsInShoe);
    return odds;
}

int clampedDecks(int decks) {
    return std::clamp(decks, kExactOddsMinDecks, kExactOddsMaxDecks);
}

}  // namespace

ExactOdds computeExactOdds(int decks, bool natural) {
    ShoeComposition shoe = baccaratShoeComposition(clampedDecks(decks));
    ExactOdds odds = emptyOdds(clampedDecks(decks), natural, 1, shoe.size);
    walkSequences(shoe, [&](const SixCards& cards, uint64_t weight) {
        addRound(odds, dealRound(shoe, cards, natural), weight);
    });
    return odds;
}

// One walk fills three tallies: plain takes every sequence, while first and second take those the
// main side wins, as dealt and as dealt again.
RedealShift computeRedealShift(int decks, int mainSide) {
    if (mainSide != BaccaratPlayer && mainSide != BaccaratBanker) {
        return {computeExactOdds(decks, false), mainSide, {}};
    }
    ShoeComposition shoe = baccaratShoeComposition(clampedDecks(decks));
    RedealShift result{emptyOdds(clampedDecks(decks), false, 1, shoe.size), mainSide, {}};
    // Copied before the walk, while all counts are still 0.
    ExactOdds first = result.plain;
    ExactOdds second = result.plain;
    // The shoe is captured while the walk is changing its counts; dealRound reads only the points
    // of each value from it.
    walkSequences(shoe, [&](const SixCards& cards, uint64_t weight) {
        const DealtRound dealt = dealRound(shoe, cards, false);
        addRound(result.plain, dealt, weight);
        if (dealt.winner != mainSide) return;
        addRound(first, dealt, weight);
        addRound(second, dealRound(shoe, reordered(cards), false), weight);
    });
    // Signed, because an area can lose wins by the second deal. Winner shifts cancel out, since
    // each sequence adds the same weight to one winner in both tallies.
    for (int area = 0; area < kBaccaratAreaNum; ++area) {
        result.shift[area] =
            static_cast<int64_t>(second.counts[area]) - static_cast<int64_t>(first.counts[area]);
    }
    return result;
}

ExactOdds redealOdds(const RedealShift& shift, int level) {
    ExactOdds odds = shift.plain;
    odds.mainSide = shift.mainSide;
    odds.level = level;
    odds.weight = percent;
    odds.total = percent * shift.plain.total;
    // The table re-deals when a draw below 100 is under level + 1.
    const int64_t chance = std::clamp(level + 1, 0, 100);
    // Same as (100 - chance) parts first deal and chance parts second. At level 9 the chance is
    // 10: a plain count of 50 with shift -20 gives 5000 - 200 = 4800, that is 48 per unit of
    // weight. A shift never takes away more than the plain count and the chance is at most 100, so
    // the sum cannot go negative before the cast back to unsigned.
    for (int area = 0; area < kBaccaratAreaNum; ++area) {
        odds.counts[area] = static_cast<uint64_t>(
            static_cast<int64_t>(percent * shift.plain.counts[area]) + chance * shift.shift[area]);
    }
    return odds;
}

// Walks the shoe on every call; for several levels, keep one RedealShift and call redealOdds for
// each.
ExactOdds computeRedealOdds(int decks, int mainSide, int level) {
    return redealOdds(computeRedealShift(decks, mainSide), level);
}
