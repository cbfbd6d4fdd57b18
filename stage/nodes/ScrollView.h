// A scroll view: a layer that shows a window (its view size) onto a content
// node (the container) and lets the player drag the content. The content
// offset is the container's position; it is kept between the offset that
// shows the content's lower-left corner (view size minus content size) and
// (0, 0). Drawing is clipped to the view. Touches are taken at priority 0
// without swallowing, so items above it keep working.
//
// getContentSize and setContentSize speak of the content (the container),
// as scroll views do; the view's own size is getViewSize.
#pragma once

#include <functional>

#include "stage/nodes/Layer.h"

namespace stage {

enum class ScrollViewDirection { Both, Horizontal, Vertical };

class ScrollView : public Layer {
public:
    // A view of `viewSize` points over `container` (an empty node when null).
    static RefPtr<ScrollView> create(Size viewSize, Node* container = nullptr);

    void setViewSize(Size size);
    Size getViewSize() const { return Node::getContentSize(); }

    // Replaces the content node (the old one is removed with clean-up).
    void setContainer(Node* container);
    Node* getContainer() const { return container.get(); }

    // The content's size (the container's content size).
    void setContentSize(Size size) override;
    Size getContentSize() const override;

    // Moves the content (kept within bounds); `animated` slides it over 0.15 s.
    void setContentOffset(Vec2 offset, bool animated = false);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return {}; }

    void setDirection(ScrollViewDirection direction) { this->direction = direction; }
    ScrollViewDirection getDirection() const { return direction; }
    void setClippingToBounds(bool clipping) { clippingToBounds = clipping; }
    bool isClippingToBounds() const { return clippingToBounds; }
    bool isDragging() const { return dragging; }

    // Called after every change of the offset.
    void setScrollHandler(std::function<void(ScrollView&)> handler) {
        scrollHandler = std::move(handler);
    }

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

    void visit(Renderer& renderer, const AffineTransform& parentToPixels,
               DrawState parentState) override;

protected:
    explicit ScrollView(Size viewSize);

private:
    static constexpr double kGlideSeconds = 0.15;  // an animated offset's slide

    Vec2 clampOffset(Vec2 offset) const;
    void glideTo(Vec2 target);
    bool isShownOnScreen() const;

    RefPtr<Node> container;
    ScrollViewDirection direction = ScrollViewDirection::Both;
    bool clippingToBounds = true;
    bool dragging = false;
    std::function<void(ScrollView&)> scrollHandler;
};

}  // namespace stage
