/*
 * Shows a rank picture and splits a day count into a few badges whose values add up to it, largest
 * first. show asks dayBadgeValues for the values, then sets them against the end of the badge list
 * and makes the unused badges at the front transparent.
 */
#include "widgets/RankShowSprites.h"

#include <algorithm>

#include "stage/drawing/SpriteFrameCache.h"
#include "stage/reader/Pictures.h"
#include "storage/Localisation.h"

namespace {

constexpr char kRankSheet[] = "rank.plist";
constexpr std::uint8_t kShown = 255;
constexpr std::uint8_t kHidden = 0;

// The largest badge not above the rest: 47 gives 40, and the 7 left over is a badge of its own.
int nextDayBadge(int rest) {
    if (rest >= RankShowSprites::kLargestDayBadge) return RankShowSprites::kLargestDayBadge;
    if (rest >= 10) return rest / 10 * 10;
    return rest;
}

}  // namespace

std::vector<int> RankShowSprites::dayBadgeValues(int days, int badgeCount) {
    int rest = std::clamp(days, 0, kMostDays);
    // Above (n - 1) x 60 + 10 days the units would need one badge more than there are.
    if (badgeCount * kLargestDayBadge - 50 < rest) rest = rest / 10 * 10;
    std::vector<int> values;
    // Stopping at badgeCount keeps firstShown in show from going below zero.
    while (rest > 0 && static_cast<int>(values.size()) < badgeCount) {
        values.push_back(nextDayBadge(rest));
        rest -= values.back();
    }
    return values;
}

void RankShowSprites::show(int rank, int days, stage::Sprite* rankBadge,
                           const std::vector<stage::Sprite*>& dayBadges) {
    if (rankBadge)
        stage::showPicture(*rankBadge,
                           formatStr("rank%d.png", std::clamp(rank, 0, kHighestRankBadge)));
    if (dayBadges.empty()) return;  // the sheet is not decoded for a rank badge alone
    stage::SpriteFrameCache::shared().addSpriteFramesWithFile(kRankSheet);
    const int count = static_cast<int>(dayBadges.size());
    const std::vector<int> values = dayBadgeValues(days, count);
    const int firstShown = count - static_cast<int>(values.size());
    for (int i = 0; i < count; ++i) {
        stage::Sprite* badge = dayBadges[static_cast<size_t>(i)];
        if (!badge) continue;
        if (i < firstShown) {
            badge->setOpacity(kHidden);
            continue;
        }
        badge->setDisplayFrameWithName(
            formatStr("year%d.png", values[static_cast<size_t>(i - firstShown)]));
        // An earlier call may have hidden this badge, so its opacity is set back each time.
        badge->setOpacity(kShown);
    }
}
