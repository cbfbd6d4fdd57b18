/*
 * Builds a small game bundle on disk and the blank images its scenes name, so the scene reader can
 * be tested without the game's own resources. The first call of scratchBundle() writes the
 * language table and the scenes, and later calls return the same folder. The scenes ask for the
 * class TestPanel and for frames by name, so a test registers the loader and adds the frames it
 * needs before reading them.
 */
#include "ScratchBundle.h"

#include <SDL.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "scratch/ScratchDirectory.h"
#include "stage/drawing/SpriteFrameCache.h"
#include "stage/drawing/Texture.h"
#include "stage/reader/LoaderLibrary.h"

namespace {

void write(const std::string& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete when
    // write() returns.
    std::ofstream(path) << text;
}

void writeScenes(const std::string& root) {
    // `root` has to end in a slash, as the names are simply appended to it.
    const std::string dir = root + "interfaceiPhone/";
    std::filesystem::create_directories(dir);
    write(root + "language.txt", R"({ "english": { "你好": "Hello", "问题": "Question" } })");
    write(dir + "labels.ccbi",
          R"({ "version": 1, "root": { "kind": "layer", "class": "TestPanel", "children": [
        { "kind": "label", "member": "info_localize", "text": "你好" },
        { "kind": "label", "member": "info_zh", "text": "问题" },
        { "kind": "label", "member": "info_en", "text": "Question", "visible": false } ] } })");
    write(dir + "frames.ccbi",
          R"({ "version": 1, "root": { "kind": "layer", "class": "TestPanel", "children": [
        { "kind": "sprite", "id": "a", "frame": "flag_zh.png" },
        { "kind": "sprite", "frame": "twice_zh_zh.png" },
        { "kind": "sprite", "frame": "alone_zh.png" },
        { "kind": "menu", "member": "buttons", "children": [
          { "kind": "menuItemImage", "normal": "flag_zh.png", "selected": "flag_zh.png", "disabled": "flag_zh.png" } ] } ] } })");
    write(dir + "nested.ccbi",
          R"({ "version": 1, "root": { "kind": "layer", "class": "TestPanel", "children": [
        { "kind": "layer", "class": "TestPanel" },
        { "kind": "node", "children": [ { "kind": "layer", "class": "TestPanel" } ] } ] } })");
    write(dir + "wrongKind.ccbi",
          R"({ "version": 1, "root": { "kind": "layer", "class": "TestPanel", "children": [
        { "kind": "sprite", "member": "info_zh", "frame": "flag_zh.png" } ] } })");
    write(dir + "plain.ccbi",
          R"({ "version": 1, "root": { "kind": "layer", "class": "TestPanel" } })");
    write(dir + "variant.ccbi",
          R"({ "version": 1, "root": { "kind": "layer", "class": "TestPanel", "tag": 1 } })");
    // The two variants differ only in their tag, 1 or 2, which tells a test which file was read.
    write(dir + "variant_iPhone.ccbi",
          R"({ "version": 1, "root": { "kind": "layer", "class": "TestPanel", "tag": 2 } })");
}

// Made once, removed when the test program ends.
struct Bundle {
    // Declared before `root`, which refers to its path: members are initialised in this order.
    ScratchDirectory scratch{"baccarat-frame"};
    const std::string& root = scratch.path();
    Bundle() {
        // With an empty root the files would land in the working directory, so nothing is written.
        if (!root.empty()) writeScenes(root);
    }
};

}  // namespace

const std::string& scratchBundle() {
    static const Bundle bundle;
    return bundle.root;
}

std::vector<stage::SpriteFrame*> addBlankFrames(const std::vector<std::string>& names) {
    stage::RefPtr<stage::Texture2D> texture = stage::Texture2D::createFromSurface(
        SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32), 1);
    std::vector<stage::SpriteFrame*> frames;
    // All names share one 8 x 8 texture. The returned pointers own nothing, so a frame lives on
    // only while the cache or another holder keeps it.
    for (const std::string& name : names) {
        stage::RefPtr<stage::SpriteFrame> frame = stage::SpriteFrame::create(texture, {0, 0, 8, 8});
        stage::SpriteFrameCache::shared().addSpriteFrame(frame, name);
        frames.push_back(frame);
    }
    return frames;
}

void TestPanel::registerLoader() {
    stage::LoaderLibrary::shared().registerLoader("TestPanel", CCBClassLoader<TestPanel>::loader());
}
