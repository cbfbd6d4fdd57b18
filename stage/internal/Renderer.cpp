/*
 * Turns pictures, fills and triangles into SDL draws. By the shape of the transform, drawTexture
 * gathers an upright picture (or copies it when gathering is off), copies one turned when its axes
 * are at right angles, and falls back to a fan of triangles for a skewed one. Gathered vertices
 * wait in the batch fields until flush, which runs before other draws here, clip changes and any
 * change of texture, sampling or blend. beginFrame comes first, as it resets batch and clips;
 * endFrame sends the remainder.
 */
#include "stage/internal/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>

#include "stage/drawing/RendererGeneration.h"
#include "stage/drawing/Texture.h"

namespace stage {

namespace {

SDL_Vertex toSdl(const TexturedVertex& v) {
    return {{v.position.x, v.position.y},
            {v.color.r, v.color.g, v.color.b, v.color.a},
            {v.texCoord.x, v.texCoord.y}};
}

// A rectangle between two pairs of edges, snapped to whole pixels so that
// neighbours meet without gaps (SDL would cut the fractions off).
SDL_FRect snapped(float x0, float y0, float x1, float y1) {
    // Edges are rounded, not sizes: 0 to 10.4 and 10.4 to 20.8 become 0 to 10 and 10 to 21, still
    // touching though 10 and 11 wide. A sliver from 10.1 to 10.4 ends up with no width.
    const float left = std::round(std::min(x0, x1)), right = std::round(std::max(x0, x1));
    const float top = std::round(std::min(y0, y1)), bottom = std::round(std::max(y0, y1));
    return {left, top, right - left, bottom - top};
}

SDL_Rect wholePixels(Vec2 origin, Size size) {
    return {static_cast<int>(std::lround(origin.x)), static_cast<int>(std::lround(origin.y)),
            static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height))};
}

// Where an upright picture lands: whole window pixels, the texels it takes,
// and whether it is mirrored across or upside down.
struct UprightPlace {
    SDL_FRect dst;
    SDL_Rect src;
    bool mirroredX;
    bool mirroredY;
    bool texelPerPixel() const {
        return dst.w == static_cast<float>(src.w) && dst.h == static_cast<float>(src.h);
    }
};

UprightPlace placeUpright(const Rect& source, const AffineTransform& t, const Rect& local) {
    const float x0 = t.a * local.getMinX() + t.tx;
    const float x1 = t.a * local.getMaxX() + t.tx;
    // The picture's top row belongs at the largest local y, which normally maps to the smaller
    // pixel y. With t.d = -2, t.ty = 100 and local y from 0 to 10, yTop is 80 and yBottom 100: not
    // mirrored, 20 pixels high.
    const float yTop = t.d * local.getMaxY() + t.ty;
    const float yBottom = t.d * local.getMinY() + t.ty;
    return {snapped(x0, yTop, x1, yBottom), wholePixels(source.origin, source.size),
            x1<x0, yTop> yBottom};
}

Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX());
    const float y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX());
    const float y1 = std::min(a.getMaxY(), b.getMaxY());
    // Rectangles that do not meet give size zero, never a negative one: 0 to 10 with 20 to 30
    // starts at 20 with width 0. Intersecting such a result again keeps it empty.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer(renderer) {
    beginRendererGeneration();
    SDL_RendererInfo info;
    batching = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
               (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    // The hint may be unset (null) and is read once, here. Any value but these four leaves
    // smoothScaling false, and sampleFor then never touches a texture's mode.
    const char* quality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    smoothScaling =
        quality && (std::string_view(quality) == "linear" || std::string_view(quality) == "best" ||
                    std::string_view(quality) == "1" || std::string_view(quality) == "2");
}

void Renderer::sampleFor(SDL_Texture* texture, bool texelPerPixel) {
    if (!smoothScaling) return;
    const SDL_ScaleMode wanted = texelPerPixel ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode current = SDL_ScaleModeLinear;
    if (SDL_GetTextureScaleMode(texture, &current) != 0 || current == wanted) return;
    // Draws SDL still holds must keep the sampling they were made with.
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(texture, wanted);
}

void Renderer::setBatching(bool on) {
    flush();
    batching = on;
}

Renderer::~Renderer() {
    // Textures made by this renderer die with the SDL renderer that follows.
    endRendererGeneration();
}

void Renderer::beginFrame(Color4B color, const Rect& viewport) {
    // Pictures gathered since the last flush are dropped here, not drawn, so a frame has to close
    // with endFrame.
    batchTexture = nullptr;
    batchVertices.clear();
    batchIndices.clear();
    drawCalls = 0;
    clips.clear();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer);
    // The viewport becomes the bottom of the clip stack, so later clips can only narrow it. It
    // comes after the clear, which covers the area outside it too.
    pushClip(viewport);
}

