// What both window benchmarks draw: a sheet of 16 coloured 64-pixel frames
// made in memory, and N sprites of it crossing a 1136 x 640 window, faded and
// tinted by their number, moved every frame. The stage's program and the bare
// SDL one draw exactly these, so their frame times compare.
#pragma once

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace spritefield {

constexpr int kWidth = 1136;
constexpr int kHeight = 640;
constexpr int kFrameSide = 64;
constexpr int kColumns = 4;
constexpr int kWarmUpFrames = 30;

// The sheet: 16 squares of their own colour with a clear border.
inline SDL_Surface* makeSheet() {
    const int side = kFrameSide * kColumns;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 0, 0, 0, 0));
    for (int i = 0; i < 16; ++i) {
        SDL_Rect square{(i % kColumns) * kFrameSide + 4, (i / kColumns) * kFrameSide + 4,
                        kFrameSide - 8, kFrameSide - 8};
        SDL_FillRect(
            sheet, &square,
            SDL_MapRGBA(sheet->format, static_cast<Uint8>(40 + i * 13),
                        static_cast<Uint8>(200 - i * 9), static_cast<Uint8>(90 + i * 7), 255));
    }
    return sheet;
}

inline SDL_Rect frameOf(int sprite) {
    const int i = sprite % 16;
    return {(i % kColumns) * kFrameSide, (i / kColumns) * kFrameSide, kFrameSide, kFrameSide};
}

// Where sprite `i` is at frame `f`: its top-left corner in window pixels.
inline void place(int i, int f, float& x, float& y) {
    x = static_cast<float>((i * 37 + f * (1 + i % 5)) % (kWidth - kFrameSide));
    y = static_cast<float>((i * 53 + f * (1 + i % 3)) % (kHeight - kFrameSide));
}

inline Uint8 opacityOf(int i) {
    return static_cast<Uint8>(255 - (i % 4) * 40);
}
inline Uint8 tintOf(int i) {
    return static_cast<Uint8>(255 - (i % 3) * 50);
}

struct Arguments {
    int sprites = 500;
    int frames = 300;
};

inline Arguments readArguments(int argc, char** argv, const char* name) {
    Arguments args;
    if (argc >= 2) args.sprites = std::atoi(argv[1]);
    if (argc >= 3) args.frames = std::atoi(argv[2]);
    if (args.sprites <= 0 || args.frames <= 0) {
        std::fprintf(stderr, "usage: %s [SPRITES] [FRAMES]\n", name);
        std::exit(2);
    }
    return args;
}

// Times `frames` frames after a warm-up and prints microseconds a frame.
template <class DrawFrame>
int timeFrames(const char* who, const Arguments& args, DrawFrame drawFrame) {
    for (int f = 0; f < kWarmUpFrames; ++f) drawFrame(f);
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < args.frames; ++f) drawFrame(kWarmUpFrames + f);
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    std::printf("%s sprites %d: %.1f us a frame\n", who, args.sprites, spent.count() / args.frames);
    return 0;
}

}  // namespace spritefield
