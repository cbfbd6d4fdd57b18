// The rank and days badges: how days split over the badges, and the frames
// and opacities drawn on real sprites for chosen ranks and days.
#include <gtest/gtest.h>

#include <vector>

#include "GameStage.h"
#include "widgets/RankShowSprites.h"

using namespace gametest;

namespace {

// values holds only the badges in use, so it can be shorter than badges: 7 days on two badges give
// the single value 7.
struct DaySplit {
    int days;
    int badges;
    std::vector<int> values;  // first to last
};

// A badge shows 60, a whole ten or the units below ten, and days that don't fit are dropped. 75 on
// two gives 60, then 10 of the remaining 15. 117 on three gives 60, 50 and 7, while 125 on three
// stops at two 60s.
const DaySplit kDaySplits[] = {
    {0, 2, {}},         {-3, 2, {}},        {7, 2, {7}},        {10, 2, {10}},
    {15, 2, {10, 5}},   {59, 2, {50, 9}},   {60, 2, {60}},      {65, 2, {60, 5}},
    {69, 2, {60, 9}},   {70, 2, {60, 10}},  {75, 2, {60, 10}},  {119, 2, {60, 50}},
    {120, 2, {60, 60}}, {200, 2, {60, 60}}, {15, 1, {10}},      {9, 1, {9}},
    {11, 1, {10}},      {65, 1, {60}},      {125, 3, {60, 60}}, {117, 3, {60, 50, 7}},
    {7, 0, {}},
};

TEST(RankBadges, DaysSplitOverTheBadges) {
    for (const DaySplit& split : kDaySplits) {
        EXPECT_EQ(RankShowSprites::dayBadgeValues(split.days, split.badges), split.values)
            << split.days << " days on " << split.badges << " badges";
    }
}

struct Drawing {
    int rank;
    int days;
    const char* rankFrame;
    const char* firstFrame;  // null: the first days badge is faded out
    const char* lastFrame;   // null: the last days badge is faded out
};

// A single value goes to the last badge, so 7 days leave the first one faded out. Ranks are held
// within 0 to 31: 40 draws rank31.png and -2 draws rank0.png.
const Drawing kDrawings[] = {
    {0, 0, "rank0.png", nullptr, nullptr},
    {5, 7, "rank5.png", nullptr, "year7.png"},
    {31, 15, "rank31.png", "year10.png", "year5.png"},
    {40, 75, "rank31.png", "year60.png", "year10.png"},
    {-2, 200, "rank0.png", "year60.png", "year60.png"},
};

TEST(RankBadges, FramesAndOpacitiesOnTheSprites) {
    GameStage game(1136, 640, "zh");
    for (const Drawing& d : kDrawings) {
        auto rank = stage::Sprite::create();
        auto first = stage::Sprite::create();
        auto last = stage::Sprite::create();
        RankShowSprites::show(d.rank, d.days, rank.get(), {first.get(), last.get()});
        EXPECT_TRUE(showsPicture(rank.get(), d.rankFrame)) << d.rank;
        // A badge without a value is hidden by opacity alone, so its picture is checked only when
        // one is expected.
        EXPECT_EQ(first->getOpacity(), d.firstFrame ? 255 : 0) << d.days;
        EXPECT_EQ(last->getOpacity(), d.lastFrame ? 255 : 0) << d.days;
        if (d.firstFrame) {
            EXPECT_TRUE(showsPicture(first.get(), d.firstFrame)) << d.days;
        }
        if (d.lastFrame) {
            EXPECT_TRUE(showsPicture(last.get(), d.lastFrame)) << d.days;
        }
    }
}

TEST(RankBadges, NoRankBadgeStillDrawsTheDays) {
    GameStage game(1136, 640, "zh");
    auto only = stage::Sprite::create();
    // A null rank sprite is allowed. One badge has room only for the tens of 45, hence year40.png.
    RankShowSprites::show(3, 45, nullptr, {only.get()});
    EXPECT_TRUE(showsPicture(only.get(), "year40.png"));
    EXPECT_EQ(only->getOpacity(), 255);
}

}  // namespace
