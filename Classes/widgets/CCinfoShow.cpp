#include "widgets/CCinfoShow.h"

#include <vector>

#include "frame/CCBMyReader.h"
#include "frame/TouchHelpers.h"
#include "stage/actions/CompositeActions.h"
#include "stage/actions/InstantActions.h"
#include "stage/actions/IntervalActions.h"
#include "stage/application/Director.h"

namespace {

// Every panel under `node`, its own included.
void collectPanels(stage::Node* node, std::vector<stage::RefPtr<CCinfoShow>>& panels) {
    if (auto* panel = dynamic_cast<CCinfoShow*>(node)) panels.emplace_back(panel);
    for (const stage::RefPtr<stage::Node>& child : node->getChildren())
        collectPanels(child.get(), panels);
}

// A new message replaces the one showing, so two never print over each other.
void removeShownPanels(stage::Scene* running) {
    if (!running) return;
    std::vector<stage::RefPtr<CCinfoShow>> panels;
    collectPanels(running, panels);
    for (const stage::RefPtr<CCinfoShow>& panel : panels) panel->callBack();
}

// The panel of `sceneFile` with `text` over `parent`, after the one showing has gone.
CCinfoShow* openPanel(const char* sceneFile, stage::Node* parent, const std::string& text) {
    stage::Director& director = stage::Director::shared();
    const stage::Size design = director.getWinSize();
    stage::Scene* running = director.getRunningScene();
    removeShownPanels(running);
    if (!parent) {
        if (!running || running->getChildren().empty()) return nullptr;
        parent = running->getChildren().back();
    }
    auto* panel = dynamic_cast<CCinfoShow*>(
        CCBMyReader::showNode(sceneFile, {design.width / 2, design.height / 2}, parent));
    if (!panel) return nullptr;
    panel->show(text);
    panel->setOpacity(0);
    return panel;
}

void showMessageFrom(const char* sceneFile, stage::Node* parent, const std::string& text,
                     float seconds) {
    CCinfoShow* panel = openPanel(sceneFile, parent, text);
    if (!panel) return;
    panel->runAction(stage::Sequence::create(
        {stage::FadeIn::create(CCinfoShow::kFadeInSeconds), stage::DelayTime::create(seconds),
         stage::CallFunc::create([panel] { panel->callBack(); })}));
}

}  // namespace

const MemberTable<CCinfoShow>& CCinfoShow::memberTable() {
    static const MemberTable<CCinfoShow> members(CCB_BIND_SITE, {{"info", &CCinfoShow::info}});
    return members;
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
    while (info->getContentSize().height > size.height - kTextMargin &&
           info->getFontSize() > kSmallestFontSize) {
        info->setFontSize(info->getFontSize() - 1);
    }
    info->setDimensions({size.width - kTextMargin, size.height});
}

void CCinfoShow::callBack() {
    removeFromParent(true);
}

void CCinfoShow::closeOnTap() {
    closesOnTap = true;
    setTouchPriority(kModalPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

bool CCinfoShow::onTouchBegan(stage::Touch&) {
    if (!closesOnTap) return false;
    stage::RefPtr<CCinfoShow> keep(this);
    callBack();
    return true;
}

void HideMessages() {
    removeShownPanels(stage::Director::shared().getRunningScene());
}

void ShowMessage(stage::Node* parent, std::string text, float seconds) {
    showMessageFrom("showInfo.ccbi", parent, text, seconds);
}

void ShowMessageGreat(stage::Node* parent, std::string text, float seconds) {
    showMessageFrom("showInfoGreat.ccbi", parent, text, seconds);
}

void ShowMessageUntilTapped(stage::Node* parent, std::string text) {
    CCinfoShow* panel = openPanel("showInfo.ccbi", parent, text);
    if (!panel) return;
    panel->runAction(stage::FadeIn::create(CCinfoShow::kFadeInSeconds));
    panel->closeOnTap();
}
