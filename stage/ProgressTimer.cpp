/*
 * Draws the part of a sprite's picture that a percentage uncovers, as a single textured quad.
 * Changing the percentage recomputes the four corners, held both as positions in the content size
 * and as shares of the sprite's rectangle; draw turns these into pixels and texture coordinates.
 * The sprite is only a source of texture, rectangle and colour, read afresh at each draw.
 */
#include "stage/ProgressTimer.h"

#include <algorithm>

#include "stage/Renderer.h"

namespace stage {

RefPtr<ProgressTimer> ProgressTimer::create(Sprite* sprite) {
    // The constructor reads the sprite's size at once, so null has to be turned away here.
    if (!sprite) return nullptr;
    return RefPtr<ProgressTimer>(new ProgressTimer(sprite));
}

ProgressTimer::ProgressTimer(Sprite* sprite) : sprite(sprite) {
    setAnchorPoint({0.5f, 0.5f});
    // Must come before updateProgress, which scales the corner positions by this size.
    setContentSize(sprite->getContentSize());
    updateProgress();
}

void ProgressTimer::setPercentage(float value) {
    percentage = std::clamp(value, 0.0f, 100.0f);
    updateProgress();
}

void ProgressTimer::setQuad(const ProgressQuad& value) {
    // A quad set from outside lasts until the next setPercentage, which computes its own over it.
    quad = value;
    quadSet = true;
}

// Grows from the left (and from the bottom for a vertical rate) with the percentage.
void ProgressTimer::updateProgress() {
    const float share = percentage / 100;
    // A rate of 1 makes the edge follow the percentage and 0 keeps the full width; at 25 percent a
    // rate of 1 gives 0.25 and a rate of 0.5 gives 0.625.
    const float right = 1 - barChangeRate.x + barChangeRate.x * share;
    const float top = 1 - barChangeRate.y + barChangeRate.y * share;
    const Size size = getContentSize();
    auto corner = [&](float u, float v) { return ProgressVertex{{u * size.width, v * size.height}, {u, v}}; };
    setQuad({corner(0, 0), corner(right, 0), corner(0, top), corner(right, top)});
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& toPixels, DrawState state) {
    Texture2D* texture = sprite->getTexture();
    if (!quadSet || !texture) return;
    // The rectangle is in units of contentScale pixels: with scale 2 and a texture 200 pixels
    // wide, x = 50 becomes 50 * 2 / 200 = 0.5.
    const float scale = texture->getContentScale();
    const Rect r = sprite->getTextureRect();
    const float w = static_cast<float>(texture->getPixelsWide());
    const float h = static_cast<float>(texture->getPixelsHigh());
    const bool rotated = sprite->isTextureRectRotated();
    const Color3B tint = multiply(state.color, sprite->getColor());
    const Color4B color{tint.r, tint.g, tint.b, multiply(state.opacity, sprite->getOpacity())};
    auto vertex = [&](const ProgressVertex& v) {
        // Share of the sprite's rectangle (y up) to the texture (y down); rotated
        // frames are stored a quarter turn clockwise.
        const Vec2 pixel = rotated ? Vec2{r.origin.x + v.texCoord.y * r.size.height, r.origin.y + v.texCoord.x * r.size.width}
                                   : Vec2{r.origin.x + v.texCoord.x * r.size.width,
                                          r.origin.y + (1 - v.texCoord.y) * r.size.height};
        return TexturedVertex{toPixels.apply(v.position), {pixel.x * scale / w, pixel.y * scale / h}, color};
    };
    renderer.drawQuad(texture, {vertex(quad[0]), vertex(quad[1]), vertex(quad[2]), vertex(quad[3])});
}

}  // namespace stage
