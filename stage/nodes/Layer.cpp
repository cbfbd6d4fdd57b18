/*
 * Ties a layer's touch registration to its time on stage. The setters store their value and, while
 * the layer runs, pass it on at once; otherwise onEnter registers with whatever is stored by then.
 * LayerColor adds a filled rectangle drawn in the node's own colour and opacity.
 */
#include "stage/nodes/Layer.h"

#include "stage/drawing/View.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/internal/Renderer.h"

namespace stage {

RefPtr<Layer> Layer::create() {
    return RefPtr<Layer>(new Layer());
}

Layer::Layer() {
    setContentSize(View::shared().getDesignResolutionSize());
}

// Takes the layer out of the dispatcher, so no pointer to it stays registered there after its end.
Layer::~Layer() {
    TouchDispatcher::shared().removeDelegate(this);
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled == enabled) return;
    touchEnabled = enabled;
    if (!isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        TouchDispatcher::shared().removeDelegate(this);
    }
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority == priority) return;
    touchPriority = priority;
    reregister();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallowsTouches == swallows) return;
    swallowsTouches = swallows;
    reregister();
}

void Layer::reregister() {
    if (touchEnabled && isRunning()) registerWithTouchDispatcher();
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher::shared().addTargetedDelegate(this, touchPriority, swallowsTouches);
}

void Layer::onEnter() {
    // Before the children, so that handlers inside this layer are registered after it.
    if (touchEnabled) registerWithTouchDispatcher();
    Node::onEnter();
}

void Layer::onExit() {
    // Done whatever touchEnabled says, and before Node::onExit.
    TouchDispatcher::shared().removeDelegate(this);
    Node::onExit();
}

bool Layer::onTouchBegan(Touch&) {
    return false;
}

RefPtr<LayerColor> LayerColor::create(Color4B color) {
    return RefPtr<LayerColor>(new LayerColor(color));
}

RefPtr<LayerColor> LayerColor::create(Color4B color, float width, float height) {
    RefPtr<LayerColor> layer(new LayerColor(color));
    layer->setContentSize({width, height});
    return layer;
}

// The colour is split into the node's colour and opacity, and draw uses the state it is handed, so
// later changes to either show without further work here.
LayerColor::LayerColor(Color4B color) {
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& toPixels, DrawState state) {
    const Size size = getContentSize();
    renderer.fillRect(toPixels, Rect(0, 0, size.width, size.height),
                      {state.color.r, state.color.g, state.color.b, state.opacity});
}

}  // namespace stage
