/*
 * Advances a looping fill bar once per frame, creating the bar over the loaded picture from within
 * update.
 */
#include "screens/UIProcess.h"

#include "screens/CCMyProgressBar.h"

const MemberTable<UIProcess>& UIProcess::memberTable() {
    static const MemberTable<UIProcess> members(CCB_BIND_SITE,
                                                {{"progressSolid", &UIProcess::progressSolid}});
    return members;
}

void UIProcess::afterLoadFromCCB() {
    if (progressSolid) progressSolid->setVisible(false);
    fillBar = nullptr;
    scheduleUpdate();
}

void UIProcess::update(float) {
    if (!fillBar) fillBar = CCMyProgressTimer::createBarOver(progressSolid, this);
    percent += kProgressStep;
    // A value of 100 is still drawn; the next step passes it and restarts at 0.
    if (percent > 100) percent = 0;
    if (fillBar) fillBar->setPercentage(percent);
}
