// A picture drawn through SDL's renderer. The renderer's copy is made on the
// first draw and again after the renderer has been replaced (a new window or
// picture). A picture read from a file, or painted by a function that can
// paint it again, keeps no pixels of its own once the copy exists (a new
// renderer has them made again); one made from pixels in memory keeps them, as
// they cannot be made again.
#pragma once

#include <functional>
#include <string>

#include "stage/base/Ref.h"
#include "stage/drawing/Geometry.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace stage {

class Texture2D : public Ref {
public:
    // Reads a picture file (PNG, JPEG, ... through SDL_image) at a full path.
    // `contentScale` is the number of pixels per point (2 for HD pictures).
    // Returns null and logs the path and SDL's reason when it cannot be read.
    // `decoded`, when given, is that file's pixels decoded already (taken over).
    static RefPtr<Texture2D> createFromFile(const std::string& fullPath, float contentScale,
                                            SDL_Surface* decoded = nullptr);

    // The picture file decoded to RGBA32, owned by the caller; null when it
    // cannot be read. Logs nothing, so it may run on a worker thread.
    static SDL_Surface* decodeQuietly(const std::string& fullPath);

    // Takes ownership of `surface` (converted to 32-bit RGBA). Null surface: null.
    static RefPtr<Texture2D> createFromSurface(SDL_Surface* surface, float contentScale);
    // The pixels `paint` makes (taken over, converted to 32-bit RGBA), made
    // again by it whenever they are needed; it must make the same picture each
    // time. Null when it makes none.
    static RefPtr<Texture2D> createFromPainter(std::function<SDL_Surface*()> paint,
                                               float contentScale);

    ~Texture2D() override;

    int getPixelsWide() const { return pixelsWide; }
    int getPixelsHigh() const { return pixelsHigh; }
    float getContentScale() const { return contentScale; }

    // Size in points.
    Size getContentSize() const { return {pixelsWide / contentScale, pixelsHigh / contentScale}; }

    // Whether the decoded pixels are still held (until the renderer's copy of a
    // picture that can be made again exists).
    bool holdsPixels() const { return surface != nullptr; }
    // Those pixels (RGBA32), to read; null when not held.
    const SDL_Surface* getSurface() const { return surface; }
    // The same, made again when not held (kept until the next draw); null when they cannot be.
    const SDL_Surface* readPixels();

    // Whether the pixels are in memory, decoded or as the living renderer's copy.
    bool isLoaded() const;
    // A picture that can be made again lets go of its pixels, the renderer's
    // copy too, and is made again when next drawn; one made in memory keeps them.
    void releasePixels();

    // The renderer's copy for `renderer` (made when missing); null when SDL refuses.
    SDL_Texture* getSdlTexture(SDL_Renderer* renderer);
    // Whether every pixel is fully opaque (known once the renderer's copy is
    // made): such a picture, drawn unfaded, covers what is under it and needs
    // no blending.
    bool isOpaque() const { return opaque; }

private:
    Texture2D(SDL_Surface* surface, float contentScale);
    // The file decoded to RGBA32; null, logged, when it cannot be read.
    static SDL_Surface* decode(const std::string& fullPath);
    bool hasRendererCopy() const;
    void dropPixelsThatCanBeMadeAgain();

    SDL_Surface* surface;  // the pixels, or null once the copy of a picture made again is made
    std::function<SDL_Surface*()> remake;  // makes them again; empty when made in memory
    int pixelsWide;
    int pixelsHigh;
    float contentScale;
    SDL_Texture* sdlTexture = nullptr;
    bool opaque = false;
    unsigned rendererGeneration = 0;  // the renderer the copy belongs to (RendererGeneration.h)
};

}  // namespace stage
