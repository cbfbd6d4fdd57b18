/*
 * Draws a frame into a texture instead of the current target and later copies it back. take points
 * SDL at a new texture, runs a full beginFrame to endFrame around the caller's drawing, then
 * restores the earlier target; draw copies the texture while its renderer generation is still
 * current.
 */
#include "stage/internal/Snapshot.h"

#include <SDL.h>

#include "stage/base/Log.h"
#include "stage/drawing/RendererGeneration.h"
#include "stage/internal/Renderer.h"

namespace stage {

namespace {

SDL_Texture* targetLikeOutput(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE))
        return nullptr;
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, width, height);
    // Copied back as it stands: its pixels are the frame's, not a layer over it.
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    return texture;
}

}  // namespace

std::unique_ptr<Snapshot> Snapshot::take(Renderer& renderer, Color4B clearColor,
                                         const Rect& viewport,
                                         const std::function<void(Renderer&)>& draw) {
    SDL_Renderer* sdl = renderer.getSdlRenderer();
    SDL_Texture* texture = targetLikeOutput(sdl);
    SDL_Texture* output = SDL_GetRenderTarget(sdl);
    if (!texture || SDL_SetRenderTarget(sdl, texture) != 0) {
        log("stage: cannot keep a picture of the scene: %s", SDL_GetError());
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    // Drops anything gathered and replaces the clip stack, so take belongs outside a frame in
    // progress.
    renderer.beginFrame(clearColor, viewport);
    draw(renderer);
    // Gathered pictures must go out while the texture is still the target, or they would land on
    // the output.
    renderer.endFrame();
    SDL_SetRenderTarget(sdl, output);
    return std::unique_ptr<Snapshot>(new Snapshot(texture));
}

Snapshot::Snapshot(SDL_Texture* texture)
    : texture(texture), rendererGeneration(currentRendererGeneration()) {}

Snapshot::~Snapshot() {
    // A texture of a renderer that has gone was freed with it.
    if (rendererGeneration == currentRendererGeneration()) SDL_DestroyTexture(texture);
}

void Snapshot::draw(Renderer& renderer) const {
    if (rendererGeneration != currentRendererGeneration()) return;
    // Null rectangles stretch the whole texture over the whole target, should the output have
    // changed size since.
    SDL_RenderCopy(renderer.getSdlRenderer(), texture, nullptr, nullptr);
}

}  // namespace stage
