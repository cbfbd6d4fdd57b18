#include "widgets/quitChoose.h"

#include "audio/PokerAudio.h"
#include "frame/BindingConvention.h"
#include "frame/TouchHelpers.h"

bool quitChoose::onAssignVariable(stage::Ref* target, const std::string& memberName,
                                  stage::Node* node) {
    if (target != this) return false;
    return bindMember(memberName, "info_zh", node, infoZh, CCB_BIND_SITE) ||
           bindMember(memberName, "info_en", node, infoEn, CCB_BIND_SITE);
}

stage::MenuHandler quitChoose::onResolveMenuItemSelector(stage::Ref* target,
                                                         const std::string& selectorName) {
    if (target != this) return {};
    return findSelector<quitChoose>(
        this, selectorName,
        {{"okClick:", &quitChoose::okClick}, {"cancelClick:", &quitChoose::cancelClick}});
}

void quitChoose::afterLoadFromCCB() {
    okCallback = nullptr;
    cancelCallback = nullptr;
    callbackArgument = nullptr;
    setTouchPriority(kModalPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

bool quitChoose::onTouchBegan(stage::Touch&) {
    return true;
}

void quitChoose::okClick(stage::Ref*) {
    close(okCallback);
}

void quitChoose::cancelClick(stage::Ref*) {
    close(cancelCallback);
}

void quitChoose::close(DialogCallback callback) {
    stage::RefPtr<quitChoose> keep(this);
    playerEffect(kClickSound, false);
    if (callback && callbackTarget) callback(callbackTarget, callbackArgument);
    removeFromParent(true);
}
