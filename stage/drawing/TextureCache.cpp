#include "stage/drawing/TextureCache.h"

#include <SDL.h>

#include <vector>

#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"
#include "stage/drawing/SpriteFrameCache.h"

namespace stage {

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
    for (const std::string& file : files) {
        const std::string path = keyFor(file);
        if (textures.count(path) || decoding.count(path) || !FileUtils::isFileExist(path)) continue;
        decoding[path] = std::async(std::launch::async, Texture2D::decodeQuietly, path);
    }
#else
    (void)files;
#endif
}

SDL_Surface* TextureCache::takeDecoded(const std::string& path) {
    auto found = decoding.find(path);
    if (found == decoding.end()) return nullptr;
    SDL_Surface* pixels = found->second.get();
    decoding.erase(found);
    return pixels;
}

void TextureCache::dropDecoded() {
    for (auto& [path, pending] : decoding) SDL_FreeSurface(pending.get());
    decoding.clear();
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

void TextureCache::removeAllTextures() {
    dropDecoded();
    std::map<std::string, RefPtr<Texture2D>> released;
    released.swap(textures);
}

}  // namespace stage
