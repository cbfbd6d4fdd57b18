// The mapping between the window (frame size in pixels, y down) and the
// design resolution in points (y up), fitted with show-all: the design area
// is scaled uniformly until it just fits, centred, with borders on two sides
// when the aspect ratios differ.
#pragma once

#include "stage/drawing/Geometry.h"

namespace stage {

enum class ResolutionPolicy { ShowAll };

class View {
public:
    // The stage's view of its window, created on first use and never
    // destroyed (the director hands it out as its own).
    static View& shared();

    // The window size in pixels.
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return frameSize; }

    // The scenes' coordinate space. Until it is set it equals the frame size.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const;

    // Pixels per design point, the same on both axes.
    float getScale() const;
    // Where the design area lies in the window (pixels, origin top left).
    Rect getViewportRect() const;

    // A window pixel (y down) to design points, and back.
    Vec2 pixelToDesign(Vec2 pixel) const;
    Vec2 designToPixel(Vec2 point) const;
    // Design points to window pixels, as a transform for drawing.
    AffineTransform getDesignToPixelTransform() const;

private:
    Size frameSize{480, 320};
    Size designSize;  // zero: not set
};

}  // namespace stage
