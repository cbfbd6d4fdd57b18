// The score table pop-up ("scoresTable.ccbi"): a scroll view over the list
// of the current match's rounds (listScoreTable, the view's content) and a
// close button. While it is open the menus and custom layers of the scene
// beneath are switched off; closing switches them back on.
#pragma once

#include <string>

#include "frame/SceneClass.h"
#include "stage/nodes/ScrollView.h"

class listScoreTable;

class scoresTable : public SceneClass<scoresTable> {
    friend SceneClass<scoresTable>;

public:
    // Switches off the scene beneath, then fills the list.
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
};

using scoresTableLoader = CCBClassLoader<scoresTable>;
