// The same N sprites as the bare program, as stage sprites in a scene of a
// windowed stage: moved, tinted and faded through the nodes, drawn by the
// director's frame.
//   bench_stage_window_sprites [SPRITES] [FRAMES]
#include <vector>

#include "SpriteField.h"
#include "stage/application/Director.h"
#include "stage/application/Driver.h"
#include "stage/drawing/Texture.h"
#include "stage/nodes/Scene.h"
#include "stage/nodes/Sprite.h"

// Builds the scene once, with colour and opacity set on each sprite as it is created, so that a
// timed frame only drains events, moves the nodes and steps the driver. The nodes stay in a vector
// in creation order, which lets index i pick the same path from place() as it picked the frame and
// tint.
int main(int argc, char** argv) {
    using namespace spritefield;
    const Arguments args = readArguments(argc, argv, "bench_stage_window_sprites");
    stage::DriverOptions options{kWidth, kHeight, false, false, "stage"};
    stage::Driver driver(options);
    if (!driver.isOpen()) return 1;
    stage::Director& director = stage::Director::shared();
    director.getView().setDesignResolutionSize(kWidth, kHeight, stage::ResolutionPolicy::ShowAll);
    director.setContentScaleFactor(1);
    stage::RefPtr<stage::Scene> scene = stage::Scene::create();
    director.runWithScene(scene);
    stage::RefPtr<stage::Texture2D> sheet = stage::Texture2D::createFromSurface(makeSheet(), 1);
    std::vector<stage::RefPtr<stage::Sprite>> sprites;
    for (int i = 0; i < args.sprites; ++i) {
        const SDL_Rect from = frameOf(i);
        stage::RefPtr<stage::Sprite> sprite = stage::Sprite::createWithTexture(
            sheet.get(), stage::Rect(static_cast<float>(from.x), static_cast<float>(from.y),
                                     kFrameSide, kFrameSide));
        // Anchors the sprite at its top-left corner, the point place() returns.
        sprite->setAnchorPoint({0, 1});
        sprite->setColor({255, tintOf(i), 255});
        sprite->setOpacity(opacityOf(i));
        scene->addChild(sprite);
        sprites.push_back(sprite);
    }
    const int result = timeFrames("stage", args, [&](int f) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        for (int i = 0; i < args.sprites; ++i) {
            float x = 0;
            float y = 0;
            place(i, f, x, y);
            // A y of 0 becomes 640, the top edge, and 100 becomes 540.
            sprites[i]->setPosition({x, kHeight - y});  // the stage's y points up
        }
        driver.step(1.0f / 60);
    });
    // These references are dropped while the driver still exists; sheet, declared after it, is
    // also released before it at the return.
    sprites.clear();
    scene.reset();
    return result;
}
