// The texture cache: pictures read once by file name and shared by every
// sprite that shows them. Names are resolved through the file utilities
// (resolution directories, then the bundle root).
#pragma once

#include <future>
#include <map>
#include <string>
#include <vector>

#include "stage/drawing/Texture.h"

namespace stage {

class TextureCache {
public:
    // The one texture cache, created on first use and never destroyed (the
    // director hands it out as its own).
    static TextureCache& shared();

    // Pixels of the source pictures per point (2 for HD pictures): the scale
    // every texture made from then on takes, labels' text pictures included.
    // Factors of 0 or less are ignored.
    void setContentScaleFactor(float factor);
    float getContentScaleFactor() const { return contentScaleFactor; }

    // The texture of the picture `file` (read on first use, at the content
    // scale factor). Null, with a log line, when it cannot be read.
    // The cache holds the texture; callers that keep it hold a RefPtr.
    Texture2D* addImage(const std::string& file);
    // Adds a texture made elsewhere under `key`, replacing what was there.
    void addTexture(const std::string& key, Texture2D* texture);
    // The cached texture of `file`, without reading; null when absent.
    Texture2D* textureForKey(const std::string& file) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& file);
    // Drops every texture that no node uses: the sheet frames that nothing but
    // the sprite-frame cache holds go first (a lookup of one of them reads its
    // list and picture again), then every texture that nothing but this cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    // Every texture that no node uses lets go of its pixels (Texture2D::releasePixels)
    // and stays cached, with its sheet's frames, to be read again when next drawn.
    void releaseUnusedPixels();
    // Every picture read from a file lets go of its pixels until next drawn
    // (Texture2D::releasePixels): the textures stay, their memory goes.
    void releaseAllPixels();
    std::size_t getTextureCount() const { return textures.size(); }

    // Starts decoding the pictures `files` (names as addImage takes them) on
    // worker threads, one a core the process may run on, in the order given;
    // addImage of one of them then takes its pixels instead of decoding. For
    // the pictures of a screen about to load. Files
    // cached, asked for already or missing are left out; where there are no
    // threads (a browser) nothing is started.
    void decodeAhead(const std::vector<std::string>& files);

    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

private:
    std::string keyFor(const std::string& file) const;
    // The pixels decoded ahead for `path`, waited for; null when none were asked for.
    SDL_Surface* takeDecoded(const std::string& path);
    void dropDecoded();

    std::map<std::string, RefPtr<Texture2D>> textures;  // by full path
    struct DecodeQueue;
    std::map<std::string, std::future<SDL_Surface*>> decoding;  // by full path
    std::vector<std::future<void>> decoders;                    // the workers
    float contentScaleFactor = 1;
};

}  // namespace stage
