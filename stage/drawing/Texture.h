// A picture drawn through SDL's renderer. The renderer's copy is made on the
// first draw and again after the renderer has been replaced (a new window or
// picture). A picture read from a file keeps no decoded pixels once the copy
// exists (a new renderer reads the file again); one made from pixels in memory
// keeps them, as they cannot be read again.
#pragma once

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

    ~Texture2D() override;

    int getPixelsWide() const { return pixelsWide; }
    int getPixelsHigh() const { return pixelsHigh; }
    float getContentScale() const { return contentScale; }

    // Size in points.
    Size getContentSize() const { return {pixelsWide / contentScale, pixelsHigh / contentScale}; }

    // Whether the decoded pixels are still held (until the renderer's copy of a
    // picture read from a file exists).
    bool holdsPixels() const { return surface != nullptr; }
    // Those pixels (RGBA32), to read; null when not held.
    const SDL_Surface* getSurface() const { return surface; }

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

    SDL_Surface* surface;    // decoded pixels, or null once a file's copy is made
    std::string sourcePath;  // the file the pixels came from; empty when made in memory
    int pixelsWide;
    int pixelsHigh;
    float contentScale;
    SDL_Texture* sdlTexture = nullptr;
    bool opaque = false;
    unsigned rendererGeneration = 0;  // the renderer the copy belongs to (RendererGeneration.h)
};

}  // namespace stage
