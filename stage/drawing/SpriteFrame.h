// A sprite frame: a region of a texture with the trimming data of a sheet
// (offset of the trimmed region from the centre, untrimmed size) and whether
// the region is stored turned a quarter clockwise.
#pragma once

#include "stage/drawing/Geometry.h"
#include "stage/drawing/Texture.h"

namespace stage {

class SpriteFrame : public Ref {
public:
    // All values in texture pixels; `rect` has the frame's own (unrotated)
    // width and height. Null texture: null.
    static RefPtr<SpriteFrame> createWithPixels(Texture2D* texture, const Rect& rect, bool rotated,
                                                Vec2 offset, Size originalSize);
    // The region `rect` (points) of `texture`, untrimmed and not rotated.
    static RefPtr<SpriteFrame> create(Texture2D* texture, const Rect& rect);

    Texture2D* getTexture() const { return texture.get(); }
    Rect getRectInPixels() const { return rectInPixels; }
    bool isRotated() const { return rotated; }
    // In points.
    Rect getRect() const;
    Vec2 getOffset() const;
    Size getOriginalSize() const;

private:
    SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize);
    RefPtr<Texture2D> texture;
    Rect rectInPixels;
    bool rotated;
    Vec2 offsetInPixels;
    Size originalSizeInPixels;
};

}  // namespace stage
