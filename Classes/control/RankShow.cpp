#include "control/RankShow.h"

namespace {

constexpr long long moneyPerCubedRank = 2000;

}  // namespace

long long RankShow::getRankScore(int rank) {
    const long long r = rank;
    return r * r * r * moneyPerCubedRank;
}

int RankShow::getRank(long long score) {
    if (score < moneyPerCubedRank) return 0;
    // 166451 is the largest rank whose score fits in 64 bits, so the search
    // never overflows.
    int low = 1;
    int high = 166451;
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (getRankScore(middle) <= score) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}
