// One frame of the stage (update and draw) against the same drawing done
// straight with SDL, both on the software renderer at 1136 x 640: 500
// moving, fading sprites from one sheet; and a frame of 50 labels whose text
// does not change, next to an empty frame. BM_StageOverRawSdl reports the
// ratio of the two sprite frames measured side by side.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "stage/actions/CompositeActions.h"
#include "stage/actions/IntervalActions.h"
#include "stage/application/Director.h"
#include "stage/application/Driver.h"
#include "stage/base/FileUtils.h"
#include "stage/drawing/SpriteFrameCache.h"
#include "stage/internal/Renderer.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/Sprite.h"

namespace {

using namespace stage;

// Both the stage and the hand-drawn frame loop over this same count, so their times can be divided
// by each other directly.
constexpr int kSprites = 500;
constexpr int kFrameSide = 64;  // pixels; 32 points at the HD scale of 2
// Sixteen frames in four columns make a square sheet of 4 x 64 = 256 pixels a side.
constexpr int kSheetColumns = 4;

// A headless stage at 1136 x 640 on the 568 x 320 design with HD pictures, and
// a sheet of 16 coloured frames written to a scratch directory.
class Bench {
public:
    // The order matters: the sheet is written into the new directory, and the bundle root points
    // there before "sheet.plist" is asked for by its bare name. The view is set on the shared
    // director once the driver has been built.
    Bench() {
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer
        // to a literal.
        char pattern[] = "/tmp/stage-bench-XXXXXX";
        directory = mkdtemp(pattern);
        driver = std::make_unique<Driver>(DriverOptions{1136, 640, true, false, "bench"});
        Director& director = Director::shared();
        // 1136 / 568 and 640 / 320 are both 2, so the design fills the target with no borders and
        // one point is two pixels.
        director.getView().setDesignResolutionSize(568, 320, ResolutionPolicy::ShowAll);
        director.setContentScaleFactor(2);
        FileUtils::shared().setBundleRoot(directory);
        writeSheet();
        SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist");
        scene = Scene::create();
        director.runWithScene(scene);
    }
    // The scene's reference goes while the driver still lives, and the files go last, once nothing
    // of the stage remains to read them.
    ~Bench() {
        scene.reset();
        driver.reset();
        std::filesystem::remove_all(directory);
    }

    // Wraps after 16, so sprite 17 shows "f1.png". writeSheet takes its keys from here too, which
    // keeps the names in the plist and the names looked up the same.
    static std::string frameName(int i) {
        std::string name = "f";
        name += std::to_string(i % 16);
        return name += ".png";
    }

    // Where sprite i starts, in points.
    static Vec2 start(int i) {
        // Spreads sprites without random numbers, so both ways of drawing get the same places: x
        // runs from 20 to 547 and y from 20 to 299. Sprite 15 gives 555 % 528 + 20 = 47 and 795 %
        // 280 + 20 = 255.
        return {static_cast<float>(20 + (i * 37) % 528), static_cast<float>(20 + (i * 53) % 280)};
    }

    Driver& getDriver() { return *driver; }
    Scene* getScene() { return scene.get(); }

private:
    void writeSheet() {
        const int side = kFrameSide * kSheetColumns;
        SDL_Surface* sheet =
            SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
        std::string frames;
        for (int i = 0; i < 16; ++i) {
            // Frames fill the sheet row by row: frame 6 is at column 2, row 1, that is x = 128, y
            // = 64. RawSprites::frame repeats this arithmetic for its source rectangles.
            const int x = (i % kSheetColumns) * kFrameSide;
            const int y = (i / kSheetColumns) * kFrameSide;
            // The 4 pixels left around each square stay transparent, as SDL creates the surface
            // zeroed.
            SDL_Rect r{x + 4, y + 4, kFrameSide - 8, kFrameSide - 8};
            // The factors keep each channel within a byte: frame 15 gets 235, 90, 195.
            SDL_FillRect(sheet, &r,
                         SDL_MapRGBA(sheet->format, 40 + i * 13, 255 - i * 11, 90 + i * 7, 255));
            frames += "<key>";
            frames += frameName(i);
            frames += "</key><dict><key>frame</key><string>{{";
            frames += std::to_string(x);
            frames += ",";
            frames += std::to_string(y);
            frames +=
                "},{64,64}}</string><key>offset</key><string>{0,0}</string>"
                "<key>rotated</key><false/><key>sourceSize</key><string>{64,64}</string></dict>";
        }
        IMG_SavePNG(sheet, (directory + "/sheet.png").c_str());
        SDL_FreeSurface(sheet);
        const std::string plist =
            "<plist><dict><key>frames</key><dict>" + frames +
            "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
            "<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>";
        FILE* file = std::fopen((directory + "/sheet.plist").c_str(), "wb");
        std::fwrite(plist.data(), 1, plist.size(), file);
        std::fclose(file);
    }

    std::string directory;
    std::unique_ptr<Driver> driver;
    RefPtr<Scene> scene;
};

// Each sprite goes out for a second while fading to 60, then comes back for a second while
// returning to 255, for ever. The way is 10 to 39 points across and half that up.
// RawSprites::frame follows the same two-second course by formula, so a change here needs the same
// change there.
void addMovingSprites(Bench& bench) {
    for (int i = 0; i < kSprites; ++i) {
        RefPtr<Sprite> sprite = Sprite::createWithSpriteFrameName(Bench::frameName(i));
        sprite->setPosition(Bench::start(i));
        bench.getScene()->addChild(sprite);
        const float way = 10 + i % 30;
        sprite->runAction(RepeatForever::create(Sequence::create(
            {Spawn::create({MoveBy::create(1.0f, {way, way / 2}), FadeTo::create(1.0f, 60)}),
             Spawn::create({MoveBy::create(1.0f, {-way, -way / 2}), FadeTo::create(1.0f, 255)})})));
    }
}

// The same pictures moved and faded by hand and drawn with SDL_RenderCopyF.
struct RawSprites {
    // Both pointers are borrowed from the stage, so the Bench has to outlive this object.
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    double time = 0;

