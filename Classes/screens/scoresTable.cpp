/*
 * Opens a score pop-up over the running scene: it switches off the menus beneath, writes the
 * computer players' names into the header and has the list in its scroll view build its rows.
 * Closing undoes the switching off before the pop-up leaves the scene, so the two calls have to
 * stay paired.
 */
#include "screens/scoresTable.h"

#include "audio/PokerAudio.h"
#include "control/BaccaratControl.h"
#include "frame/TouchHelpers.h"
#include "screens/listScoreTable.h"
#include "stage/application/Director.h"

const MemberTable<scoresTable>& scoresTable::memberTable() {
    static const MemberTable<scoresTable> members =
        MemberTable<scoresTable>(CCB_BIND_SITE, {{"content", &scoresTable::content}})
            .withArray(&scoresTable::seatNames, numberedNames("seatName%d", 1, kSeatNames));
    return members;
}

const SelectorTable<scoresTable>& scoresTable::selectorTable() {
    static const SelectorTable<scoresTable> selectors{{"closeClick:", &scoresTable::closeClick}};
    return selectors;
}

listScoreTable* scoresTable::getList() const {
    return content ? dynamic_cast<listScoreTable*>(content->getContainer()) : nullptr;
}

void scoresTable::afterLoadFromCCB() {
    disableTouchMenu(this, stage::Director::shared().getRunningScene());
    BaccaratControl& control = BaccaratControl::shared();
    for (int seat = 1; seat <= kSeatNames; ++seat) {
        stage::Label* name = seatNames[static_cast<size_t>(seat - 1)].get();
        if (!name) continue;
        // With 2 computer players, seats 3 and 4 are blanked, which also removes placeholder text
        // from the scene file.
        name->setString(seat <= control.getPlayerNum() ? control.getUserNameByID(seat) : "");
    }
    if (listScoreTable* list = getList()) list->afterLoadFromCCB();
}

void scoresTable::closeClick(stage::Ref*) {
    // Keeps the pop-up alive through its own removal.
    stage::RefPtr<scoresTable> keep(this);
    playerEffect(kClickSound, false);
    restoreTouchMenu(this, stage::Director::shared().getRunningScene());
    removeFromParent(true);
}
