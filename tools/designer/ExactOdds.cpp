#include "designer/ExactOdds.h"

#include <algorithm>

#include "baccarat/TBaccaratDestop.h"
#include "designer/ShoeComposition.h"

double ExactOdds::probability(int area) const {
    return total == 0 ? 0.0 : static_cast<double>(counts[area]) / static_cast<double>(total);
}

namespace {

constexpr int openingCards = 4;
constexpr int roundCards = 6;

constexpr int naturalPoints = 8;

// The ordered ways to draw `cards` cards out of `left`: left x (left-1) x ...
constexpr uint64_t orderedDraws(int cards, int left) {
    uint64_t n = 1;
    for (int k = 0; k < cards; ++k) n *= static_cast<uint64_t>(left - k);
    return n;
}

// Every branch weight is at most the total, so 64-bit counts are exact.
static_assert(orderedDraws(roundCards, 52 * exactOddsMaxDecks) < (uint64_t{1} << 53),
              "counts must stay exact in 64 bits");

// Walks the opening four cards by value and the third cards by point class,
// weighting each branch by the number of ordered card sequences it stands for.
class RoundEnumerator {
public:
    RoundEnumerator(const ShoeComposition& fullShoe, bool naturalRule)
        : shoe(fullShoe), natural(naturalRule) {}

    void run(ExactOdds& odds) {
        result = &odds;
        dealOpening(0, 1);
    }

private:
    // The orderings of the cards a round leaves unused of its six, once it has
    // used `used` cards and `left` remain in the shoe.
    static uint64_t restOrderings(int used, int left) {
        return orderedDraws(roundCards - used, left);
    }

    void dealOpening(int position, uint64_t weight) {
        if (position == openingCards) {
            resolveOpening(weight);
            return;
        }
        for (int v = 1; v <= pokerValueCount; ++v) {
            if (shoe.byValue[v] == 0) continue;
            uint64_t branch = weight * static_cast<uint64_t>(shoe.byValue[v]);
            values[position] = v;
            shoe.take(v);
            dealOpening(position + 1, branch);
            shoe.putBack(v);
        }
    }

    void resolveOpening(uint64_t weight) {
        uint64_t rest = restOrderings(openingCards, shoe.size);
        if (values[0] == values[2]) result->counts[BaccaratPlayerPair] += weight * rest;
        if (values[1] == values[3]) result->counts[BaccaratBankerPair] += weight * rest;
        int p = (shoe.pointOfValue[values[0]] + shoe.pointOfValue[values[2]]) % 10;
        int b = (shoe.pointOfValue[values[1]] + shoe.pointOfValue[values[3]]) % 10;
        if (natural && (p >= naturalPoints || b >= naturalPoints)) {
            addOutcome(p, b, weight * rest);
        } else if (TBaccaratDestop::playerDraws(p)) {
            dealPlayerThird(p, b, weight);
        } else if (TBaccaratDestop::bankerDraws(b, p, false, 0)) {
            dealBankerThird(p, b, weight, openingCards);
        } else {
            addOutcome(p, b, weight * rest);
        }
    }

    void dealPlayerThird(int p, int b, uint64_t weight) {
        for (int t = 0; t < 10; ++t) {
            if (shoe.byPoint[t] == 0) continue;
            uint64_t branch = weight * static_cast<uint64_t>(shoe.byPoint[t]);
            --shoe.byPoint[t];
            --shoe.size;
            int playerPoints = (p + t) % 10;
            if (TBaccaratDestop::bankerDraws(b, p, true, t)) {
                dealBankerThird(playerPoints, b, branch, openingCards + 1);
            } else {
                addOutcome(playerPoints, b, branch * restOrderings(openingCards + 1, shoe.size));
            }
            ++shoe.byPoint[t];
            ++shoe.size;
        }
    }

    // The Banker's third card, after `used` cards of the round.
    void dealBankerThird(int playerPoints, int b, uint64_t weight, int used) {
        uint64_t rest = restOrderings(used + 1, shoe.size - 1);
        for (int u = 0; u < 10; ++u) {
            if (shoe.byPoint[u] == 0) continue;
            addOutcome(playerPoints, (b + u) % 10,
                       weight * static_cast<uint64_t>(shoe.byPoint[u]) * rest);
        }
    }

    void addOutcome(int playerPoints, int bankerPoints, uint64_t weight) {
        int winner = bankerPoints > playerPoints   ? BaccaratBanker
                     : bankerPoints < playerPoints ? BaccaratPlayer
                                                   : BaccaratTie;
        result->counts[winner] += weight;
    }

    ShoeComposition shoe;
    bool natural;
    int values[openingCards] = {};
    ExactOdds* result = nullptr;
};

}  // namespace

ExactOdds computeExactOdds(int decks, bool natural) {
    ExactOdds odds;
    odds.decks = std::clamp(decks, exactOddsMinDecks, exactOddsMaxDecks);
    odds.natural = natural;
    ShoeComposition shoe = baccaratShoeComposition(odds.decks);
    odds.total = orderedDraws(roundCards, shoe.size);
    RoundEnumerator(shoe, natural).run(odds);
    return odds;
}
