// A menu: a layer that takes touches at priority -128 and hands them to its
// menu items. A touch that begins on an enabled, visible item selects it;
// moving off unselects it (and selects another item it moves onto); lifting
// the finger activates the item still selected. A disabled or hidden menu
// claims nothing.
#pragma once

#include <vector>

#include "stage/nodes/Layer.h"
#include "stage/nodes/MenuItem.h"

namespace stage {

class Menu : public Layer {
public:
    static RefPtr<Menu> create();
    static RefPtr<Menu> create(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { this->enabled = enabled; }
    bool isEnabled() const { return enabled; }

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;
    void onExit() override;

    // Whether it and every node above it are visible, in the running scene.
    bool isShownOnScreen() const;

protected:
    Menu();

private:
    MenuItem* itemAt(Vec2 worldPoint) const;

    bool enabled = true;
    RefPtr<MenuItem> selectedItem;
};

}  // namespace stage
