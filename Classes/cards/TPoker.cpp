/*
 * Tracks one seat's cards in several views that must change together: single cards, merged groups,
 * and counts of cards held and given away. Receiving a card updates the first three; giving one
 * away takes it out of them and adds it to the last. Both lists are kept in order by one insertion
 * routine, and the strictness of the comparison decides which cards count as equal.
 */
#include "cards/TPoker.h"

namespace {

int sign(int x) {
    return x > 0 ? 1 : (x < 0 ? -1 : 0);
}

bool bothJokers(TPokerCard a, TPokerCard b) {
    return a.category == pokerJoker && b.category == pokerJoker;
}

int looseCompare(TPokerCard a, TPokerCard b) {
    // Small and big jokers differ in rank, so they need this test to come out equal.
    if (bothJokers(a, b)) return 0;
    return sign(a.rank - b.rank);
}

}  // namespace

TPoker::TPoker() {
    init(pokerDefaultSetting());
}

int TPoker::cmpByCat(TPokerCard a, TPokerCard b, bool strict) {
    if (!strict) return looseCompare(a, b);
    if (a.category != b.category) return a.category > b.category ? 1 : -1;
    return sign(a.rank - b.rank);
}

int TPoker::cmpByValue(TPokerCard a, TPokerCard b, bool strict) {
    if (!strict) return looseCompare(a, b);
    if (a.rank != b.rank) return a.rank > b.rank ? 1 : -1;
    return sign(a.category - b.category);
}

bool TPoker::ifEqual(TPokerCard a, TPokerCard b) {
    return a.category == b.category && a.count == b.count;
}

void TPoker::init(const TPokerSetting& s) {
    setting = s;
    holding.setHeader(s);
    played.setHeader(s);
    clear();
}

void TPoker::init(const TPokerSetting& s, const TPokerSuit& suit) {
    // Must come first: get() sorts by the setting and fills the count tables, whose headers are
    // set there.
    init(s);
    for (int i = 0; i < suit.size; ++i) get(suit.cards[i]);
}

void TPoker::clear() {
    hand.size = 0;
    groups.size = 0;
    holding.clear();
    played.clear();
}

int TPoker::compare(TPokerCard a, TPokerCard b, bool byCat, bool strict) const {
    return byCat ? cmpByCat(a, b, strict) : cmpByValue(a, b, strict);
}

void TPoker::addAndSort(TPokerCard c, TPokerSuit* list, bool byCat, bool strict, bool merge) {
    int i = 0;
    for (; i < list->size; ++i) {
        const int r = compare(c, list->cards[i], byCat, strict);
        // With a loose comparison, cards of one rank but different suits merge, and the entry
        // keeps the category of the card that came first. Merging needs no new entry, so it still
        // works on a full list.
        if (r == 0 && merge) {
            list->cards[i].count += c.count;
            return;
        }
        // Going in before the first equal entry means that equal cards end up in the reverse of
        // their arrival order.
        if (r <= 0) break;
    }
    // A full list takes no more cards rather than overrun its storage.
    if (list->size >= kPokerSuitCapacity) return;
    // Shifts from the end, so no entry is overwritten before it has moved.
    for (int j = list->size; j > i; --j) list->cards[j] = list->cards[j - 1];
    list->cards[i] = c;
    ++list->size;
}

void TPoker::sort(const TPokerSuit* source, TPokerSuit* target, bool byCat, bool strict,
                  bool merge) {
    // In place, entry i is read before the insertion that may overwrite it:
    // the sorted prefix never grows past the entries already read.
    const int n = source->size;
    target->size = 0;
    for (int i = 0; i < n; ++i) {
        const TPokerCard c = source->cards[i];
        addAndSort(c, target, byCat, strict, merge);
    }
}

void TPoker::sort() {
    sort(&hand, &hand, setting.sortByCategory, setting.strictCompare, false);
    // Groups are built from the hand, so the hand is sorted first.
    sort(&hand, &groups, setting.sortByCategory, setting.strictCompare, true);
}

void TPoker::sort(TPokerSuit* list) {
    sort(list, list, setting.sortByCategory, setting.strictCompare, false);
}

void TPoker::get(TPokerCard c) {
    holding.get(c);
    addAndSort(c, &groups, setting.sortByCategory, setting.strictCompare, true);
    TPokerCard single = c;
    single.count = 1;
    // Strict whatever the setting says, so cards of the same category and rank are inserted next
    // to each other; put() relies on that when it removes n entries in a row.
    for (int i = 0; i < c.count; ++i)
        addAndSort(single, &hand, setting.sortByCategory, true, false);
}

void TPoker::removeAt(TPokerSuit& list, int index, int n) {
    // Cuts a run that would pass the end: index 3 and n 4 in a list of 5 remove 2 entries.
    if (index + n > list.size) n = list.size - index;
    for (int j = index; j + n < list.size; ++j) list.cards[j] = list.cards[j + n];
    list.size -= n;
}

bool TPoker::put(TPokerCard c) {
    const int n = c.count;
    if (n <= 0 || n > 13) return false;
    int group = -1;
    for (int i = 0; i < groups.size && group < 0; ++i)
        if (cmpByValue(groups.cards[i], c, false) == 0 && groups.cards[i].count >= n) group = i;
    if (group < 0) return false;
    if (groups.cards[group].count == n)
        removeAt(groups, group, 1);
    else
        groups.cards[group].count -= n;
    for (int i = 0; i < hand.size; ++i) {
        if (cmpByValue(hand.cards[i], c, true) == 0) {
            removeAt(hand, i, n);
            break;
        }
    }
    holding.put(c);
    played.get(c);
    return true;
}

bool TPoker::put(const TPokerCardsPoint& p) {
    // Tested before the first card moves, so a missing card leaves the pile as it was.
    if (!haveThisPoker(p)) return false;
    for (int i = 0; i < p.cardNum; ++i) put(p.cards[i]);
    return true;
}

int32_t TPoker::haveThisPoker(TPokerCard c) const {
    // Hand entries have count 1, so a card asked for with count 2 is not found; a combination has
    // to list its cards singly.
    for (int i = 0; i < hand.size; ++i)
        if (cmpByValue(hand.cards[i], c, true) == 0 && hand.cards[i].count >= c.count) return i;
    return -1;
}

bool TPoker::haveThisPoker(const TPokerCardsPoint& p) const {
    // An empty combination counts as held, even with a null pointer.
    if (p.cardNum > 0 && !p.cards) return false;
    for (int i = 0; i < p.cardNum; ++i)
        if (haveThisPoker(p.cards[i]) < 0) return false;
    return true;
}
