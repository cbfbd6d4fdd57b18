#include "screens/CCMyProgressBar.h"

#include "frame/BindingConvention.h"
#include "frame/CCBMyReader.h"

bool CCMyProgressBar::onAssignVariable(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    return target == this && bindMember(memberName, "progressSolid", node, progressSolid, CCB_BIND_SITE);
}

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
    CCBMyReader::showScence(targetScene);
}
