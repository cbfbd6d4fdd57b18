// Sprites: a texture rectangle drawn over the node's content, from a picture
// file, a sprite frame (by name from the sprite-frame cache, trimmed and
// rotated sheet frames included) or a texture and rectangle; tinted by the
// node's colour and faded by its opacity.
#pragma once

#include <string>

#include "stage/drawing/SpriteFrame.h"
#include "stage/nodes/Node.h"

namespace stage {

class Sprite : public Node {
public:
    // A sprite without texture (draws nothing).
    static RefPtr<Sprite> create();
    // The whole picture `file` (through the texture cache); null, logged, when unreadable.
    static RefPtr<Sprite> create(const std::string& file);
    // The frame `name` of the sprite-frame cache; null, logged, when absent.
    static RefPtr<Sprite> createWithSpriteFrameName(const std::string& name);
    // Null frame: null.
    static RefPtr<Sprite> createWithSpriteFrame(SpriteFrame* frame);
    // The whole texture, or its region `rect` (points). Null texture: null.
    static RefPtr<Sprite> createWithTexture(Texture2D* texture);
    static RefPtr<Sprite> createWithTexture(Texture2D* texture, const Rect& rect,
                                            bool rotated = false);

    // Shows the whole picture `file` instead; false (sprite unchanged) when unreadable.
    bool initWithFile(const std::string& file);

    // Shows the whole of `texture` (null: nothing is drawn).
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture.get(); }

    // The region of the texture shown, in points; the content size becomes
    // `untrimmedSize` (the region's own size when not given).
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize);
    Rect getTextureRect() const { return textureRect; }
    bool isTextureRectRotated() const { return rotated; }

    // Shows `frame` (texture, region, trimming); null is ignored.
    void setDisplayFrame(SpriteFrame* frame);
    // Shows the cached frame `name`; false (sprite unchanged, logged) when absent.
    bool setDisplayFrameWithName(const std::string& name);
    // A frame of what the sprite shows now (new object).
    RefPtr<SpriteFrame> displayFrame() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    void setFlipX(bool flip) { flipX = flip; }
    void setFlipY(bool flip) { flipY = flip; }
    bool isFlipX() const { return flipX; }
    bool isFlipY() const { return flipY; }

    void draw(Renderer& renderer, const AffineTransform& toPixels, DrawState state) override;

protected:
    Sprite();

private:
    RefPtr<Texture2D> texture;
    Rect textureRect;  // points
    bool rotated = false;
    Vec2 frameOffset;     // trimmed region's centre from the untrimmed centre, points
    Vec2 offsetPosition;  // lower-left corner of the drawn region in the content, points
    bool flipX = false;
    bool flipY = false;
};

}  // namespace stage
