/*
 * Works out the mapping between pixels and points from two stored sizes, afresh on each call, so a
 * new window or design size counts at once. The scale yields the viewport, whose left and bottom
 * edges anchor both directions of the conversion.
 */
#include "stage/drawing/View.h"

#include <algorithm>

namespace stage {

View& View::shared() {
    static View* view = new View();
    return *view;
}

void View::setFrameSize(float width, float height) {
    frameSize = {width, height};
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    if (width > 0 && height > 0) designSize = {width, height};
}

Size View::getDesignResolutionSize() const {
    return designSize.width > 0 ? designSize : frameSize;
}

float View::getScale() const {
    const Size design = getDesignResolutionSize();
    // The smaller ratio makes both axes fit: 800 x 480 pixels for a 480 x 320 design give
    // min(1.67, 1.5) = 1.5, hence a 720 x 480 viewport starting at x = 40.
    return std::min(frameSize.width / design.width, frameSize.height / design.height);
}

Rect View::getViewportRect() const {
    const Size design = getDesignResolutionSize();
    const float scale = getScale();
    const float width = design.width * scale;
    const float height = design.height * scale;
    return {(frameSize.width - width) / 2, (frameSize.height - height) / 2, width, height};
}

Vec2 View::pixelToDesign(Vec2 pixel) const {
    const Rect viewport = getViewportRect();
    const float scale = getScale();
    return {(pixel.x - viewport.origin.x) / scale, (viewport.getMaxY() - pixel.y) / scale};
}

Vec2 View::designToPixel(Vec2 point) const {
    return getDesignToPixelTransform().apply(point);
}

AffineTransform View::getDesignToPixelTransform() const {
    const Rect viewport = getViewportRect();
    const float scale = getScale();
    return {scale, 0, 0, -scale, viewport.origin.x, viewport.getMaxY()};
}

}  // namespace stage
