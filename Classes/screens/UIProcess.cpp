#include "screens/UIProcess.h"

#include "frame/BindingConvention.h"
#include "screens/CCMyProgressBar.h"

bool UIProcess::onAssignVariable(stage::Ref* target, const std::string& memberName,
                                 stage::Node* node) {
    return target == this &&
           bindMember(memberName, "progressSolid", node, progressSolid, CCB_BIND_SITE);
}

void UIProcess::afterLoadFromCCB() {
    if (progressSolid) progressSolid->setVisible(false);
    fillBar = nullptr;
    scheduleUpdate();
}

void UIProcess::update(float) {
    if (!fillBar) fillBar = CCMyProgressTimer::createBarOver(progressSolid, this);
    percent += kProgressStep;
    if (percent > 100) percent = 0;
    if (fillBar) fillBar->setPercentage(percent);
}