void Renderer::drawTexture(Texture2D& texture, const Rect& source, bool rotated,
                           const AffineTransform& toPixels, const Rect& local, Color3B color,
                           std::uint8_t opacity) {
    SDL_Texture* sdlTexture = texture.getSdlTexture(renderer);
    if (!sdlTexture || opacity == 0 || clippedAway) return;
    const AffineTransform& t = toPixels;
    const bool upright = !rotated && t.b == 0 && t.c == 0;
    // Axes at right angles (any turn, scale or mirror, no skew): a copy will do.
    const bool square =
        std::fabs(t.a * t.c + t.b * t.d) <=
        1e-4f * (std::fabs(t.a) + std::fabs(t.b)) * (std::fabs(t.c) + std::fabs(t.d));
    // The dot product of the mapped axes is weighed against their rough lengths. A turn with a =
    // 0.6, b = 0.8, c = 0.8, d = -0.6 gives 0 and passes; a = 1, b = 0, c = 0.5, d = -1 gives 0.5
    // against a limit of 0.00015 and counts as skewed.
    if (!upright && !square) {
        drawSkewedTexture(texture, source, rotated, t, local, {color.r, color.g, color.b, opacity});
        return;
    }
    // Opaque pixels replace what is under them: blending them would only cost.
    const SDL_BlendMode blend =
        texture.isOpaque() && opacity == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (upright &&
        gatherUpright(sdlTexture, source, t, local, {color.r, color.g, color.b, opacity}, blend))
        return;
    // Has to come before the three settings below: flush resets blend, colour and alpha on the
    // batch's texture, which may be this very one.
    flush();
    SDL_SetTextureBlendMode(sdlTexture, blend);
    SDL_SetTextureColorMod(sdlTexture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(sdlTexture, opacity);
    if (upright) {
        copyUpright(sdlTexture, source, t, local);
    } else {
        copyTurned(sdlTexture, source, rotated, t, local);
    }
    ++drawCalls;
}

bool Renderer::gatherUpright(SDL_Texture* texture, const Rect& source, const AffineTransform& t,
                             const Rect& local, Color4B color, SDL_BlendMode blend) {
    if (!batching) return false;
    int textureWidth = 0;
    int textureHeight = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight) != 0)
        return false;
    const UprightPlace place = placeUpright(source, t, local);
    const SDL_FRect& dst = place.dst;
    const SDL_Rect& src = place.src;
    const bool texelPerPixel = place.texelPerPixel();
    // One geometry call has one texture, sampling mode and blend mode, so a change in any ends the
    // batch. An opaque texture fading from 255 to 254, for instance, moves from replacing to
    // blending.
    if (texture != batchTexture || texelPerPixel != batchTexelPerPixel || blend != batchBlend)
        flush();
    batchTexture = texture;
    batchTexelPerPixel = texelPerPixel;
    batchBlend = blend;
    float u0 = static_cast<float>(src.x) / static_cast<float>(textureWidth);
    float u1 = static_cast<float>(src.x + src.w) / static_cast<float>(textureWidth);
    float v0 = static_cast<float>(src.y) / static_cast<float>(textureHeight);
    float v1 = static_cast<float>(src.y + src.h) / static_cast<float>(textureHeight);
    if (place.mirroredX) std::swap(u0, u1);  // as a flipped copy
    if (place.mirroredY) std::swap(v0, v1);
    const SDL_Color tint{color.r, color.g, color.b, color.a};
    // Corners go upper left, upper right, lower left, lower right. The third picture starts at
    // vertex 8 and adds indices 8, 9, 10 and 10, 9, 11, two triangles sharing a diagonal.
    const int first = static_cast<int>(batchVertices.size());
    batchVertices.push_back({{dst.x, dst.y}, tint, {u0, v0}});
    batchVertices.push_back({{dst.x + dst.w, dst.y}, tint, {u1, v0}});
    batchVertices.push_back({{dst.x, dst.y + dst.h}, tint, {u0, v1}});
    batchVertices.push_back({{dst.x + dst.w, dst.y + dst.h}, tint, {u1, v1}});
    for (int corner : {0, 1, 2, 2, 1, 3}) batchIndices.push_back(first + corner);
    return true;
}

