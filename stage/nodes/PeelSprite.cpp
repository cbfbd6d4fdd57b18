/*
 * Draws a rectangle split by a straight fold, with the face picture on one side and the back on
 * the other. The fold is kept as a point and a unit normal, and each draw cuts the content
 * rectangle by signed distance from that line. The resulting convex polygons become triangle fans
 * whose corners are given texture coordinates or plain colours. The shadow and edge strips are cut
 * from the face and back polygons and drawn after them, so they lie on top.
 */
#include "stage/nodes/PeelSprite.h"

#include <cmath>
#include <vector>

#include "stage/internal/Renderer.h"

namespace stage {

namespace {

// How dark the shadow is at the fold, and how light the lifted edge.
constexpr std::uint8_t kShadowAlpha = 150;
constexpr std::uint8_t kEdgeAlpha = 200;
// Measured in content points, so the strip scales with the node.
constexpr float kEdgePoints = 0.8f;

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

using Polygon = std::vector<Vec2>;

// The part of a convex polygon where `distance` is at least `from`.
template <typename Distance>
Polygon keepBeyond(const Polygon& polygon, Distance distance, float from) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float da = distance(a) - from, db = distance(b) - from;
        if (da >= 0) kept.push_back(a);
        // An edge whose ends lie on different sides adds its crossing point; differing signs also
        // keep the divisor from being zero. With da = 3 and db = -1 the point lies 3/4 of the way
        // from a to b.
        if ((da >= 0) != (db >= 0)) kept.push_back(a + (b - a) * (da / (da - db)));
    }
    return kept;
}

// The texture coordinate (0 to 1) of the point at `share` of a frame (y up).
// A rotated frame is stored turned a quarter clockwise.
Vec2 texCoordOf(const SpriteFrame& frame, Vec2 share) {
    const Rect r = frame.getRectInPixels();
    const Texture2D& texture = *frame.getTexture();
    // Shares count upwards while texture rows count downwards, hence 1 - share.y. For a rotated
    // frame the rectangle keeps its unturned size: a 40 by 20 frame covers 20 across and 40 down,
    // so share (1, 0) lands 40 pixels below the origin.
    const Vec2 pixel =
        frame.isRotated()
            ? Vec2{r.origin.x + share.y * r.size.height, r.origin.y + share.x * r.size.width}
            : Vec2{r.origin.x + share.x * r.size.width, r.origin.y + (1 - share.y) * r.size.height};
    return {pixel.x / static_cast<float>(texture.getPixelsWide()),
            pixel.y / static_cast<float>(texture.getPixelsHigh())};
}

// A convex polygon as a fan of triangles.
template <typename Vertex>
std::vector<TexturedVertex> fan(const Polygon& polygon, Vertex vertex) {
    std::vector<TexturedVertex> triangles;
    // Comparing i + 1 avoids unsigned wrap-around on an empty polygon; fewer than three corners
    // give no triangles.
    for (size_t i = 1; i + 1 < polygon.size(); ++i) {
        triangles.push_back(vertex(polygon[0]));
        triangles.push_back(vertex(polygon[i]));
        triangles.push_back(vertex(polygon[i + 1]));
    }
    return triangles;
}

}  // namespace

RefPtr<PeelSprite> PeelSprite::create(SpriteFrame* face, SpriteFrame* back) {
    // Drawing dereferences both textures for their pixel sizes, so frames without one are refused
    // here.
    if (!face || !back || !face->getTexture() || !back->getTexture()) return nullptr;
    return RefPtr<PeelSprite>(new PeelSprite(face, back));
}

PeelSprite::PeelSprite(SpriteFrame* face, SpriteFrame* back) : face(face), back(back) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(face->getOriginalSize());
}

void PeelSprite::setFold(Vec2 point, Vec2 towardsFace) {
    const float length = std::hypot(towardsFace.x, towardsFace.y);
    if (length <= 0) {
        clearFold();
        return;
    }
    folded = true;
    foldPoint = point;
    // Unit length makes the dot product in draw a distance in points, which the shadow and edge
    // widths rely on.
    foldNormal = towardsFace * (1 / length);
}

void PeelSprite::clearFold() {
    folded = false;
}

void PeelSprite::draw(Renderer& renderer, const AffineTransform& toPixels, DrawState state) {
    const Size size = getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    const Polygon whole = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    const Color4B tint{state.color.r, state.color.g, state.color.b, state.opacity};
    auto textured = [&](const SpriteFrame& frame) {
        // The address is captured by value because the parameter's scope has ended when the inner
        // function runs.
        return [&, frameRef = &frame](Vec2 p) {
            return TexturedVertex{toPixels.apply(p),
                                  texCoordOf(*frameRef, {p.x / size.width, p.y / size.height}),
                                  tint};
        };
    };
    if (!folded) {
        renderer.drawTriangles(back->getTexture(), fan(whole, textured(*back)));
        return;
    }
    auto towardsFace = [this](Vec2 p) { return dot(p - foldPoint, foldNormal); };
    auto towardsBack = [&](Vec2 p) { return -towardsFace(p); };
    // Points exactly on the fold belong to both halves, so the two polygons meet without a gap.
    const Polygon faceSide = keepBeyond(whole, towardsFace, 0);
    const Polygon backSide = keepBeyond(whole, towardsBack, 0);
    renderer.drawTriangles(face->getTexture(), fan(faceSide, textured(*face)));
    renderer.drawTriangles(back->getTexture(), fan(backSide, textured(*back)));

    // The shadow fades out over the face; the edge is a thin light strip on the back.
    const Polygon shadow = keepBeyond(faceSide, towardsBack, -shadowWidth);
    // Keeps the division below valid when the shadow width is zero or negative.
    const float width = shadowWidth > 0 ? shadowWidth : 1;
    renderer.drawTriangles(nullptr, fan(shadow, [&](Vec2 p) {
                               // Full at the fold and zero at the shadow's far side: with width 8,
                               // a corner 4 points away at full opacity gets alpha 75.
                               const float fade = 1 - std::fmin(towardsFace(p) / width, 1.0f);
                               const auto alpha = static_cast<std::uint8_t>(
                                   kShadowAlpha * fade * static_cast<float>(state.opacity) / 255);
                               return TexturedVertex{toPixels.apply(p), {}, {0, 0, 0, alpha}};
                           }));
    // Keeps the part of the back within kEdgePoints of the fold, where the distance towards the
    // face runs from -0.8 to 0.
    const Polygon edge = keepBeyond(backSide, towardsFace, -kEdgePoints);
    const auto edgeAlpha =
        static_cast<std::uint8_t>(kEdgeAlpha * static_cast<float>(state.opacity) / 255);
    renderer.drawTriangles(
        nullptr, fan(edge, [&](Vec2 p) {
            return TexturedVertex{toPixels.apply(p), {}, {255, 250, 235, edgeAlpha}};
        }));
}

}  // namespace stage
