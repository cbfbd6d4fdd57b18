// The stage's drawing surface: a thin layer over an SDL renderer that draws
// texture rectangles (also rotated sheet frames) through any affine transform,
// filled rectangles, triangle lists (progress quads, particles) and keeps a
// stack of clipping rectangles. Coordinates handed in are window pixels with
// y down, reached through the transforms the nodes compute.
//
// On a GPU renderer the upright pictures drawn one after another from the
// same texture are gathered into one geometry call (their tint and fade ride
// on the vertices), so a sheet's sprites cost one call however many there
// are; anything else drawn, a clip, another texture or the frame's end sends
// the gathered ones first, so the order of drawing is kept. SDL's software
// renderer (headless runs) draws each picture as a copy, as it maps
// geometry's texels only roughly.
//
// A picture drawn at its own size (one texel a pixel) is sampled nearest,
// which is the same picture as smooth sampling there and far cheaper where
// the GPU is a CPU; scaled pictures keep the smooth sampling the window asks
// for.
#pragma once

#include <SDL_render.h>

#include <array>
#include <cstdint>
#include <vector>

#include "stage/drawing/Color.h"
#include "stage/drawing/Geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace stage {

class Texture2D;

// One vertex of a triangle list: window pixels, texture coordinates (0 to 1)
// and a colour that modulates the texture.
struct TexturedVertex {
    Vec2 position;
    Vec2 texCoord;
    Color4B color;
};

class Renderer {
public:
    // Draws with `renderer` (not owned). Every Renderer starts a new
    // generation (RendererGeneration.h), so textures know when their renderer
    // copy has gone.
    explicit Renderer(SDL_Renderer* renderer);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    SDL_Renderer* getSdlRenderer() const { return renderer; }

    // Starts a frame: clears everything to `color`, clipping to `viewport`
    // (window pixels, y down) until the frame ends.
    void beginFrame(Color4B color, const Rect& viewport);
    // Sends what is gathered; the frame's drawing is then all in SDL's hands.
    void endFrame();

    // Whether upright pictures are gathered (see above); tests and benchmarks
    // set it to compare both ways on one renderer.
    bool isBatching() const { return batching; }
    void setBatching(bool on);

    // Draws the texture region `source` (texture pixels, origin top left; for a
    // rotated frame the region is stored turned a quarter clockwise and `source`
    // has the unrotated width and height) over `local` (points in the node),
    // mapped to window pixels by `toPixels`, tinted and faded.
    void drawTexture(Texture2D& texture, const Rect& source, bool rotated,
                     const AffineTransform& toPixels, const Rect& local, Color3B color,
                     std::uint8_t opacity);

    // Fills `local` mapped by `toPixels` with `color` (alpha blended).
    void fillRect(const AffineTransform& toPixels, const Rect& local, Color4B color);

    // Draws triangles (three vertices each, positions already in pixels), textured when `texture`
    // is set.
    void drawTriangles(Texture2D* texture, const std::vector<TexturedVertex>& vertices);

    // Draws one quad (corners lower left, lower right, upper left, upper right,
    // in pixels) of any shape, textured when `texture` is set; one colour. On
    // SDL's software renderer the texels of a slanted textured quad land only
    // roughly where they belong.
    void drawQuad(Texture2D* texture, const std::array<TexturedVertex, 4>& corners);

    // Restricts drawing to `pixels` intersected with the current clip, until popClip.
    void pushClip(const Rect& pixels);
    void popClip();

    // SDL draw calls issued since the frame began.
    int getDrawCalls() const { return drawCalls; }

private:
    // Gathers an upright picture; false when it is to be drawn as a copy.
    bool gatherUpright(SDL_Texture* texture, const Rect& source, const AffineTransform& t,
                       const Rect& local, Color4B color, SDL_BlendMode blend);
    // Samples `texture` nearest when it is drawn one texel a pixel, else as the window asks.
    void sampleFor(SDL_Texture* texture, bool texelPerPixel);
    void flush();
    void applyClip();
    void copyUpright(SDL_Texture* texture, const Rect& source, const AffineTransform& t,
                     const Rect& local);
    void copyTurned(SDL_Texture* texture, const Rect& source, bool rotated,
                    const AffineTransform& t, const Rect& local);
    void drawSkewedTexture(Texture2D& texture, const Rect& source, bool rotated,
                           const AffineTransform& t, const Rect& local, Color4B color);

    SDL_Renderer* renderer;
    std::vector<Rect> clips;
    bool clippedAway = false;  // the current clip is empty
    int drawCalls = 0;
    bool batching = false;
    bool smoothScaling = false;           // the window asks for smooth sampling
    SDL_Texture* batchTexture = nullptr;  // the texture of the pictures gathered
    bool batchTexelPerPixel = false;      // and whether they are drawn at their own size
    SDL_BlendMode batchBlend{};           // and how they cover what is under them
    std::vector<SDL_Vertex> batchVertices;
    std::vector<int> batchIndices;
};

}  // namespace stage
