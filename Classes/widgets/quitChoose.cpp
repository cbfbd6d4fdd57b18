/*
 * Runs the dialog from loading to closing. Loading clears both call-backs and the argument, so the
 * opener must set them afterwards. Each button hands its own call-back to close, which does the
 * shared ending.
 */
#include "widgets/quitChoose.h"

#include "audio/PokerAudio.h"
#include "frame/TouchHelpers.h"

const MemberTable<quitChoose>& quitChoose::memberTable() {
    static const MemberTable<quitChoose> members(
        CCB_BIND_SITE, {{"info_zh", &quitChoose::infoZh}, {"info_en", &quitChoose::infoEn}});
    return members;
}

const SelectorTable<quitChoose>& quitChoose::selectorTable() {
    static const SelectorTable<quitChoose> selectors{{"okClick:", &quitChoose::okClick},
                                                     {"cancelClick:", &quitChoose::cancelClick}};
    return selectors;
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
    // Accepting touches wherever they land makes the swallowing cover the whole screen.
    return true;
}

void quitChoose::setQuestion(const std::string& chinese, const std::string& english) {
    if (infoZh) infoZh->setString(chinese);
    if (infoEn) infoEn->setString(english);
}

void quitChoose::okClick(stage::Ref*) {
    close(okCallback);
}

void quitChoose::cancelClick(stage::Ref*) {
    close(cancelCallback);
}

// The call-back is a copy, so it stays intact while running even if it changes the dialog's own
// fields.
void quitChoose::close(DialogCallback callback) {
    // Keeps the dialog alive to the last line, even if the call-back removes it.
    stage::RefPtr<quitChoose> keep(this);
    playerEffect(kClickSound, false);
    // Without a target the call-back is skipped, but the dialog still closes.
    if (callback && callbackTarget) callback(callbackTarget, callbackArgument);
    removeFromParent(true);
}
