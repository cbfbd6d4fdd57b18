// The pile of one seat: the held cards one by one in order, the same cards
// merged into groups of equal cards, and count tables of what is held and
// what was given away.
#pragma once

#include <cstdint>

#include "cards/TPokerCard.h"
#include "cards/TPokerMatrix.h"
#include "cards/TPokerSetting.h"

struct TPoker {
    TPokerSetting setting;  // own copy, given by init
    TPokerSuit hand;        // held cards, one entry each (count 1), ordered by the pile comparator
    TPokerSuit groups;      // the held cards merged: equal cards share one entry
    TPokerMatrix holding;   // counts of the held cards
    TPokerMatrix played;    // counts of the cards given away by put

    // Starts with the generic default setting.
    TPoker();

    // Card comparisons, -1, 0 or 1. Strict compares category and rank; not
    // strict compares rank only, and any two jokers are equal.
    // By category: category first, then rank (strict).
    static int cmpByCat(TPokerCard a, TPokerCard b, bool strict);
    // By value: rank first, then category (strict).
    static int cmpByValue(TPokerCard a, TPokerCard b, bool strict);
    // Equal category and equal count.
    static bool ifEqual(TPokerCard a, TPokerCard b);

    // Copies the setting, sets both count tables' headers, then clear().
    void init(const TPokerSetting& s);
    // init(s), then get() each card of suit in order.
    void init(const TPokerSetting& s, const TPokerSuit& suit);
    // Empties hand, groups and both count tables; the setting stays.
    void clear();

    // Inserts c into the ascending list: merged into an equal entry when
    // merge, else before the first equal entry.
    void addAndSort(TPokerCard c, TPokerSuit* list, bool byCat, bool strict, bool merge);
    // Sorts source into target by insertion; the two may be the same list.
    void sort(const TPokerSuit* source, TPokerSuit* target, bool byCat, bool strict, bool merge);
    // Re-sorts hand in place and rebuilds groups from it.
    void sort();
    // Sorts list in place by the pile comparator.
    void sort(TPokerSuit* list);

    // The seat receives c (c.count identical cards).
    void get(TPokerCard c);
    // The seat gives away c.count cards equal to c; false (nothing changes)
    // when the count is not 1-13 or the pile has no such group.
    bool put(TPokerCard c);
    // Gives away every card of p; false (nothing changes) unless the pile holds them all.
    bool put(const TPokerCardsPoint& p);

    // Index of the first hand entry of c's category and rank holding at
    // least c.count cards; -1 when there is none.
    int32_t haveThisPoker(TPokerCard c) const;
    // Each card of p is found on its own by the call above.
    bool haveThisPoker(const TPokerCardsPoint& p) const;

private:
    int compare(TPokerCard a, TPokerCard b, bool byCat, bool strict) const;
    static void removeAt(TPokerSuit& list, int index, int n);
};
