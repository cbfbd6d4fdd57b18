/*
 * Turns tap targets into device pixels and words one line for each that falls short of the given
 * least. Buttons are gathered by walking the node tree, while places come listed by the caller;
 * both end in the same measurement. The scale is read from the shared director at each
 * measurement, so results follow the view in use at that moment.
 */
#include "TapLayout.h"

#include <sstream>

#include "frame/TouchHelpers.h"
#include "stage/application/Director.h"
#include "stage/base/TextRef.h"
#include "stage/input/TapTarget.h"
#include "stage/nodes/Menu.h"
#include "stage/nodes/MenuItem.h"

namespace gametest {

namespace {

// Targets are measured in points: at scale 2, a 30-point side counts as 60 pixels.
float pixelsPerPoint() {
    return stage::Director::shared().getView().getScale();
}

// An empty string means large enough, and callers drop it; a side exactly at `least` passes.
std::string fault(const std::string& name, const stage::Rect& target, float least) {
    const float wide = target.size.width * pixelsPerPoint();
    const float high = target.size.height * pixelsPerPoint();
    if (wide >= least && high >= least) return {};
    std::ostringstream line;
    line.precision(1);
    line << std::fixed << name << " takes taps over " << wide << " x " << high << " px, less than "
         << least;
    return line.str();
}

std::string nameOf(const stage::MenuItem* item) {
    const auto* sprite = dynamic_cast<const stage::MenuItemSprite*>(item);
    const stage::Node* image = sprite ? sprite->getNormalImage() : nullptr;
    if (const auto* name =
            dynamic_cast<const stage::TextRef*>(image ? image->getUserObject() : nullptr))
        return "the button " + name->getText();
    return "a button";
}

// A hidden node or disabled menu ends the walk for its whole subtree, whereas a disabled item is
// only left out itself. The pointers gathered are not owned.
void collectButtons(stage::Node* node, std::vector<stage::MenuItem*>& buttons) {
    if (!node || !node->isVisible()) return;
    if (auto* menu = dynamic_cast<stage::Menu*>(node); menu && !menu->isEnabled()) return;
    auto* item = dynamic_cast<stage::MenuItem*>(node);
    if (item && item->isEnabled()) buttons.push_back(item);
    for (const auto& child : node->getChildren()) collectButtons(child.get(), buttons);
}

}  // namespace

std::vector<std::string> smallButtonFaults(stage::Node* root, float least) {
    std::vector<stage::MenuItem*> buttons;
    collectButtons(root, buttons);
    std::vector<std::string> faults;
    for (stage::MenuItem* button : buttons) {
        const std::string line = fault(nameOf(button), button->tapTargetInWorld(), least);
        if (!line.empty()) faults.push_back(line);
    }
    return faults;
}

std::vector<std::string> smallPlaceFaults(const std::vector<TapPlace>& places, float least) {
    std::vector<std::string> faults;
    for (const TapPlace& place : places) {
        // A null node is passed over without a fault; visibility is not checked here.
        if (!place.node) continue;
        const std::string line =
            fault(place.name, stage::tapTarget(getTrueArea(place.node)), least);
        if (!line.empty()) faults.push_back(line);
    }
    return faults;
}

}  // namespace gametest
