/*
 * Lays out up to kBadgeSlots achievement badges in two rows and answers touches on them.
 * setContent takes position, spacing and scale from three layout nodes, makeBadge stores the touch
 * text and an earned or locked tag in each sprite, and onTouchBegan later reads that tag without
 * asking GameCenter again. A badge therefore keeps the state it had when it was built. The badge
 * callback has to be set after loading, because afterLoadFromCCB clears it.
 */
#include "screens/AchieveList.h"

#include <algorithm>

#include "control/GameCenter.h"
#include "frame/TouchHelpers.h"
#include "stage/base/TextRef.h"
#include "storage/Localisation.h"
#include "storage/ValueReads.h"

namespace {

// The text a badge shows when touched.
std::string badgeText(const Json::Value& achievement, bool earned) {
    namespace A = gamedata::Achievement;
    const std::string text =
        valueReads::memberOr<std::string>(achievement, isChinese() ? A::kZh : A::kEn);
    // Earned is tested first, so a hidden achievement reveals its description once the player has
    // it.
    if (earned) return text;
    if (valueReads::memberOr<int>(achievement, A::kIsHide) == A::kHidden)
        return TRANS("神秘成就，等待你去探索...");
    std::string locked = "(";
    locked += TRANS("未解锁");
    locked += ")";
    // English puts a space between the mark and the words; Chinese does not.
    if (!isChinese() && !text.empty()) locked += " ";
    return locked + text;
}

}  // namespace

Json::Value AchieveList::achievements() {
    return GameCenter::shared().achievementList();
}

bool AchieveList::isEarned(const Json::Value& achievement) {
    const Json::Value& name = valueReads::member(achievement, gamedata::Achievement::kName);
    // An entry without a string as its name counts as not earned, and GameCenter is not asked.
    return name.isString() && GameCenter::shared().readAchievement(name.asCString());
}

const MemberTable<AchieveList>& AchieveList::memberTable() {
    static const MemberTable<AchieveList> members(CCB_BIND_SITE,
                                                  {{"pos1", &AchieveList::pos1},
                                                   {"pos2", &AchieveList::pos2},
                                                   {"pos3", &AchieveList::pos3},
                                                   {"particle", &AchieveList::particle}});
    return members;
}

void AchieveList::afterLoadFromCCB() {
    badgeCallback = nullptr;
    setContent();
    if (particle) particle->setVisible(false);
    setTouchPriority(kModalPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

stage::RefPtr<stage::Sprite> AchieveList::makeBadge(const Json::Value& achievement,
                                                    float earnedScale, float emptyScale) {
    const bool earned = isEarned(achievement);
    stage::RefPtr<stage::Sprite> badge =
        earned ? stage::Sprite::create(
                     valueReads::memberOr<std::string>(achievement, gamedata::Achievement::kPic))
               : stage::Sprite::createWithSpriteFrameName(kEmptyFrame);
    // Without a sprite there is nothing to scale or tag; setContent skips the entry.
    if (!badge) return badge;
    badge->setScale(earned ? earnedScale : emptyScale);
    badge->setTag(earned ? kEarnedTag : kLockedTag);
    badge->setUserObject(stage::TextRef::create(badgeText(achievement, earned)));
    return badge;
}

void AchieveList::setContent() {
    if (!pos1 || !pos2 || !pos3) return;
    const stage::Vec2 origin = pos1->getPosition();
    // The spacing loses its fraction before it is multiplied: nodes 100.6 apart give dx 100, so k
    // / 2 = 3 lies 300 from pos1.
    const int dx = static_cast<int>(pos2->getPositionX() - origin.x);
    const int dy = static_cast<int>(pos3->getPositionY() - origin.y);
    const Json::Value list = achievements();
    // Entries beyond the slots get no badge; the limit also keeps the index into badges in range.
    const int count = std::min(static_cast<int>(list.size()), kBadgeSlots);
    for (int k = 0; k < count; ++k) {
        stage::RefPtr<stage::Sprite> badge = makeBadge(list[k], pos1->getScale(), pos2->getScale());
        if (!badge) continue;
        // Even k goes in pos1's row, odd k in pos3's: k = 5 lands at origin.x + 2 * dx, origin.y +
        // dy. A skipped entry leaves its place open, as the position depends on k alone.
        badge->setPosition(origin.x + static_cast<float>((k / 2) * dx),
                           origin.y + static_cast<float>(k % 2 == 1 ? dy : 0));
        badges[static_cast<size_t>(k)] = badge;
        addChild(badge);
    }
    for (stage::Node* layout : {pos1.get(), pos2.get(), pos3.get()}) layout->removeFromParent(true);
}

stage::Sprite* AchieveList::getBadge(int k) const {
    return k >= 0 && k < kBadgeSlots ? badges[static_cast<size_t>(k)].get() : nullptr;
}

stage::Sprite* AchieveList::badgeAt(stage::Vec2 point) const {
    for (const stage::RefPtr<stage::Sprite>& badge : badges) {
        if (CCRectContainsPoint(point, badge)) return badge;
    }
    return nullptr;
}

bool AchieveList::onTouchBegan(stage::Touch& touch) {
    if (!isInEnclosingScrollView(touch.getLocation(), this)) return false;
    stage::Sprite* badge = badgeAt(getTruePositon(this, convertTouchToNodeSpace(touch)));
    if (!badge) return false;
    if (badgeCallback) badgeCallback(badge);
    if (!particle) return false;
    const bool earned = badge->getTag() == kEarnedTag;
    if (earned) particle->setPosition(badge->getPosition());
    // A locked badge hides the sparkle left by an earlier touch; a touch that misses every badge
    // leaves it as it is.
    particle->setVisible(earned);
    return false;
}
