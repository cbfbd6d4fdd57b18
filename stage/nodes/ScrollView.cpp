/*
 * Shows a container node through a fixed window and moves it by its position, which is the only
 * record of the offset. Dragging, resizing and changing the container all lead to
 * setContentOffset(), which clamps the request, ends any glide and then sets the position or
 * starts a new glide. The touch methods follow one touch at a time through the dragging flag.
 */
#include "stage/nodes/ScrollView.h"

#include <algorithm>
#include <memory>

#include "stage/internal/Renderer.h"
#include "stage/nodes/Action.h"

namespace stage {

RefPtr<ScrollView> ScrollView::create(Size viewSize, Node* container) {
    RefPtr<ScrollView> view(new ScrollView(viewSize));
    // The temporary reference to a new empty node lasts until this statement ends, by which time
    // setContainer() holds the node.
    view->setContainer(container ? container : Node::create().get());
    return view;
}

ScrollView::ScrollView(Size viewSize) {
    // The Node:: version sets the window's own size; this class's override acts on the container,
    // which is still null here.
    Node::setContentSize(viewSize);
    setTouchPriority(0);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void ScrollView::setViewSize(Size size) {
    Node::setContentSize(size);
    setContentOffset(getContentOffset());
}

void ScrollView::setContainer(Node* node) {
    if (!node || node == container.get()) return;
    if (container) removeChild(container, true);
    container = node;
    container->setIgnoreAnchorPointForPosition(false);
    // With the anchor at the lower-left corner, the container's position is that corner, as the
    // offset limits assume.
    container->setAnchorPoint({0, 0});
    // A container that already has a parent is left under it.
    if (!container->getParent()) addChild(container);
    setContentOffset(container->getPosition());
}

void ScrollView::setContentSize(Size size) {
    if (!container) return;
    container->setContentSize(size);
    setContentOffset(getContentOffset());
}

Size ScrollView::getContentSize() const {
    return container ? container->getContentSize() : Size();
}

Vec2 ScrollView::minContainerOffset() const {
    const Size view = getViewSize();
    const Size content = getContentSize();
    if (!container) return {};
    // A view 200 wide over content 500 wide gives -300 at scale 1 and -800 at scale 2. Content 100
    // wide gives 0, which pins it in place; the min also keeps the lower bound from passing the
    // upper bound of 0 that clampOffset() uses.
    return {std::min(0.0f, view.width - content.width * container->getScaleX()),
            std::min(0.0f, view.height - content.height * container->getScaleY())};
}

Vec2 ScrollView::clampOffset(Vec2 offset) const {
    const Vec2 low = minContainerOffset();
    return {std::clamp(offset.x, low.x, 0.0f), std::clamp(offset.y, low.y, 0.0f)};
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (!container) return;
    const Vec2 target = clampOffset(offset);
    // Actions and an unfinished glide also write the position, so they would pull the content away
    // from the new offset.
    container->stopAllActions();
    unschedule("glide");
    if (animated) {
        glideTo(target);
    } else {
        container->setPosition(target);
    }
    if (scrollHandler) scrollHandler(*this);
}

// A straight slide from where the content is, a step each frame on the view's clock.
void ScrollView::glideTo(Vec2 target) {
    const Vec2 start = container->getPosition();
    // The count is shared because the scheduler runs a copy of the call-back; a count held by
    // value would start from zero at each step.
    auto elapsed = std::make_shared<double>(0);
    schedule("glide", [this, start, target, elapsed](float dt) {
        *elapsed += dt;
        // After 0.05 s the content is a third of the way; the cap stops a long frame from carrying
        // it past the target.
        const double t = std::min(1.0, *elapsed / kGlideSeconds);
        container->setPosition(start + (target - start) * static_cast<float>(t));
        if (*elapsed + kTimeTolerance >= kGlideSeconds) unschedule("glide");
    });
}

Vec2 ScrollView::getContentOffset() const {
    return container ? container->getPosition() : Vec2();
}

bool ScrollView::isShownOnScreen() const {
    // A hidden ancestor hides the view too, so the whole parent chain is checked.
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return isRunning();
}

bool ScrollView::onTouchBegan(Touch& touch) {
    // A second touch is refused while one is dragging, or both would move the content.
    if (!isShownOnScreen() || dragging) return false;
    const Vec2 local = convertToNodeSpace(touch.getLocation());
    const Size view = getViewSize();
    if (!Rect(0, 0, view.width, view.height).containsPoint(local)) return false;
    dragging = true;
    return true;
}

void ScrollView::onTouchMoved(Touch& touch) {
    if (!dragging) return;
    // Both points are taken in the view's own space, so in a view drawn at twice its size a finger
    // movement of 20 moves the content by 10.
    const Vec2 now = convertToNodeSpace(touch.getLocation());
    const Vec2 before = convertToNodeSpace(touch.getPreviousLocation());
    Vec2 delta = now - before;
    if (direction == ScrollViewDirection::Horizontal) delta.y = 0;
    if (direction == ScrollViewDirection::Vertical) delta.x = 0;
    setContentOffset(getContentOffset() + delta);
}

void ScrollView::onTouchEnded(Touch& touch) {
    // The last movement has to be applied before the flag is cleared, since onTouchMoved() ignores
    // touches when not dragging.
    onTouchMoved(touch);
    dragging = false;
}

void ScrollView::onTouchCancelled(Touch&) {
    dragging = false;
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToPixels,
                       DrawState parentState) {
    if (!isVisible()) return;
    if (!clippingToBounds) {
        Layer::visit(renderer, parentToPixels, parentState);
        return;
    }
    const Size view = getViewSize();
    // Used for the clip alone; Layer::visit() still takes the parent's transform.
    const AffineTransform toPixels = parentToPixels * getNodeToParentTransform();
    renderer.pushClip(toPixels.apply(Rect(0, 0, view.width, view.height)));
    Layer::visit(renderer, parentToPixels, parentState);
    renderer.popClip();
}

}  // namespace stage
