// The texture cache: pictures read once by file name and shared by every
// sprite that shows them. Names are resolved through the file utilities
// (resolution directories, then the bundle root).
#pragma once

#include <map>
#include <string>

#include "stage/drawing/Texture.h"

namespace stage {

class TextureCache {
public:
    // The texture of the picture `file` (read on first use, at the director's
    // content scale factor). Null, with a log line, when it cannot be read.
    // The cache holds the texture; callers that keep it hold a RefPtr.
    Texture2D* addImage(const std::string& file);
    // Adds a texture made elsewhere under `key`, replacing what was there.
    void addTexture(const std::string& key, Texture2D* texture);
    // The cached texture of `file`, without reading; null when absent.
    Texture2D* textureForKey(const std::string& file) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& file);
    // Drops every texture that no node uses: the sheet frames that nothing but
    // the sprite-frame cache holds go first (a frame list is read again when
    // asked for), then every texture that nothing but this cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t getTextureCount() const { return textures.size(); }

private:
    std::string keyFor(const std::string& file) const;
    std::map<std::string, RefPtr<Texture2D>> textures;  // by full path
};

}  // namespace stage
