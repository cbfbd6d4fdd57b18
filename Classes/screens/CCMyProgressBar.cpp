#include "screens/CCMyProgressBar.h"

#include "frame/CCBMyReader.h"
#include "stage/nodes/Menu.h"

const MemberTable<CCMyProgressBar>& CCMyProgressBar::memberTable() {
    static const MemberTable<CCMyProgressBar> members(
        CCB_BIND_SITE, {{"progressSolid", &CCMyProgressBar::progressSolid}});
    return members;
}

namespace {

void enableMenus(stage::Node* node) {
    if (!node) return;
    if (auto* menu = dynamic_cast<stage::Menu*>(node)) menu->setEnabled(true);
    for (const auto& child : node->getChildren()) enableMenus(child.get());
}

}  // namespace

void CCMyProgressBar::afterLoadFromCCB() {
    tickTarget = nullptr;
    tickCallback = nullptr;
    fillBar = nullptr;
    if (progressSolid) progressSolid->setVisible(false);
    scheduleUpdate();
}

void CCMyProgressBar::update(float) {
    if (!fillBar) fillBar = CCMyProgressTimer::createBarOver(progressSolid, this);
    percent += kProgressStep;
    if (tickCallback && tickTarget) tickCallback(tickTarget, percent);
    if (percent <= 100) {
        if (fillBar) fillBar->setPercentage(percent);
        return;
    }
    unscheduleUpdate();
    if (CCBMyReader::showScence(targetScene)) return;
    // The scene cannot be opened (the player is told): the bar goes, and the
    // screen that switched its menus off to start it can be used again.
    const stage::RefPtr<CCMyProgressBar> keep(this);  // alive until this call returns
    stage::Node* screen = getParent();
    removeFromParent(true);
    enableMenus(screen);
}
