/*
 * Keeps a picture as an RGBA surface in memory and makes the renderer's texture from it when first
 * asked. The surface stays for the object's whole life, so the texture can be made again after the
 * renderer has been replaced. Renderer::currentGeneration tells whether the stored texture still
 * belongs to the present renderer.
 */
#include "stage/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "stage/Renderer.h"
#include "stage/base/Log.h"

namespace stage {

RefPtr<Texture2D> Texture2D::createFromFile(const std::string& fullPath, float contentScale) {
    SDL_Surface* loaded = IMG_Load(fullPath.c_str());
    if (!loaded) {
        log("stage: cannot read picture %s: %s", fullPath.c_str(), IMG_GetError());
        return nullptr;
    }
    return createFromSurface(loaded, contentScale);
}

// Takes over the surface on every path: it is kept, or freed once converted, even when the
// conversion fails. The caller must not free or use it afterwards.
RefPtr<Texture2D> Texture2D::createFromSurface(SDL_Surface* surface, float contentScale) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!rgba) {
            log("stage: cannot convert a picture: %s", SDL_GetError());
            return nullptr;
        }
    }
    // A scale of zero or less is replaced by 1.
    return RefPtr<Texture2D>(new Texture2D(rgba, contentScale > 0 ? contentScale : 1));
}

Texture2D::Texture2D(SDL_Surface* surface, float contentScale)
    : surface(surface),
      pixelsWide(surface->w),
      pixelsHigh(surface->h),
      contentScale(contentScale) {}

Texture2D::~Texture2D() {
    // A copy made by a renderer that has gone was freed with it.
    if (sdlTexture && rendererGeneration == Renderer::currentGeneration())
        SDL_DestroyTexture(sdlTexture);
    // Freed whatever became of the texture, since the surface belongs to this object and not to a
    // renderer.
    SDL_FreeSurface(surface);
}

SDL_Texture* Texture2D::getSdlTexture(SDL_Renderer* renderer) {
    if (sdlTexture && rendererGeneration == Renderer::currentGeneration()) return sdlTexture;
    // A texture of an earlier generation is overwritten without being destroyed, because it went
    // with its renderer. If creation fails the pointer is null, so the next call tries again.
    sdlTexture = SDL_CreateTextureFromSurface(renderer, surface);
    rendererGeneration = Renderer::currentGeneration();
    if (!sdlTexture) {
        log("stage: cannot make a texture: %s", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    return sdlTexture;
}

}  // namespace stage
