#include "widgets/CCinfoShow.h"

#include <vector>

#include "frame/CCBMyReader.h"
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

// A new message replaces the one showing, so two never print over each other;
// the one that says `kept` again under `parent` stays (null when none does).
CCinfoShow* removeShownPanels(stage::Scene* running, const stage::Node* parent = nullptr,
                              const std::string& kept = {}) {
    if (!running) return nullptr;
    std::vector<stage::RefPtr<CCinfoShow>> panels;
    collectPanels(running, panels);
    CCinfoShow* again = nullptr;
    for (const stage::RefPtr<CCinfoShow>& panel : panels) {
        if (!again && parent && panel->getParent() == parent && panel->shownText() == kept) {
            again = panel.get();
            continue;
        }
        panel->callBack();
    }
    return again;
}

// The panel's time from now: in (from the opacity it has, so one in sight
// does not blink), `seconds` in sight, gone.
void keepShowing(CCinfoShow* panel, float seconds) {
    panel->stopAllActions();
    panel->runAction(stage::Sequence::create(
        {stage::FadeTo::create(CCinfoShow::kFadeInSeconds, 255), stage::DelayTime::create(seconds),
         stage::CallFunc::create([panel] { panel->callBack(); })}));
}

void showMessageFrom(const char* sceneFile, stage::Node* parent, const std::string& text,
                     float seconds) {
    stage::Director& director = stage::Director::shared();
    const stage::Size design = director.getWinSize();
    stage::Scene* running = director.getRunningScene();
    if (!parent && running && !running->getChildren().empty())
        parent = running->getChildren().back();
    // The same words again (a refusal repeated) start the message's time over.
    if (CCinfoShow* again = removeShownPanels(running, parent, text)) {
        if (again->getSceneFile() == sceneFile) {
            keepShowing(again, seconds);
            return;
        }
        again->callBack();
    }
    if (!parent) return;
    auto* panel = dynamic_cast<CCinfoShow*>(
        CCBMyReader::showNode(sceneFile, {design.width / 2, design.height / 2}, parent));
    if (!panel) return;
    panel->show(text);
    panel->setSceneFile(sceneFile);
    panel->setOpacity(0);
    keepShowing(panel, seconds);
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
    // The height of 0 set above leaves the wrapped text free to grow, and that height is measured
    // here. An area 100 high allows 84. The loop gives up at size 9 even if the text is still too
    // tall.
    while (info->getContentSize().height > size.height - kTextMargin &&
           info->getFontSize() > kSmallestFontSize) {
        info->setFontSize(info->getFontSize() - 1);
    }
    // The fixed height is set last; earlier, it would be measured in place of the text's own
    // height.
    info->setDimensions({size.width - kTextMargin, size.height});
}

const std::string& CCinfoShow::shownText() const {
    static const std::string none;
    return info ? info->getString() : none;
}

void CCinfoShow::callBack() {
    removeFromParent(true);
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
