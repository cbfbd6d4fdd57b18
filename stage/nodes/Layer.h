// Layers: nodes that can take touches, and layers filled with one colour.
// A touch-enabled layer is registered with the director's touch dispatcher as
// a targeted handler while it is running (at its touch priority, swallowing
// the touches it claims unless told otherwise) and unregistered when it leaves.
#pragma once

#include "stage/input/Touch.h"
#include "stage/nodes/Node.h"

namespace stage {

class Layer : public Node, public TouchDelegate {
public:
    // A layer as large as the design resolution, anchor (0, 0).
    static RefPtr<Layer> create();

    // Switches touch handling on or off; takes effect at once when running.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled; }

    // Priority used when the layer registers itself (0 by default).
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority; }

    // Whether claimed touches stop the search (true by default).
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches; }

    // Registers with the dispatcher; override to register otherwise.
    virtual void registerWithTouchDispatcher();

    void onEnter() override;
    void onExit() override;

    // A plain layer claims no touch.
    bool onTouchBegan(Touch& touch) override;

protected:
    Layer();
    ~Layer() override;

private:
    void reregister();

    bool touchEnabled = false;
    int touchPriority = 0;
    bool swallowsTouches = true;
};

// A layer filled with its colour and opacity.
class LayerColor : public Layer {
public:
    // As large as the design resolution.
    static RefPtr<LayerColor> create(Color4B color);
    static RefPtr<LayerColor> create(Color4B color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& toPixels, DrawState state) override;

protected:
    explicit LayerColor(Color4B color);
};

}  // namespace stage
