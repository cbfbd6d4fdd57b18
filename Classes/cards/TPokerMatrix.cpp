/*
 * Keeps byte-sized card counts per category and value, together with totals per category and per
 * value. Single cards and combinations both go through addCount, which updates a cell and its two
 * totals in step, while full, clear, add and dec rewrite the counts in bulk. Methods with a target
 * parameter write there, or into this object when it is null.
 */
#include "cards/TPokerMatrix.h"

#include <cstring>

#include "cards/TPokerSetting.h"

namespace {

constexpr int kCategoryRows = 5;
constexpr int kValueColumns = 14;

// Adds delta (mod 256) to the counts of c; cards outside the table are ignored.
void addCount(TPokerMatrix& m, TPokerCard c, int delta) {
    const int category = c.category;
    const int value = c.value;
    if (category < 0 || category >= kCategoryRows || value < 0 || value >= kValueColumns) return;
    // A negative delta becomes its byte complement, so -1 is stored as 255 and a count of 3 gives
    // 258, which wraps to 2.
    const auto d = static_cast<uint8_t>(delta);
    m.cell[category][value] = static_cast<uint8_t>(m.cell[category][value] + d);
    m.categoryTotal[category] = static_cast<uint8_t>(m.categoryTotal[category] + d);
    // Jokers share value slot 0 whatever their own value, which keeps them out of the totals of
    // the ordinary values.
    const int slot = category == pokerJoker ? 0 : value;
    m.valueTotal[slot] = static_cast<uint8_t>(m.valueTotal[slot] + d);
}

// Works element by element and reads both operands before writing, so t may be the same table as a
// or b. The header fields of t are left alone.
template <typename Combine>
void combine(const TPokerMatrix& a, const TPokerMatrix& b, TPokerMatrix& t, Combine op) {
    for (int r = 0; r < kCategoryRows; ++r)
        for (int v = 0; v < kValueColumns; ++v)
            t.cell[r][v] = static_cast<uint8_t>(op(a.cell[r][v], b.cell[r][v]));
    for (int r = 0; r < kCategoryRows; ++r)
        t.categoryTotal[r] = static_cast<uint8_t>(op(a.categoryTotal[r], b.categoryTotal[r]));
    for (int v = 0; v < kValueColumns; ++v)
        t.valueTotal[v] = static_cast<uint8_t>(op(a.valueTotal[v], b.valueTotal[v]));
}

}  // namespace

TPokerMatrix::TPokerMatrix()
    : hasJoker(true), deckNum(1), reserved1(2), reserved2(1), reserved3(3) {
    // The initialiser list sets just the header, so the counts still need zeroing.
    clear();
}

void TPokerMatrix::setHeader(const TPokerSetting& setting) {
    hasJoker = setting.hasJoker;
    deckNum = setting.deckNum;
    reserved1 = setting.reserved1;
    reserved2 = setting.reserved2;
    reserved3 = setting.reserved3;
}

void TPokerMatrix::get(TPokerCard c, TPokerMatrix* target) {
    addCount(target ? *target : *this, c, c.count);
}

void TPokerMatrix::get(const TPokerCardsPoint& p, TPokerMatrix* target) {
    // A null card pointer or a count of zero or less adds nothing.
    for (int i = 0; i < p.cardNum && p.cards; ++i) get(p.cards[i], target);
}

void TPokerMatrix::put(TPokerCard c, TPokerMatrix* target) {
    addCount(target ? *target : *this, c, -c.count);
}

void TPokerMatrix::put(const TPokerCardsPoint& p, TPokerMatrix* target) {
    for (int i = 0; i < p.cardNum && p.cards; ++i) put(p.cards[i], target);
}

void TPokerMatrix::clear(TPokerMatrix* target) {
    TPokerMatrix& t = target ? *target : *this;
    std::memset(t.cell, 0, sizeof t.cell);
    std::memset(t.categoryTotal, 0, sizeof t.categoryTotal);
    std::memset(t.valueTotal, 0, sizeof t.valueTotal);
}

// Sets the counts directly from deckNum instead of adding cards: with 2 decks each category total
// starts at 26 and each value total from 1 up at 10, one share from each of the five rows.
void TPokerMatrix::full(TPokerMatrix* target) {
    TPokerMatrix& t = target ? *target : *this;
    const auto d = static_cast<uint8_t>(t.deckNum);
    for (int r = 0; r < kCategoryRows; ++r)
        for (int v = 1; v < kValueColumns; ++v) t.cell[r][v] = d;
    for (int r = 0; r < kCategoryRows; ++r) t.categoryTotal[r] = static_cast<uint8_t>(13 * d);
    for (int v = 1; v < kValueColumns; ++v) t.valueTotal[v] = static_cast<uint8_t>(5 * d);
    t.valueTotal[0] = d;
    // Must follow the general fill, which it overrides: two jokers per deck, so 2 decks give 4 in
    // both totals.
    if (hasJoker) {
        t.categoryTotal[pokerJoker] = static_cast<uint8_t>(2 * d);
        t.valueTotal[0] = static_cast<uint8_t>(2 * d);
    }
}

void TPokerMatrix::copy(TPokerMatrix* destination, const TPokerMatrix* source) const {
    if (!destination) return;
    *destination = source ? *source : *this;
}

void TPokerMatrix::add(const TPokerMatrix& a, const TPokerMatrix& b, TPokerMatrix* target) {
    combine(a, b, target ? *target : *this, [](int x, int y) { return x + y; });
}

// Differences wrap as well: 2 minus 3 is stored as 255, and adding 3 back gives 2 again.
void TPokerMatrix::dec(const TPokerMatrix& a, const TPokerMatrix& b, TPokerMatrix* target) {
    combine(a, b, target ? *target : *this, [](int x, int y) { return x - y; });
}
