/*
 * Draws a region of a texture, placed inside a content size that may be larger when the region was
 * trimmed. Choosing a picture, frame or region ends in the three-argument setTextureRect(), which
 * stores the region and works out where it sits from frameOffset, so frameOffset has to be set
 * before that call. Regions and offsets are kept in points; draw() and displayFrame() multiply by
 * the texture's content scale to get pixels.
 */
#include "stage/nodes/Sprite.h"

#include <cmath>

#include "stage/base/Log.h"
#include "stage/drawing/SpriteFrameCache.h"
#include "stage/drawing/TextureCache.h"
#include "stage/internal/Renderer.h"

namespace stage {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

RefPtr<Sprite> Sprite::create() {
    return RefPtr<Sprite>(new Sprite());
}

RefPtr<Sprite> Sprite::create(const std::string& file) {
    Texture2D* texture = TextureCache::shared().addImage(file);
    if (!texture) return nullptr;
    return createWithTexture(texture);
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name);
    if (!frame) {
        log("stage: sprite frame %s not in the cache", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    RefPtr<Sprite> sprite = create();
    sprite->setDisplayFrame(frame);
    return sprite;
}

RefPtr<Sprite> Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    const Size size = texture->getContentSize();
    return createWithTexture(texture, Rect(0, 0, size.width, size.height));
}

RefPtr<Sprite> Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture) return nullptr;
    RefPtr<Sprite> sprite = create();
    sprite->texture = texture;
    // A new sprite has no frameOffset and the full size equals the region's, so the region starts
    // at (0, 0) of the content.
    sprite->setTextureRect(rect, rotated, rect.size);
    return sprite;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* picture = TextureCache::shared().addImage(file);
    if (!picture) return false;
    setTexture(picture);
    return true;
}

void Sprite::setTexture(Texture2D* value) {
    texture = value;
    // Cleared before setTextureRect() reads it, or the trimming of an earlier frame would shift
    // the whole picture. A null texture returns with the old region and content size still in
    // place.
    frameOffset = {};
    if (!value) return;
    const Size size = value->getContentSize();
    setTextureRect(Rect(0, 0, size.width, size.height), false, size);
}

void Sprite::setTextureRect(const Rect& rect) {
    // The current rotation is kept. As the content takes the region's own size, offsetPosition
    // comes out equal to frameOffset.
    setTextureRect(rect, rotated, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool isRotated, Size untrimmedSize) {
    textureRect = rect;
    rotated = isRotated;
    setContentSize(untrimmedSize);
    // Turns an offset between centres into a lower-left corner. A 60 x 40 region of a 100 x 80
    // original with frameOffset (5, -10) lands at (5 + 20, -10 + 20) = (25, 10).
    offsetPosition = {frameOffset.x + (untrimmedSize.width - rect.size.width) / 2,
                      frameOffset.y + (untrimmedSize.height - rect.size.height) / 2};
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    // The members are set directly because setTexture() would clear the offset and select the
    // whole texture.
    texture = frame->getTexture();
    frameOffset = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

bool Sprite::setDisplayFrameWithName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name);
    if (!frame) {
        log("stage: sprite frame %s not in the cache", name.c_str());
        return false;
    }
    setDisplayFrame(frame);
    return true;
}

RefPtr<SpriteFrame> Sprite::displayFrame() const {
    if (!texture) return nullptr;
    // At a content scale of 2, a region of 30 x 20 points becomes 60 x 40 pixels. The offset and
    // the content size, which stands for the untrimmed size, are scaled alike.
    const float s = texture->getContentScale();
    const Rect pixels(textureRect.origin.x * s, textureRect.origin.y * s,
                      textureRect.size.width * s, textureRect.size.height * s);
    return SpriteFrame::createWithPixels(texture.get(), pixels, rotated, frameOffset * s,
                                         getContentSize() * s);
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    // Trimming is not compared, so frames that differ only in offset or original size both match.
    return frame && frame->getTexture() == texture.get() && frame->getRect() == textureRect &&
           frame->isRotated() == rotated;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& toPixels, DrawState state) {
    if (!texture) return;
    const Size size = getContentSize();
    AffineTransform t = toPixels;
    if (flipX || flipY) {
        // Mirrors across the whole content, not just the region: in a content 100 wide, x = 25
        // goes to 75, so a trimmed region spanning 25 to 85 is drawn from 15 to 75. Without the
        // added width or height the picture would land outside the content.
        t = t * AffineTransform{
                    flipX ? -1.0f : 1.0f,   0, 0, flipY ? -1.0f : 1.0f, flipX ? size.width : 0,
                    flipY ? size.height : 0};
    }
    const float s = texture->getContentScale();
    // The source is in texture pixels, while the target rectangle below stays in points and t
    // takes it to the screen.
    const Rect source(textureRect.origin.x * s, textureRect.origin.y * s,
                      textureRect.size.width * s, textureRect.size.height * s);
    renderer.drawTexture(
        *texture, source, rotated, t,
        Rect(offsetPosition.x, offsetPosition.y, textureRect.size.width, textureRect.size.height),
        state.color, state.opacity);
}

}  // namespace stage
