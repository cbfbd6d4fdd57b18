// A picture in memory, drawn through SDL's renderer. The pixels stay with the
// texture as an SDL surface; the renderer's copy is made on the first draw and
// again after the renderer has been replaced (a new window or picture).
#pragma once

#include <string>

#include "stage/Geometry.h"
#include "stage/base/Ref.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace stage {

class Texture2D : public Ref {
public:
    // Reads a picture file (PNG, JPEG, ... through SDL_image) at a full path.
    // `contentScale` is the number of pixels per point (2 for HD pictures).
    // Returns null and logs the path and SDL's reason when it cannot be read.
    static RefPtr<Texture2D> createFromFile(const std::string& fullPath, float contentScale);

    // Takes ownership of `surface` (converted to 32-bit RGBA). Null surface: null.
    static RefPtr<Texture2D> createFromSurface(SDL_Surface* surface, float contentScale);

    ~Texture2D() override;

    int getPixelsWide() const { return pixelsWide; }
    int getPixelsHigh() const { return pixelsHigh; }
    float getContentScale() const { return contentScale; }

    // Size in points.
    Size getContentSize() const { return {pixelsWide / contentScale, pixelsHigh / contentScale}; }

    // The pixels (RGBA32), owned by the texture.
    SDL_Surface* getSurface() const { return surface; }

    // The renderer's copy for `renderer` (made when missing); null when SDL refuses.
    SDL_Texture* getSdlTexture(SDL_Renderer* renderer);

private:
    Texture2D(SDL_Surface* surface, float contentScale);

    SDL_Surface* surface;
    int pixelsWide;
    int pixelsHigh;
    float contentScale;
    SDL_Texture* sdlTexture = nullptr;
    unsigned rendererGeneration = 0;  // the Renderer the copy belongs to
};

}  // namespace stage