void Renderer::flush() {
    // An empty batch costs no draw call, and batchTexture may then be null or stale. While
    // pictures wait, the texture has to stay alive, since only its pointer is kept.
    if (batchVertices.empty()) return;
    sampleFor(batchTexture, batchTexelPerPixel);
    SDL_SetTextureBlendMode(batchTexture, batchBlend);
    // The vertices already carry tint and fade; a colour left on the texture by an earlier copy
    // would multiply them again.
    SDL_SetTextureColorMod(batchTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(batchTexture, 255);
    SDL_RenderGeometry(renderer, batchTexture, batchVertices.data(),
                       static_cast<int>(batchVertices.size()), batchIndices.data(),
                       static_cast<int>(batchIndices.size()));
    ++drawCalls;
    batchVertices.clear();
    batchIndices.clear();
}

void Renderer::endFrame() {
    flush();
}

// The common case, with no trigonometry: a plain (possibly mirrored) copy.
void Renderer::copyUpright(SDL_Texture* texture, const Rect& source, const AffineTransform& t,
                           const Rect& local) {
    const UprightPlace place = placeUpright(source, t, local);
    const SDL_FRect& dst = place.dst;
    const SDL_Rect& src = place.src;
    sampleFor(texture, place.texelPerPixel());
    const int flip =
        (place.mirroredX ? SDL_FLIP_HORIZONTAL : 0) | (place.mirroredY ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0) {
        SDL_RenderCopyF(renderer, texture, &src, &dst);
    } else {
        SDL_RenderCopyExF(renderer, texture, &src, &dst, 0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

// A copy turned about its centre. SDL's triangles lose turned texture
// coordinates on the software renderer, so turns (and the quarter turn of a
// rotated sheet frame) go through SDL's own rotated copy.
void Renderer::copyTurned(SDL_Texture* texture, const Rect& source, bool rotated,
                          const AffineTransform& t, const Rect& local) {
    const float scaleX = std::hypot(t.a, t.b);
    const float scaleY = std::hypot(t.c, t.d);
    // Local +y normally points up the window (negative pixels); the other way is a mirror.
    const bool mirrored = t.a * t.d - t.b * t.c > 0;
    // SDL turns clockwise in degrees, and so does this angle because pixel y runs down: a = 0, b =
    // 1 gives 90, with the picture's right side facing down.
    double angle = std::atan2(t.b, t.a) * 180 / std::numbers::pi;
    const Vec2 centre = t.apply({local.getMidX(), local.getMidY()});
    float width = scaleX * local.size.width;
    float height = scaleY * local.size.height;
    SDL_Rect src = wholePixels(source.origin, source.size);
    int flip = mirrored ? SDL_FLIP_VERTICAL : 0;
    if (rotated) {
        // The region is stored a quarter turn clockwise; a mirror after that turn is the other one
        // before it.
        std::swap(width, height);
        // source has the unrotated size, so a 30 by 50 frame is read as 50 by 30 texels. At scale
        // 1 the dst is 50 by 30 too and, turned back by 90 degrees about its centre, covers 30 by
        // 50 pixels.
        src = wholePixels(source.origin, {source.size.height, source.size.width});
        angle -= 90;
        flip = mirrored ? SDL_FLIP_HORIZONTAL : 0;
    }
    const SDL_FRect dst = snapped(centre.x - width / 2, centre.y - height / 2, centre.x + width / 2,
                                  centre.y + height / 2);
    sampleFor(texture, false);
    SDL_RenderCopyExF(renderer, texture, &src, &dst, angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void Renderer::drawSkewedTexture(Texture2D& texture, const Rect& source, bool rotated,
                                 const AffineTransform& t, const Rect& local, Color4B color) {
    const float w = static_cast<float>(texture.getPixelsWide());
    const float h = static_cast<float>(texture.getPixelsHigh());
    // A rotated frame is stored a quarter turn clockwise: its region is source.height wide.
    const float left = source.origin.x / w;
    const float right = (source.origin.x + (rotated ? source.size.height : source.size.width)) / w;
    const float top = source.origin.y / h;
    const float bottom = (source.origin.y + (rotated ? source.size.width : source.size.height)) / h;
    // Storing a frame clockwise carries its upper left corner to the region's upper right, and the
    // others follow. A 30 by 50 frame at texel 100, 40 fills 100 to 150 across and 40 to 70 down,
    // so its lower left corner is read at 100, 40.
    const Vec2 bl = rotated ? Vec2{left, top} : Vec2{left, bottom};
    const Vec2 br = rotated ? Vec2{left, bottom} : Vec2{right, bottom};
    const Vec2 tl = rotated ? Vec2{right, top} : Vec2{left, top};
    const Vec2 tr = rotated ? Vec2{right, bottom} : Vec2{right, top};
    drawQuad(&texture, {TexturedVertex{t.apply(local.origin), bl, color},
                        TexturedVertex{t.apply({local.getMaxX(), local.getMinY()}), br, color},
                        TexturedVertex{t.apply({local.getMinX(), local.getMaxY()}), tl, color},
                        TexturedVertex{t.apply({local.getMaxX(), local.getMaxY()}), tr, color}});
}

// Four triangles around the centre. SDL's software renderer takes a pair of
// triangles that form an upright rectangle for a plain copy (losing turned
// texture coordinates), and maps texels of slanted triangles only roughly;
// the fan avoids the first and halves the error of the second. Upright and
// turned pictures never come here (see drawTexture).
void Renderer::drawQuad(Texture2D* texture, const std::array<TexturedVertex, 4>& q) {
    auto mid = [](Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
        return Vec2((a.x + b.x + c.x + d.x) / 4, (a.y + b.y + c.y + d.y) / 4);
    };
    const TexturedVertex centre{mid(q[0].position, q[1].position, q[2].position, q[3].position),
                                mid(q[0].texCoord, q[1].texCoord, q[2].texCoord, q[3].texCoord),
                                q[0].color};
    // Corners arrive row by row, so walking the outline takes them as 0, 1, 3, 2.
    drawTriangles(texture,
                  {q[0], q[1], centre, q[1], q[3], centre, q[3], q[2], centre, q[2], q[0], centre});
}

void Renderer::fillRect(const AffineTransform& t, const Rect& local, Color4B color) {
    if (color.a == 0 || clippedAway) return;
    flush();
    if (t.b == 0 && t.c == 0) {
        const float x0 = t.a * local.getMinX() + t.tx, x1 = t.a * local.getMaxX() + t.tx;
        const float y0 = t.d * local.getMinY() + t.ty, y1 = t.d * local.getMaxY() + t.ty;
        const SDL_FRect rect = snapped(x0, y0, x1, y1);
        SDL_SetRenderDrawBlendMode(renderer,
                                   color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer, &rect);
        ++drawCalls;
        return;
    }
    const TexturedVertex corners[4] = {{t.apply(local.origin), {}, color},
                                       {t.apply({local.getMaxX(), local.getMinY()}), {}, color},
                                       {t.apply({local.getMinX(), local.getMaxY()}), {}, color},
                                       {t.apply({local.getMaxX(), local.getMaxY()}), {}, color}};
    drawTriangles(nullptr,
                  {corners[0], corners[1], corners[2], corners[2], corners[1], corners[3]});
}

void Renderer::drawTriangles(Texture2D* texture, const std::vector<TexturedVertex>& vertices) {
    if (vertices.empty() || clippedAway) return;
    flush();
    SDL_Texture* sdlTexture = texture ? texture->getSdlTexture(renderer) : nullptr;
    // A texture without an SDL copy draws nothing; going on with null would paint plain coloured
    // triangles.
    if (texture && !sdlTexture) return;
    if (sdlTexture) {
        sampleFor(sdlTexture, false);
        SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
        SDL_SetTextureAlphaMod(sdlTexture, 255);
    }
    std::vector<SDL_Vertex> sdlVertices;
    sdlVertices.reserve(vertices.size());
    for (const auto& v : vertices) sdlVertices.push_back(toSdl(v));
    // Without a texture SDL blends by the renderer's draw mode, which beginFrame and opaque fills
    // leave at none.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // With no indices SDL takes the vertices in threes, and a count that three does not divide
    // makes it refuse the whole list.
    SDL_RenderGeometry(renderer, sdlTexture, sdlVertices.data(),
                       static_cast<int>(sdlVertices.size()), nullptr, 0);
    ++drawCalls;
}

void Renderer::pushClip(const Rect& pixels) {
    // Each entry is already cut by those below it, so the top one alone is the clip in force and
    // popping brings back the outer one.
    clips.push_back(clips.empty() ? pixels : intersection(clips.back(), pixels));
    applyClip();
}

void Renderer::popClip() {
    if (!clips.empty()) clips.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    // Pictures gathered so far belong under the old clip, so they go out before SDL's clip
    // changes.
    flush();
    clippedAway = false;
    if (clips.empty()) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const Rect& r = clips.back();
    // Edges are rounded, halves upward: 10.5 to 20.4 becomes 11 to 20, and -0.5 becomes 0, where
    // std::round would give -1.
    const int x0 = static_cast<int>(std::floor(r.getMinX() + 0.5f)),
              y0 = static_cast<int>(std::floor(r.getMinY() + 0.5f));
    const int x1 = static_cast<int>(std::floor(r.getMaxX() + 0.5f)),
              y1 = static_cast<int>(std::floor(r.getMaxY() + 0.5f));
    // SDL takes an empty rectangle as no clipping at all; we draw nothing instead.
    clippedAway = x1 <= x0 || y1 <= y0;
    // At least one pixel each way keeps SDL clipping even for an empty clip; the draw methods test
    // clippedAway and return early.
    const SDL_Rect rect{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    SDL_RenderSetClipRect(renderer, &rect);
}

}  // namespace stage
