/*
 * Holds one texture per full path and hands out raw pointers, good while the cache or someone else
 * keeps a reference. decodeAhead has worker threads decode files into surfaces, each delivered
 * through a future in `decoding`; addImage collects the surface and builds the texture on its
 * caller's thread, or decodes there if nothing was prepared. Cleaning up goes by reference counts:
 * a texture held only by the cache, directly or through idle sprite frames, is unused.
 */
#include "stage/drawing/TextureCache.h"

#include <SDL.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"
#include "stage/drawing/SpriteFrameCache.h"

namespace stage {

#if !defined(__EMSCRIPTEN__)
namespace {

// The cores this process may run on: its affinity where the system tells it.
std::size_t coresToRunOn() {
#if defined(__linux__)
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return CPU_COUNT(&cores);
#endif
    // hardware_concurrency may answer 0, which would start no worker and leave the promises
    // unkept.
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

// Pictures decoded in the order asked for by a worker a core: the first are
// ready first, and no core switches between more decoders than it runs.
struct TextureCache::DecodeQueue {
    std::vector<std::string> paths;
    std::vector<std::promise<SDL_Surface*>> pixels;
    std::atomic<std::size_t> next{0};

    // The atomic `next` hands out each index once: with three paths and two workers, 0 and 1 go
    // first and whichever worker is free first takes 2. An unreadable picture still sets its
    // promise, to null.
    void work() {
        for (std::size_t i = next++; i < paths.size(); i = next++)
            pixels[i].set_value(Texture2D::decodeQuietly(paths[i]));
    }
};
#endif

TextureCache& TextureCache::shared() {
    static TextureCache* cache = new TextureCache();
    return *cache;
}

void TextureCache::setContentScaleFactor(float factor) {
    if (factor > 0) contentScaleFactor = factor;
}

TextureCache::~TextureCache() {
    dropDecoded();
}

void TextureCache::decodeAhead(const std::vector<std::string>& files) {
#if !defined(__EMSCRIPTEN__)
    auto queue = std::make_shared<DecodeQueue>();
    for (const std::string& file : files) {
        const std::string path = keyFor(file);
        if (textures.count(path) || decoding.count(path) || !FileUtils::isFileExist(path) ||
            std::find(queue->paths.begin(), queue->paths.end(), path) != queue->paths.end())
            continue;
        queue->paths.push_back(path);
    }
    // Both lists reach their final size before a worker starts; growing them later would move them
    // under the running threads.
    queue->pixels.resize(queue->paths.size());
    for (std::size_t i = 0; i < queue->paths.size(); ++i)
        decoding[queue->paths[i]] = queue->pixels[i].get_future();
    const std::size_t workers = std::min<std::size_t>(coresToRunOn(), queue->paths.size());
    // A future from std::async waits for its thread when destroyed, so it is kept in `decoders`;
    // dropped here, it would hold up this call until the decoding was done.
    for (std::size_t i = 0; i < workers; ++i)
        decoders.push_back(std::async(std::launch::async, [queue] { queue->work(); }));
#else
    (void)files;
#endif
}

SDL_Surface* TextureCache::takeDecoded(const std::string& path) {
    auto found = decoding.find(path);
    if (found == decoding.end()) return nullptr;
    // Waits if the worker is not done yet. A future gives its value once, so the entry goes too.
    SDL_Surface* pixels = found->second.get();
    decoding.erase(found);
    return pixels;
}

void TextureCache::dropDecoded() {
    // Surfaces nobody took are still owned here; get() waits for each, even one whose decoding has
    // not begun.
    for (auto& [path, pending] : decoding) SDL_FreeSurface(pending.get());
    decoding.clear();
    decoders.clear();
}

std::string TextureCache::keyFor(const std::string& file) const {
    return FileUtils::shared().fullPathForFilename(file);
}

Texture2D* TextureCache::addImage(const std::string& file) {
    if (file.empty()) return nullptr;
    const std::string path = keyFor(file);
    if (auto found = textures.find(path); found != textures.end()) return found->second.get();
    if (!FileUtils::isFileExist(path)) {
        log("stage: picture %s not found", file.c_str());
        return nullptr;
    }
    // takeDecoded gives null both for a picture never queued and for one that failed;
    // createFromFile then decodes it here and logs the reason if that fails.
    RefPtr<Texture2D> texture =
        Texture2D::createFromFile(path, contentScaleFactor, takeDecoded(path));
    if (!texture) return nullptr;
    textures[path] = texture;
    return texture.get();
}

void TextureCache::addTexture(const std::string& key, Texture2D* texture) {
    if (texture) textures[keyFor(key)] = texture;
}

Texture2D* TextureCache::textureForKey(const std::string& file) const {
    auto found = textures.find(keyFor(file));
    return found == textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    std::erase_if(textures, [&](const auto& item) { return item.second.get() == texture; });
}

void TextureCache::removeTextureForKey(const std::string& file) {
    textures.erase(keyFor(file));
}

void TextureCache::removeUnusedTextures() {
    // A cached frame holds its sheet's texture even when no sprite shows it.
    SpriteFrameCache::shared().removeUnusedSpriteFrames();
    std::erase_if(textures, [](const auto& item) { return item.second->getReferenceCount() == 1; });
}

void TextureCache::releaseUnusedPixels() {
    // The cache holds each texture once, and once more through each cached frame of its sheet.
    const std::map<const Texture2D*, unsigned> idleFrames =
        SpriteFrameCache::shared().countIdleFrames();
    for (const auto& [path, texture] : textures) {
        const auto idle = idleFrames.find(texture.get());
        // For a sheet with three idle frames this is 1 + 3 = 4; a fifth reference means something
        // else holds the texture.
        const unsigned cacheHolds = 1 + (idle == idleFrames.end() ? 0 : idle->second);
        if (texture->getReferenceCount() == cacheHolds) texture->releasePixels();
    }
}

void TextureCache::releaseAllPixels() {
    for (auto& [path, texture] : textures) texture->releasePixels();
}

void TextureCache::removeAllTextures() {
    dropDecoded();
    std::map<std::string, RefPtr<Texture2D>> released;
    // Leaves the map empty before the textures are let go, which happens when `released` goes out
    // of scope.
    released.swap(textures);
}

}  // namespace stage
