#include "screens/scoresTable.h"

#include "audio/PokerAudio.h"
#include "frame/BindingConvention.h"
#include "frame/TouchHelpers.h"
#include "screens/listScoreTable.h"
#include "stage/application/Director.h"

bool scoresTable::onAssignVariable(stage::Ref* target, const std::string& memberName,
                                   stage::Node* node) {
    if (target != this) return false;
    return bindMember(memberName, "content", node, content, CCB_BIND_SITE);
}

stage::MenuHandler scoresTable::onResolveMenuItemSelector(stage::Ref* target,
                                                          const std::string& selectorName) {
    if (target != this) return {};
    return findSelector<scoresTable>(this, selectorName,
                                     {{"closeClick:", &scoresTable::closeClick}});
}

listScoreTable* scoresTable::getList() const {
    return content ? dynamic_cast<listScoreTable*>(content->getContainer()) : nullptr;
}

void scoresTable::afterLoadFromCCB() {
    disableTouchMenu(this, stage::Director::shared().getRunningScene());
    if (listScoreTable* list = getList()) list->afterLoadFromCCB();
}

void scoresTable::closeClick(stage::Ref*) {
    stage::RefPtr<scoresTable> keep(this);
    playerEffect(kClickSound, false);
    restoreTouchMenu(this, stage::Director::shared().getRunningScene());
    removeFromParent(true);
}
