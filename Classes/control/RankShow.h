// The player's rank from the money held: rank r needs r^3 x 2000. The badge
// drawing belongs to the screens; the arithmetic is here.
#pragma once

class RankShow {
public:
    // The largest r >= 0 with r^3 x 2000 <= score; 0 for any score below 2000.
    static int getRank(long long score);

    // rank^3 x 2000 in 64 bits: the money needed for `rank`.
    static long long getRankScore(int rank);
};
