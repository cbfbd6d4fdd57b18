/*
 * Works out where nested nodes lie in the scene for hit tests, and switches touch input off and on
 * again around a pop-up. The saved state lives in the nodes themselves: disableTouchMenu
 * overwrites their tags and user data, and restoreTouchMenu reads and then clears them. The two
 * must therefore alternate: a second disable before the restore would record everything as already
 * off, and nothing may change those fields in between.
 */
#include "frame/TouchHelpers.h"

#include "frame/CCBCustomClass.h"
#include "stage/application/Director.h"
#include "stage/input/TapTarget.h"
#include "stage/nodes/Menu.h"
#include "stage/nodes/ScrollView.h"

namespace {

constexpr int kMenuWasEnabled = 1;

void disableNode(stage::Node* node) {
    if (auto* layer = dynamic_cast<CCBCustomClass*>(node)) {
        // Recorded before touches are switched off below, or every layer would look disabled. The
        // pointer is just a flag, tested for null on restore.
        layer->setUserData(layer->isTouchEnabled() ? layer : nullptr);
        layer->setTag(layer->getTouchPriority());
        layer->setTouchEnabled(false);
    } else if (auto* menu = dynamic_cast<stage::Menu*>(node)) {
        menu->setTag(menu->isEnabled() ? kMenuWasEnabled : 0);
        menu->setEnabled(false);
    }
}

void restoreLayer(CCBCustomClass* layer) {
    if (layer->getUserData()) {
        const int priority = layer->getTag();
        layer->setTouchPriority(priority);
        layer->setSwallowsTouches(true);
        layer->setTouchEnabled(true);
        if (layer->isRunning()) {
            stage::TouchDispatcher& dispatcher = stage::Director::shared().getTouchDispatcher();
            // Removing the layer first means that it is registered afresh, swallowing and at the
            // kept priority, whatever registration it had before.
            dispatcher.removeDelegate(layer);
            dispatcher.addTargetedDelegate(layer, priority, true);
        }
    }
    layer->setUserData(nullptr);
    layer->setTag(0);
}

void restoreNode(stage::Node* node) {
    if (auto* layer = dynamic_cast<CCBCustomClass*>(node)) {
        restoreLayer(layer);
    } else if (auto* menu = dynamic_cast<stage::Menu*>(node)) {
        if (menu->getTag() == kMenuWasEnabled) menu->setEnabled(true);
        menu->setTag(0);
    }
}

// The search starts at the parent, so a scroll view is not its own enclosing view.
const stage::ScrollView* enclosingScrollView(const stage::Node* node) {
    for (const stage::Node* ancestor = node ? node->getParent() : nullptr; ancestor;
         ancestor = ancestor->getParent()) {
        if (auto* view = dynamic_cast<const stage::ScrollView*>(ancestor)) return view;
    }
    return nullptr;
}

}  // namespace

stage::Rect getTrueArea(stage::Node* node) {
    stage::Rect area = node->getBoundingBox();
    area.size.width *= node->getScaleX();
    area.size.height *= node->getScaleY();
    for (stage::Node* ancestor = node->getParent(); ancestor; ancestor = ancestor->getParent()) {
        const stage::Vec2 corner = ancestor->getBoundingBox().origin;
        // Scaling comes before the shift, since the corner is already in the next parent's
        // coordinates. An area at x 10, 20 wide, under an ancestor of scale 2 with its corner at x
        // 100, moves to x 120 and becomes 40 wide.
        area.origin.x = area.origin.x * ancestor->getScaleX() + corner.x;
        area.size.width *= ancestor->getScaleX();
        area.origin.y = area.origin.y * ancestor->getScaleY() + corner.y;
        area.size.height *= ancestor->getScaleY();
    }
    return area;
}

stage::Vec2 getTruePositon(stage::Node* node, stage::Vec2 point) {
    if (!node) return point;
    return point + getTrueArea(node).origin;
}

bool CCRectContainsPoint(stage::Vec2 point, stage::Node* node) {
    return node && getTrueArea(node).containsPoint(point);
}

bool isInTapTarget(stage::Vec2 point, stage::Node* node) {
    return node && stage::tapTarget(getTrueArea(node)).containsPoint(point);
}

bool isInEnclosingScrollView(stage::Vec2 point, const stage::Node* node) {
    const stage::ScrollView* view = enclosingScrollView(node);
    if (!view || !view->isClippingToBounds()) return true;
    const stage::Size size = view->getViewSize();
    // The point is converted to the view's own space, where its visible part starts at (0, 0)
    // however the view is placed or scaled.
    return stage::Rect(0, 0, size.width, size.height)
        .containsPoint(view->convertToNodeSpace(point));
}

void disableTouchMenu(stage::Node* except, stage::Node* root) {
    if (!root) return;
    for (const stage::RefPtr<stage::Node>& child : root->getChildren()) {
        // Skips the whole subtree, as the recursion below is not reached either. With a null
        // `except` nothing is spared.
        if (child.get() == except) continue;
        disableNode(child);
        disableTouchMenu(except, child);
    }
}

void restoreTouchMenu(stage::Node* except, stage::Node* root) {
    if (!root) return;
    for (const stage::RefPtr<stage::Node>& child : root->getChildren()) {
        if (child.get() != except) restoreNode(child);
        // Unlike in disableTouchMenu, the recursion also enters `except`, so menus and custom
        // layers inside it have their tags reset to 0 too.
        restoreTouchMenu(except, child);
    }
}