    // The Bench is not read, only required: the shared director and the frame cache used here are
    // filled by its constructor. All frames lie on one sheet, so the texture of "f0.png" serves
    // every sprite.
    explicit RawSprites(Bench&) {
        Renderer* stageRenderer = Director::shared().getRenderer();
        renderer = stageRenderer->getSdlRenderer();
        Texture2D* sheet = SpriteFrameCache::shared().spriteFrameByName("f0.png")->getTexture();
        texture = sheet->getSdlTexture(renderer);
    }

    void frame(double dt) {
        time += dt;
        const double phase = std::fmod(time, 2.0);
        // A triangle wave from 0 to 1 and back: at 1.25 seconds it is 0.75, which puts a sprite
        // three quarters of its way out with alpha 255 - 146.25, cut to 108.
        const double there = phase < 1 ? phase : 2 - phase;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < kSprites; ++i) {
            const float way = 10 + i % 30;
            const Vec2 p = Bench::start(i) + Vec2(way, way / 2) * static_cast<float>(there);
            const int frame = i % 16;
            const SDL_Rect src{(frame % kSheetColumns) * kFrameSide,
                               (frame / kSheetColumns) * kFrameSide, kFrameSide, kFrameSide};
            // Points become pixels, the centre becomes the top left corner (half of 64 is 32), and
            // y is turned over because SDL counts it downwards. Sprite 0, starting at (20, 20),
            // lands at (8, 568).
            const SDL_FRect dst{std::round(p.x * 2 - 32), std::round(640 - p.y * 2 - 32), 64, 64};
            // Colour and alpha belong to the texture, which the sprites share, so they are set
            // again before each copy.
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(255 - 195 * there));
            SDL_RenderCopyF(renderer, texture, &src, &dst);
        }
        // SDL may queue draw calls; flushing makes the software renderer do the work inside the
        // measured frame.
        SDL_RenderFlush(renderer);
    }
};

void BM_StageFrame500Sprites(benchmark::State& state) {
    Bench bench;
    addMovingSprites(bench);
    for (auto _ : state) bench.getDriver().step();
}
BENCHMARK(BM_StageFrame500Sprites)->Unit(benchmark::kMillisecond);

void BM_RawSdlFrame500Sprites(benchmark::State& state) {
    Bench bench;
    // No sprites are added to the scene and the driver is never stepped, so only the hand-made
    // frame is timed.
    RawSprites raw(bench);
    for (auto _ : state) raw.frame(1.0 / 60);
}
BENCHMARK(BM_RawSdlFrame500Sprites)->Unit(benchmark::kMillisecond);

// Both kinds of frame in turn, in blocks, in one run; the counter is stage / SDL.
void BM_StageOverRawSdl(benchmark::State& state) {
    Bench bench;
    addMovingSprites(bench);
    RawSprites raw(bench);
    using Clock = std::chrono::steady_clock;
    Clock::duration stageTime{}, rawTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        // Blocks of ten keep the clock readings small beside the work, while the short turns let
        // both sides meet the same state of the machine.
        for (int i = 0; i < 10; ++i) bench.getDriver().step();
        auto t1 = Clock::now();
        for (int i = 0; i < 10; ++i) raw.frame(1.0 / 60);
        auto t2 = Clock::now();
        stageTime += t1 - t0;
        rawTime += t2 - t1;
    }
    // A ratio of the summed times, so a slow block weighs by its length; above 1 the stage is the
    // slower.
    state.counters["ratio"] = std::chrono::duration<double>(stageTime).count() /
                              std::chrono::duration<double>(rawTime).count();
}
// 30 iterations give 300 frames of each kind. The time reported per iteration covers 20 frames,
// ten of each.
BENCHMARK(BM_StageOverRawSdl)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_StageFrame50StillLabels(benchmark::State& state) {
    Bench bench;
    // Keeps the labels at hand for the loop and for the count after it.
    std::vector<RefPtr<Label>> labels;
    for (int i = 0; i < 50; ++i) {
        std::string text = "$";
        text += std::to_string(1000 * (i + 1));
        text += " 庄家赢";
        RefPtr<Label> label = Label::create(text, "", 12);
        // Stepping by 7 reuses the sprites' spread: label 1 takes the place of sprite 7, (279,
        // 111).
        label->setPosition(Bench::start(i * 7));
        label->enableShadow({1, -1}, 1, 1);
        bench.getScene()->addChild(label);
        labels.push_back(label);
    }
    int renders = 0;
    for (auto _ : state) {
        // Sets the text each label already has, as a game refreshing its display every frame
        // would.
        for (auto& label : labels) label->setString(label->getString());
        bench.getDriver().step();
    }
    // A total over the whole run, not per frame: if unchanged text is not rendered again, it stays
    // the same however many iterations are run.
    for (auto& label : labels) renders += label->getRenderCount();
    state.counters["textRenders"] = renders;
}
BENCHMARK(BM_StageFrame50StillLabels)->Unit(benchmark::kMillisecond);

// The cost of a frame with nothing in it (clearing 1136 x 640), to read the others against.
void BM_StageEmptyFrame(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) bench.getDriver().step();
}
BENCHMARK(BM_StageEmptyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
