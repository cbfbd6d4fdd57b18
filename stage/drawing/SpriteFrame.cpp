/*
 * Frames keep their region, offset and original size in texture pixels, and the getters divide by
 * the texture's content scale on each call to give points. Both factories refuse a null texture
 * before the constructor runs, so the getters use the texture unchecked.
 */
#include "stage/drawing/SpriteFrame.h"

namespace stage {

RefPtr<SpriteFrame> SpriteFrame::createWithPixels(Texture2D* texture, const Rect& rect,
                                                  bool rotated, Vec2 offset, Size originalSize) {
    if (!texture) return nullptr;
    return RefPtr<SpriteFrame>(new SpriteFrame(texture, rect, rotated, offset, originalSize));
}

RefPtr<SpriteFrame> SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    if (!texture) return nullptr;
    const float scale = texture->getContentScale();
    // Points become pixels by multiplying: at content scale 2, the region 10, 20, 30, 40 is stored
    // as 20, 40, 60, 80, and getRect() divides it back.
    const Rect pixels(rect.origin.x * scale, rect.origin.y * scale, rect.size.width * scale,
                      rect.size.height * scale);
    // A zero offset and an original size equal to the region mean nothing was trimmed.
    return createWithPixels(texture, pixels, false, {}, pixels.size);
}

SpriteFrame::SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset,
                         Size originalSize)
    : texture(texture),
      rectInPixels(rect),
      rotated(rotated),
      offsetInPixels(offset),
      originalSizeInPixels(originalSize) {}

Rect SpriteFrame::getRect() const {
    const float s = texture->getContentScale();
    return {rectInPixels.origin.x / s, rectInPixels.origin.y / s, rectInPixels.size.width / s,
            rectInPixels.size.height / s};
}

Vec2 SpriteFrame::getOffset() const {
    return offsetInPixels * (1 / texture->getContentScale());
}

Size SpriteFrame::getOriginalSize() const {
    return originalSizeInPixels * (1 / texture->getContentScale());
}

}  // namespace stage
