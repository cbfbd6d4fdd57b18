// The badge grid inside the achievements pop-up: one badge per entry of
// config.dat's "achievement" list, in as many rows as the grid's height
// holds, filled column by column from three layout nodes of the file. An earned badge shows the
// achievement's own picture, any other the empty badge; each carries the text to show when touched
// (the description, the locked prefix, or the mystery text of a hidden one). A touched badge is
// handed to the badge callback, and an earned one sparkles.
#pragma once

#include <json/value.h>

#include <array>
#include <functional>
#include <string>

#include "frame/SceneClass.h"
#include "stage/nodes/ParticleSystem.h"
#include "stage/nodes/Sprite.h"
#include "storage/GameData.h"

class AchieveList : public SceneClass<AchieveList> {
    friend SceneClass<AchieveList>;

public:
    static constexpr int kBadgeSlots = gamedata::Achievement::kMaxCount;
    static constexpr int kEarnedTag = 1;
    static constexpr int kLockedTag = 0;
    static constexpr char kEmptyFrame[] = "achieveEmpty.png";

    // Called with the touched badge.
    using BadgeCallback = std::function<void(stage::Node* badge)>;

    // Clears the callback, builds the grid, hides the sparkle, takes touches
    // at -128 (claiming none).
    void afterLoadFromCCB() override;
    // Hands a badge touched inside the scroll view to the callback and moves the
    // sparkle; claims nothing.
    bool onTouchBegan(stage::Touch& touch) override;

    // config.dat's "achievement" list (an empty array when absent).
    static Json::Value achievements();
    // Whether the player has earned the achievement of this entry.
    static bool isEarned(const Json::Value& achievement);

    // Builds the badges and drops the layout nodes.
    void setContent();

    // `operation` of `target` becomes the badge callback (target not held).
    template <typename T>
    void setBadgeCallback(T* target, void (T::*operation)(stage::Node*)) {
        badgeCallback = [target, operation](stage::Node* badge) { (target->*operation)(badge); };
    }

    // Badge `k` (achievement k of the list), or null.
    stage::Sprite* getBadge(int k) const;

private:
    AchieveList() = default;
    static const MemberTable<AchieveList>& memberTable();

    stage::RefPtr<stage::Sprite> makeBadge(const Json::Value& achievement, float earnedScale,
                                           float emptyScale);
    stage::Sprite* badgeAt(stage::Vec2 point) const;

    stage::RefPtr<stage::Node> pos1;  // "pos1": first badge; its scale is an earned badge's
    stage::RefPtr<stage::Node>
        pos2;  // "pos2": x of the second column; its scale is an empty badge's
    stage::RefPtr<stage::Node> pos3;  // "pos3": y of the second row
    stage::RefPtr<stage::ParticleSystem>
        particle;  // "particle": sparkle over a touched earned badge
    std::array<stage::RefPtr<stage::Sprite>, kBadgeSlots>
        badges;                   // slot k: achievement k, or empty
    BadgeCallback badgeCallback;  // none until the pop-up sets it
};

using AchieveListLoader = CCBClassLoader<AchieveList>;
