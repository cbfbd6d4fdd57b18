/*
 * Picks weighted indexes and counts digit vectors down, keeping no state of its own.
 */
#include "cards/RandomDraws.h"

#include "cards/PublicRandom.h"

int PublicRoulette(int n, const int* weights) {
    int total = 0;
    for (int i = 0; i < n; ++i) total += weights[i];
    const int r = myPublicRandom(total);
    int sum = 0;
    for (int i = 0; i < n; ++i) {
        sum += weights[i];
        if (sum >= r) return i;
    }
    return 0;
}

int findPrevCombineNum(int n, int base, int* digits) {
    if (n <= 0 || base <= 0) return 0;
    int i = n - 1;
    while (i >= 0 && digits[i] == 0) --i;
    if (i < 0) return 0;
    --digits[i];
    // Borrows as in subtraction: in base 10 the digits 2 0 0 become 1 9 9.
    for (int j = i + 1; j < n; ++j) digits[j] = base - 1;
    return 1;
}
