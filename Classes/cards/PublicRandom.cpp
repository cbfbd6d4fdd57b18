/*
 * Wraps the C library's process-wide lrand48 stream.
 */
#include "cards/PublicRandom.h"

#include <cstdlib>
#include <ctime>

void myPublicRandomize() {
    srand48(static_cast<long>(std::time(nullptr)));
}

void myPublicRandomize(long seed) {
    srand48(seed);
}

int myPublicRandom(int n) {
    if (n <= 0) return -1;
    // lrand48() is never negative, so neither is the remainder.
    return static_cast<int>(lrand48() % n);
}
