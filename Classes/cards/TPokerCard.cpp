/*
 * Fills card records field by field and compares them without looking at the value.
 */
#include "cards/TPokerCard.h"

TPokerCard pokerCard(PokerCategory category, int value, int rank, int count) {
    return TPokerCard{category, value, rank, count};
}

bool operator==(TPokerCard a, TPokerCard b) {
    return a.category == b.category && a.rank == b.rank && a.count == b.count;
}
