// The reference of the start-up benchmark: a bare SDL program that opens a
// renderer as the stage does (software into a picture headless, a window
// with an accelerated renderer otherwise), loads one PNG, draws it, shows the
// frame and quits.
//   bench_bare_sdl PICTURE [--window] [--size WxH]
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

#include "StartClock.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_bare_sdl PICTURE [--window] [--size WxH]\n");
        return 2;
    }
    bool window = false;
    int width = 1136;
    int height = 640;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--window") == 0) window = true;
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &width, &height);
    }
    if (SDL_Init(window ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : 0) != 0) return 1;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SDL_Window* shown = nullptr;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (window) {
        shown = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                 height, SDL_WINDOW_SHOWN);
        renderer = shown ? SDL_CreateRenderer(shown, -1,
                                              SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                         : nullptr;
        if (shown && !renderer) renderer = SDL_CreateRenderer(shown, -1, SDL_RENDERER_SOFTWARE);
    } else {
        target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    }
    if (!renderer) return 1;
    SDL_Surface* picture = IMG_Load(argv[1]);
    if (!picture) return 1;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    if (window) {
        SDL_RenderPresent(renderer);
    } else {
        SDL_RenderFlush(renderer);
    }
    reportFirstFrame("bare");
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(picture);
    SDL_DestroyRenderer(renderer);
    if (target) SDL_FreeSurface(target);
    if (shown) SDL_DestroyWindow(shown);
    IMG_Quit();
    SDL_Quit();
    return 0;
}
