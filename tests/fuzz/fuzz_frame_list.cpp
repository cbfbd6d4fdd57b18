// Frame lists: the property-list reader, the sprite-frame cache fed with the
// list over a small sheet, and every frame drawn once as a sprite.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "stage/application/Director.h"
#include "stage/application/Driver.h"
#include "stage/base/FileUtils.h"
#include "stage/drawing/FrameList.h"
#include "stage/drawing/SpriteFrameCache.h"
#include "stage/nodes/Scene.h"
#include "stage/nodes/Sprite.h"

namespace {

using namespace stage;

// The function-local static in LLVMFuzzerTestOneInput builds this once, on the first input, and
// later inputs reuse its driver, bundle root and running scene.
struct Stage {
    Stage() {
        fuzz::quietLog();
        driver = std::make_unique<Driver>(DriverOptions{480, 320, true, false, "fuzz"});
        Director::shared().getView().setDesignResolutionSize(480, 320, ResolutionPolicy::ShowAll);
        // This directory becomes the bundle root below, so the bare names "sheet.png" and
        // "input.plist" resolve to the files put here.
        const std::string bundle = fuzz::scratchDirectory();
        std::filesystem::copy_file(BACCARAT_SOURCE_DIR "/tests/stage_reader/data/sheet.png",
                                   bundle + "sheet.png",
                                   std::filesystem::copy_options::overwrite_existing);
        FileUtils::shared().setBundleRoot(bundle);
        FileUtils::shared().setSearchResolutionsOrder({});
        Director::shared().runWithScene(Scene::create());
    }
    std::unique_ptr<Driver> driver;
};

// The cache may hold no frame for a listed name, so such entries are skipped and the rest are
// still drawn.
void drawFrames(const FrameList& list) {
    Scene* scene = Director::shared().getRunningScene();
    for (const FrameListEntry& entry : list.frames) {
        SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(entry.name);
        if (frame == nullptr) continue;
        RefPtr<Sprite> sprite = Sprite::createWithSpriteFrame(frame);
        sprite->setPosition({240, 160});
        scene->addChild(sprite.get());
    }
    // The sprites must still be in the scene for this pass of the loop; removing them afterwards
    // leaves the scene empty for the next call.
    Director::shared().mainLoop(0);
    scene->removeAllChildren();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Stage stage;
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    // The same bytes go two ways: to a file the cache loads by name, and straight to
    // parseFrameList below.
    fuzz::writeFile(fuzz::scratchDirectory() + "input.plist", xml);
    std::string error;
    const auto list = parseFrameList(xml, error);
    SpriteFrameCache& cache = SpriteFrameCache::shared();
    // The sheet given, then the one the list's metadata names (or its own name's).
    if (cache.addSpriteFramesWithFile("input.plist", "sheet.png") && list) drawFrames(*list);
    // Cleared so that the second load, and later the next input, does not find frames left by the
    // previous one.
    cache.removeSpriteFrames();
    if (cache.addSpriteFramesWithFile("input.plist") && list) drawFrames(*list);
    cache.removeSpriteFrames();
    return 0;
}
