/*
 * Shows part of a sprite's picture by keeping a quad of positions and texture shares and drawing
 * it with the sprite's texture. A change of percentage goes through updateProgress, which stores
 * its result with setQuad; draw reads only that stored quad. Drawing takes one of two paths: a
 * plain rectangle copy when the quad is an undistorted upright part, or a free quad otherwise.
 */
#include "stage/nodes/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "stage/internal/Renderer.h"

namespace stage {

RefPtr<ProgressTimer> ProgressTimer::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    return RefPtr<ProgressTimer>(new ProgressTimer(sprite));
}

ProgressTimer::ProgressTimer(Sprite* sprite) : sprite(sprite) {
    setAnchorPoint({0.5f, 0.5f});
    // The size must be set before updateProgress, which scales the corners by it.
    setContentSize(sprite->getContentSize());
    // During construction this reaches the base version even for a subclass, whose own quad first
    // appears with the next setPercentage.
    updateProgress();
}

void ProgressTimer::setPercentage(float value) {
    percentage = std::clamp(value, 0.0f, 100.0f);
    updateProgress();
}

void ProgressTimer::setQuad(const ProgressQuad& value) {
    quad = value;
    quadSet = true;
}

// Grows from the left (and from the bottom for a vertical rate) with the percentage.
void ProgressTimer::updateProgress() {
    // With the default rate (1, 0), 25 percent gives right 0.25 and top 1. A rate of 0.5 in x
    // would start half full and reach 1 at 100 percent.
    const float share = percentage / 100;
    const float right = 1 - barChangeRate.x + barChangeRate.x * share;
    const float top = 1 - barChangeRate.y + barChangeRate.y * share;
    const Size size = getContentSize();
    auto corner = [&](float u, float v) {
        return ProgressVertex{{u * size.width, v * size.height}, {u, v}};
    };
    setQuad({corner(0, 0), corner(right, 0), corner(0, top), corner(right, top)});
}

// A quad that shows an upright part of the sprite at its own place is drawn
// as a copy of that part; any other shape as triangles.
bool ProgressTimer::isUprightPart(Rect& part) const {
    const Size size = getContentSize();
    for (const ProgressVertex& v : quad) {
        // The position must match the texture share to within a thousandth of a point; a stretched
        // or shifted picture fails here.
        if (std::fabs(v.position.x - v.texCoord.x * size.width) > 1e-3f ||
            std::fabs(v.position.y - v.texCoord.y * size.height) > 1e-3f) {
            return false;
        }
    }
    const Vec2 low = quad[0].texCoord, high = quad[3].texCoord;
    // The other two corners must complete the rectangle spanned by the first and last, or the
    // shape is skewed.
    if (quad[1].texCoord != Vec2(high.x, low.y) || quad[2].texCoord != Vec2(low.x, high.y))
        return false;
    part = {low.x, low.y, high.x - low.x, high.y - low.y};
    // A negative size means a mirrored quad, which goes to the general path.
    return part.size.width >= 0 && part.size.height >= 0;
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& toPixels, DrawState state) {
    Texture2D* texture = sprite->getTexture();
    if (!quadSet || !texture) return;
    const float scale = texture->getContentScale();
    const Rect r = sprite->getTextureRect();
    const bool rotated = sprite->isTextureRectRotated();
    // The sprite is not a child, so its own colour and opacity have to be multiplied in here.
    const Color3B tint = multiply(state.color, sprite->getColor());
    const std::uint8_t opacity = multiply(state.opacity, sprite->getOpacity());
    Rect part;
    if (isUprightPart(part)) {
        // Shares count y upwards but the texture counts it downwards, hence 1 minus the top edge.
        // For a rectangle at y 20 with height 40, the lower half (top edge 0.5) starts at y 40. In
        // a rotated frame the picture's y runs along texture x and its x along texture y, so no
        // flip is needed.
        const Size size = getContentSize();
        // The part's region of the texture; a rotated frame's region is turned a quarter clockwise.
        const Vec2 origin = rotated ? Vec2{r.origin.x + part.origin.y * r.size.height,
                                           r.origin.y + part.origin.x * r.size.width}
                                    : Vec2{r.origin.x + part.origin.x * r.size.width,
                                           r.origin.y + (1 - part.getMaxY()) * r.size.height};
        // Width and height stay in the picture's upright sense even for a rotated frame; the
        // rotated flag is passed along with them.
        const Rect source(origin.x * scale, origin.y * scale,
                          part.size.width * r.size.width * scale,
                          part.size.height * r.size.height * scale);
        const Rect local(part.origin.x * size.width, part.origin.y * size.height,
                         part.size.width * size.width, part.size.height * size.height);
        renderer.drawTexture(*texture, source, rotated, toPixels, local, tint, opacity);
        return;
    }
    const float w = static_cast<float>(texture->getPixelsWide());
    const float h = static_cast<float>(texture->getPixelsHigh());
    const Color4B color{tint.r, tint.g, tint.b, opacity};
    auto vertex = [&](const ProgressVertex& v) {
        // Share of the sprite's rectangle (y up) to the texture (y down).
        const Vec2 pixel = rotated ? Vec2{r.origin.x + v.texCoord.y * r.size.height,
                                          r.origin.y + v.texCoord.x * r.size.width}
                                   : Vec2{r.origin.x + v.texCoord.x * r.size.width,
                                          r.origin.y + (1 - v.texCoord.y) * r.size.height};
        // The content scale turns points into texture pixels, and dividing by the pixel size gives
        // coordinates from 0 to 1.
        return TexturedVertex{
            toPixels.apply(v.position), {pixel.x * scale / w, pixel.y * scale / h}, color};
    };
    renderer.drawQuad(texture,
                      {vertex(quad[0]), vertex(quad[1]), vertex(quad[2]), vertex(quad[3])});
}

}  // namespace stage
