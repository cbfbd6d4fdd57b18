// The rank and days-played badges drawn on sprites: the rank shield, the
// picture "rank%d.png" of its own, and the day medallions "year%d.png" of the
// sheet "rank.plist".
// The rank arithmetic comes from RankShow; this adds the drawing, which needs
// the stage.
#pragma once

#include <vector>

#include "control/RankShow.h"
#include "stage/nodes/Sprite.h"

class RankShowSprites : public RankShow {
public:
    static constexpr int kHighestRankBadge = 31;
    static constexpr int kMostDays = 120;
    static constexpr int kLargestDayBadge = 60;

    // Shows the badge of `rank` (0..31) on `rankBadge` (may be null) and
    // `days` (0..120) split over `dayBadges`, right-aligned: the values go on
    // the last sprites, the sprites before them are faded out.
    static void show(int rank, int days, stage::Sprite* rankBadge,
                     const std::vector<stage::Sprite*>& dayBadges);

    // The day values for `badgeCount` badges, first to last: 60s, then tens,
    // then units; days beyond what the badges can show are clamped, or cut
    // to tens when the units would not fit.
    static std::vector<int> dayBadgeValues(int days, int badgeCount);
};
