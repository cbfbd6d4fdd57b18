// The days pop-up ("daysInfo.ccbi"), opened from the days badge: the badges
// of the days the player has played, what the count is ("daysText": a day
// is counted by the first round settled on it) and the daily reward of the
// first successful share (a text of the file). While it is open the scene beneath
// is switched off; its close button ("closeClick:") switches it back on.
#pragma once

#include <string>

#include "frame/SceneClass.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/Sprite.h"

class daysInfo : public SceneClass<daysInfo> {
    friend SceneClass<daysInfo>;

public:
    // Switches off the scene beneath, shows the player's days.
    void afterLoadFromCCB() override;
    void closeClick(stage::Ref* sender);

    // The words about `days` days played.
    static std::string daysText(long long days);

private:
    daysInfo() = default;
    static const MemberTable<daysInfo>& memberTable();
    static const SelectorTable<daysInfo>& selectorTable();

    stage::RefPtr<stage::Sprite> daySlot1, daySlot2;  // "daySlot1", "daySlot2": the badges
    stage::RefPtr<stage::Label> daysLabel;            // "daysText"
};

using daysInfoLoader = CCBClassLoader<daysInfo>;
