// Test support: Baccarat tables whose shoe deals a chosen sequence of cards.
#pragma once

#include <memory>
#include <vector>

#include "baccarat/TBaccaratDestop.h"

namespace stacked {

inline int pointOf(int value) {
    return value >= 10 ? 0 : value;
}

// A Baccarat card of the given category and value.
inline TPokerCard card(int category, int value) {
    return pokerCard(static_cast<PokerCategory>(category), value, pointOf(value), 1);
}

// Cards of the given values, categories taken in turn so that no two are equal.
inline std::vector<TPokerCard> cards(const std::vector<int>& values) {
    std::vector<TPokerCard> result;
    for (size_t i = 0; i < values.size(); ++i)
        result.push_back(card(static_cast<int>(i % 4), values[i]));
    return result;
}

// Puts `dealOrder` on top of the table's shoe, first card on top.
inline void stackShoe(TBaccaratDestop& table, const std::vector<TPokerCard>& dealOrder) {
    TPokerBox box{};
    box.remain = static_cast<int32_t>(dealOrder.size());
    for (size_t i = 0; i < dealOrder.size(); ++i)
        box.cards[dealOrder.size() - 1 - i] = dealOrder[i];
    table.shoe.loadPokerSuit(box);
}

// A Baccarat table in a match at `level` on an 8-deck shoe, then stacked.
inline std::unique_ptr<TBaccaratDestop> table(const std::vector<TPokerCard>& dealOrder,
                                              int level = 1) {
    auto t = std::make_unique<TBaccaratDestop>();
    t->init(baccaratSetting());
    t->matchBegin(level, 8);
    stackShoe(*t, dealOrder);
    return t;
}

}  // namespace stacked
