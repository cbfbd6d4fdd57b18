// The reference: N sprites of one sheet drawn with SDL_RenderCopy in a
// window, each with its colour and alpha modulation, as a program without
// the stage would.
//   bench_bare_window_sprites [SPRITES] [FRAMES]
#include "SpriteField.h"

// Draws the sprites straight through SDL: each frame empties the event queue, clears to opaque
// black, then places, tints, fades and copies one shared texture once per sprite before
// presenting. timeFrames calls the lambda for frames 0 to 29 untimed, so the timed ones carry on
// from f = 30 without a jump in the motion.
int main(int argc, char** argv) {
    using namespace spritefield;
    const Arguments args = readArguments(argc, argv, "bench_bare_window_sprites");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          kWidth, kHeight, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) return 1;
    SDL_Surface* sheet = makeSheet();
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, sheet);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const int result = timeFrames("bare", args, [&](int f) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < args.sprites; ++i) {
            SDL_FRect where{0, 0, kFrameSide, kFrameSide};
            place(i, f, where.x, where.y);
            const SDL_Rect from = frameOf(i);
            // Both modulations are state of the one texture, so they are set again before each
            // copy. Sprite 5 gets green 255 - 2 * 50 = 155 and alpha 255 - 1 * 40 = 215.
            SDL_SetTextureColorMod(texture, 255, tintOf(i), 255);
            SDL_SetTextureAlphaMod(texture, opacityOf(i));
            SDL_RenderCopyF(renderer, texture, &from, &where);
        }
        SDL_RenderPresent(renderer);
    });
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(sheet);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return result;
}
