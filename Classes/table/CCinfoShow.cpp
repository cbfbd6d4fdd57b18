/*
 * Loads a message panel from a scene file, centres its position on the design size, fades it in
 * and removes it again after a delay. ShowMessage and ShowMessageGreat differ just in the scene
 * file they name; showMessageFrom does the work for both. It calls show to set and fit the text,
 * then runs an action on the panel whose last step is callBack.
 */
#include "table/CCinfoShow.h"

#include "frame/BindingConvention.h"
#include "frame/CCBMyReader.h"
#include "stage/CompositeActions.h"
#include "stage/Director.h"
#include "stage/InstantActions.h"
#include "stage/IntervalActions.h"

namespace {

void showMessageFrom(const char* sceneFile, stage::Node* parent, const std::string& text,
                     float seconds) {
    stage::Director& director = stage::Director::shared();
    const stage::Size design = director.getWinSize();
    // Without a parent the last child of the running scene takes the panel; with no scene, or an
    // empty one, the message is dropped.
    if (!parent) {
        stage::Scene* running = director.getRunningScene();
        if (!running || running->getChildren().empty()) return;
        parent = running->getChildren().back();
    }
    auto* panel = dynamic_cast<CCinfoShow*>(
        CCBMyReader::showNode(sceneFile, {design.width / 2, design.height / 2}, parent));
    if (!panel) return;
    panel->show(text);
    panel->setOpacity(0);
    // The hold starts after the fade, so the panel stays kFadeInSeconds plus `seconds` in all.
    panel->runAction(stage::Sequence::create(
        {stage::FadeIn::create(CCinfoShow::kFadeInSeconds), stage::DelayTime::create(seconds),
         stage::CallFunc::create([panel] { panel->callBack(); })}));
}

}  // namespace

bool CCinfoShow::onAssignVariable(stage::Ref* target, const std::string& memberName,
                                  stage::Node* node) {
    return target == this && bindMember(memberName, "info", node, info, CCB_BIND_SITE);
}

void CCinfoShow::show(const std::string& text) {
    if (!info) return;
    info->setString(text);
    stage::Node* area = info->getParent();
    if (!area) return;
    const stage::Size size = area->getContentSize();
    // A text of more lines than the panel holds is set smaller until it fits
    // inside the panel's border.
    info->setDimensions({size.width - kTextMargin, 0});
    // With the height left open at 0, the label's height is that of the wrapped text, measured
    // anew after each step of one. At kSmallestFontSize the loop ends even if the text is still
    // too high.
    while (info->getContentSize().height > size.height - kTextMargin &&
           info->getFontSize() > kSmallestFontSize) {
        info->setFontSize(info->getFontSize() - 1);
    }
    // The full height comes last, because a fixed height during the loop would hide how much room
    // the text takes.
    info->setDimensions({size.width - kTextMargin, size.height});
}

void CCinfoShow::callBack() {
    removeFromParent(true);
}

void ShowMessage(stage::Node* parent, std::string text, float seconds) {
    showMessageFrom("showInfo.ccbi", parent, text, seconds);
}

void ShowMessageGreat(stage::Node* parent, std::string text, float seconds) {
    showMessageFrom("showInfoGreat.ccbi", parent, text, seconds);
}
