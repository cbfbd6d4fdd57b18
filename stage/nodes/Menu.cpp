/*
 * Carries one touch from press to lift, holding the pressed item in selectedItem between calls. A
 * press picks the item through itemAt, a move asks itemAt again and swaps the selection, and the
 * lift ends with an activation. Cancelling the touch or leaving the scene clears the selection
 * without activating.
 */
#include "stage/nodes/Menu.h"

#include "stage/input/TapTarget.h"
#include "stage/input/TouchDispatcher.h"

namespace stage {

RefPtr<Menu> Menu::create() {
    return RefPtr<Menu>(new Menu());
}

RefPtr<Menu> Menu::create(const std::vector<MenuItem*>& items) {
    RefPtr<Menu> menu = create();
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

Menu::Menu() {
    setTouchPriority(TouchDispatcher::kMenuPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

bool Menu::isShownOnScreen() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return isRunning();
}

// An item whose own box holds the point first; else, of the items whose tap
// target (grown to the least tap size) holds it, the nearest.
MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    MenuItem* nearest = nullptr;
    float nearestDistance = 0;
    for (const auto& child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->containsWorldPoint(worldPoint)) return item;
        const Rect target = item->tapTargetInWorld();
        if (!target.containsPoint(worldPoint)) continue;
        const float dx = worldPoint.x - target.getMidX();
        const float dy = worldPoint.y - target.getMidY();
        // Squared distance to the middle of the target keeps the order of the true one and needs
        // no root: 3 across and 4 up gives 25, which beats 5 and 5 at 50.
        const float distance = dx * dx + dy * dy;
        if (!nearest || distance < nearestDistance) {
            nearest = item;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool Menu::onTouchBegan(Touch& touch) {
    // An item still selected means a touch is under way, so a second finger is refused.
    if (!enabled || selectedItem || !isShownOnScreen()) return false;
    selectedItem = itemAt(touch.getLocation());
    if (!selectedItem) return false;
    selectedItem->selected();
    return true;
}

void Menu::onTouchMoved(Touch& touch) {
    MenuItem* under = itemAt(touch.getLocation());
    if (under == selectedItem.get()) return;
    if (selectedItem) selectedItem->unselected();
    selectedItem = under;
    if (selectedItem) selectedItem->selected();
}

void Menu::onTouchEnded(Touch& touch) {
    onTouchMoved(touch);  // the finger may have been lifted elsewhere
    // Taken out of selectedItem first, so a call-back that removes this menu leaves onExit nothing
    // to unselect; the local reference keeps the item alive meanwhile.
    RefPtr<MenuItem> item = std::move(selectedItem);
    if (!item) return;
    item->unselected();
    item->activate();
}

void Menu::onTouchCancelled(Touch&) {
    if (RefPtr<MenuItem> item = std::move(selectedItem)) item->unselected();
}

void Menu::onExit() {
    // Left set, selectedItem would make onTouchBegan refuse touches once the menu is shown again.
    if (RefPtr<MenuItem> item = std::move(selectedItem)) item->unselected();
    Layer::onExit();
}

}  // namespace stage
