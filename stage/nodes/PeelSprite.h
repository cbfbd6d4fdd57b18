// A picture peeled back from under another, as a card is squeezed: two
// sprite frames of one size, the face and the back, over the node's content.
// A straight fold crosses the content; on one side of it the back has been
// lifted away and the face shows, darkened by the shadow the lifted edge
// casts along the fold, and a light line marks the lifted edge; on the other
// side the back lies. Without a fold only the back shows. Drawn as
// triangles cut by the fold, through SDL_RenderGeometry.
#pragma once

#include "stage/drawing/SpriteFrame.h"
#include "stage/nodes/Node.h"

namespace stage {

class PeelSprite : public Node {
public:
    // Null when either frame is. The content size is the face's untrimmed
    // size; the back is stretched over it. Anchor (0.5, 0.5).
    static RefPtr<PeelSprite> create(SpriteFrame* face, SpriteFrame* back);

    // The fold is the line through `point` (content points) across
    // `towardsFace`: the face shows on the side that direction points to. A
    // zero direction is no fold.
    void setFold(Vec2 point, Vec2 towardsFace);
    // Only the back shows.
    void clearFold();
    bool hasFold() const { return folded; }

    // Points of face beside the fold that the shadow darkens (8 by default).
    void setShadowWidth(float points) { shadowWidth = points; }

    void draw(Renderer& renderer, const AffineTransform& toPixels, DrawState state) override;

private:
    PeelSprite(SpriteFrame* face, SpriteFrame* back);

    RefPtr<SpriteFrame> face;
    RefPtr<SpriteFrame> back;
    bool folded = false;
    Vec2 foldPoint;
    Vec2 foldNormal;  // unit, towards the face
    float shadowWidth = 8;
};

}  // namespace stage
