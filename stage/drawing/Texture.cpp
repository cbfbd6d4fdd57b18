/*
 * Keeps a picture as a decoded surface, as the renderer's copy, or both. getSdlTexture makes the
 * copy from the surface, then frees the surface if `remake` can produce it again; readPixels
 * brings it back. A stored generation number tells whether the copy belongs to the living
 * renderer, since the copy of a gone one must be neither used nor destroyed. Without `remake` the
 * surface is the sole source and stays until the destructor.
 */
#include "stage/drawing/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "stage/base/Log.h"
#include "stage/drawing/RendererGeneration.h"

namespace stage {

namespace {

// `surface` in RGBA32 (taken over: freed when converted); null, logged, when
// it cannot be converted.
SDL_Surface* asRgba(SDL_Surface* surface, const std::string& what) {
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the result is checked, so the caller has given up its surface even when null
    // comes back.
    SDL_FreeSurface(surface);
    if (!rgba) log("stage: cannot convert %s: %s", what.c_str(), SDL_GetError());
    return rgba;
}

// RGBA32 pixels: the alpha is each pixel's fourth byte.
bool everyPixelOpaque(const SDL_Surface* surface) {
    const auto* row = static_cast<const Uint8*>(surface->pixels);
    // Rows are `pitch` bytes apart, which may be more than w * 4. For x = 2 the alpha is byte 11
    // of the row.
    for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
        for (int x = 0; x < surface->w; ++x) {
            if (row[x * 4 + 3] != 255) return false;
        }
    }
    return true;
}

}  // namespace

SDL_Surface* Texture2D::decodeQuietly(const std::string& fullPath) {
    SDL_Surface* loaded = IMG_Load(fullPath.c_str());
    if (!loaded || loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

SDL_Surface* Texture2D::decode(const std::string& fullPath) {
    SDL_Surface* pixels = decodeQuietly(fullPath);
    if (!pixels) log("stage: cannot read picture %s: %s", fullPath.c_str(), IMG_GetError());
    return pixels;
}

RefPtr<Texture2D> Texture2D::createFromFile(const std::string& fullPath, float contentScale,
                                            SDL_Surface* decoded) {
    SDL_Surface* pixels = decoded ? decoded : decode(fullPath);
    if (!pixels) return nullptr;
    // A scale of 0 or less becomes 1, as getContentSize divides by it.
    RefPtr<Texture2D> texture(new Texture2D(pixels, contentScale > 0 ? contentScale : 1));
    // `decoded` serves only the first time; making the pixels again reads the file anew.
    texture->remake = [fullPath] { return decode(fullPath); };
    return texture;
}

RefPtr<Texture2D> Texture2D::createFromSurface(SDL_Surface* surface, float contentScale) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = asRgba(surface, "a picture");
    if (!rgba) return nullptr;
    return RefPtr<Texture2D>(new Texture2D(rgba, contentScale > 0 ? contentScale : 1));
}

RefPtr<Texture2D> Texture2D::createFromPainter(std::function<SDL_Surface*()> paint,
                                               float contentScale) {
    RefPtr<Texture2D> texture = createFromSurface(paint(), contentScale);
    if (texture) {
        texture->remake = [paint = std::move(paint)]() -> SDL_Surface* {
            SDL_Surface* painted = paint();
            return painted ? asRgba(painted, "a painted picture") : nullptr;
        };
    }
    return texture;
}

// The size is noted here, as it must still be known once the surface has been freed.
Texture2D::Texture2D(SDL_Surface* surface, float contentScale)
    : surface(surface),
      pixelsWide(surface->w),
      pixelsHigh(surface->h),
      contentScale(contentScale) {}

Texture2D::~Texture2D() {
    // A copy made by a renderer that has gone was freed with it.
    if (hasRendererCopy()) SDL_DestroyTexture(sdlTexture);
    SDL_FreeSurface(surface);
}

// With no renderer living the current generation is 0, so a copy made under generation 1 no longer
// counts.
bool Texture2D::hasRendererCopy() const {
    return sdlTexture && rendererGeneration == currentRendererGeneration();
}

bool Texture2D::isLoaded() const {
    return surface || hasRendererCopy();
}

const SDL_Surface* Texture2D::readPixels() {
    if (!surface && remake) surface = remake();
    return surface;
}

void Texture2D::releasePixels() {
    if (!remake) return;
    if (hasRendererCopy()) SDL_DestroyTexture(sdlTexture);
    sdlTexture = nullptr;
    SDL_FreeSurface(surface);
    surface = nullptr;
}

SDL_Texture* Texture2D::getSdlTexture(SDL_Renderer* renderer) {
    if (hasRendererCopy()) {
        dropPixelsThatCanBeMadeAgain();  // read since the copy was made
        return sdlTexture;
    }
    // A pointer left here belongs to a renderer that has gone, so it is forgotten, not destroyed.
    sdlTexture = nullptr;
    if (!surface && remake) surface = remake();
    if (!surface) return nullptr;
    sdlTexture = SDL_CreateTextureFromSurface(renderer, surface);
    rendererGeneration = currentRendererGeneration();
    // The surface is still held on this path, so the next draw can try again without decoding.
    if (!sdlTexture) {
        log("stage: cannot make a texture: %s", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    // Must come before the surface is dropped: the alpha is read from it.
    opaque = everyPixelOpaque(surface);
    // The renderer holds the picture now.
    dropPixelsThatCanBeMadeAgain();
    return sdlTexture;
}

void Texture2D::dropPixelsThatCanBeMadeAgain() {
    if (!remake || !surface) return;
    SDL_FreeSurface(surface);
    surface = nullptr;
}

}  // namespace stage
