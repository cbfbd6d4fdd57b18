/*
 * Fills the days pop-up from the stored player record and closes it again. Loading switches off
 * the menus of the running scene, and closeClick must restore them before the pop-up leaves its
 * parent.
 */
#include "widgets/daysInfo.h"

#include "audio/PokerAudio.h"
#include "control/BaccaratControl.h"
#include "frame/TouchHelpers.h"
#include "stage/application/Director.h"
#include "storage/Localisation.h"
#include "widgets/RankShowSprites.h"

const MemberTable<daysInfo>& daysInfo::memberTable() {
    static const MemberTable<daysInfo> members(CCB_BIND_SITE, {{"daySlot1", &daysInfo::daySlot1},
                                                               {"daySlot2", &daysInfo::daySlot2},
                                                               {"daysText", &daysInfo::daysLabel}});
    return members;
}

const SelectorTable<daysInfo>& daysInfo::selectorTable() {
    static const SelectorTable<daysInfo> selectors{{"closeClick:", &daysInfo::closeClick}};
    return selectors;
}

std::string daysInfo::daysText(long long days) {
    // The count is narrowed to int because the text prints it with %d.
    return formatStr(
        TRANS("你已在%d天里玩过牌局。每天结算的第一局让天数加一，徽章随之升级（最多120天）。")
            .c_str(),
        static_cast<int>(days));
}

void daysInfo::afterLoadFromCCB() {
    disableTouchMenu(this, stage::Director::shared().getRunningScene());
    const BaccaratUser player = BaccaratControl::shared().readUserInfo(0);
    // The values sit at the end of the list, so a lone value lands on daySlot1 and daySlot2 is
    // faded out.
    RankShowSprites::show(RankShow::getRank(player.totalScore), static_cast<int>(player.prestige),
                          nullptr, {daySlot2.get(), daySlot1.get()});
    if (daysLabel) daysLabel->setString(daysText(player.prestige));
}

void daysInfo::closeClick(stage::Ref*) {
    // Removal may drop the last other reference, so this one keeps the object alive until the
    // method returns.
    stage::RefPtr<daysInfo> keep(this);
    playerEffect(kClickSound, false);
    restoreTouchMenu(this, stage::Director::shared().getRunningScene());
    removeFromParent(true);
}
