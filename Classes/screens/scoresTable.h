// The score table pop-up ("scoresTable.ccbi"): a scroll view over the list
// of the current match's rounds (listScoreTable, the view's content) under a
// header that names the computer players as the table does, and a close
// button. While it is open the menus and custom layers of the scene
// beneath are switched off; closing switches them back on.
#pragma once

#include <array>
#include <string>

#include "frame/SceneClass.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/ScrollView.h"

class listScoreTable;

class scoresTable : public SceneClass<scoresTable> {
    friend SceneClass<scoresTable>;

public:
    // Computer players' columns the header carries ("seatName1".."seatName4").
    static constexpr int kSeatNames = 4;

    // Switches off the scene beneath, names the computer players, then fills the list.
    void afterLoadFromCCB() override;

    // Click, switch the scene beneath back on, close.
    void closeClick(stage::Ref* sender);

    // The list shown in the scroll view, or null.
    listScoreTable* getList() const;

private:
    scoresTable() = default;
    static const MemberTable<scoresTable>& memberTable();
    static const SelectorTable<scoresTable>& selectorTable();

    stage::RefPtr<stage::ScrollView> content;  // "content": its content node is the list
    // "seatName1".."seatName4": computer seat j's name, or blank when nobody sits there.
    std::array<stage::RefPtr<stage::Label>, kSeatNames> seatNames;
};

using scoresTableLoader = CCBClassLoader<scoresTable>;
