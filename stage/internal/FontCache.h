// Fonts for text labels, each file opened once and sized as asked (a face per
// size would hold the file's tables once a size). A font name that is a font
// file (".ttf", ".ttc", ".otf") found through the file utilities is used as it
// is; any other name means the default font, WenQuanYi Micro Hei
// (Debian's fonts-wqy-microhei). When the default is missing a log line says
// so once and the first fallback font that exists is used.
#pragma once

#include <map>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace stage {

class FontCache {
public:
    static FontCache& shared();

    // The font for `fontName` at `pixelSize`, owned by the cache; null (logged
    // once) when neither the font nor any fallback can be opened. The font is
    // the file's one: it keeps that size only until the next call.
    TTF_Font* getFont(const std::string& fontName, int pixelSize);

    // Where the default font is looked for (tests point it elsewhere; a
    // browser swaps in the full font once it has arrived).
    void setDefaultFontPath(const std::string& path);
    const std::string& getDefaultFontPath() const { return defaultFontPath; }
    // How many times the default font was changed: labels painted before the
    // latest change paint themselves again.
    unsigned getDefaultFontChanges() const { return defaultFontChanges; }
    void setFallbackFontPaths(std::vector<std::string> paths);

    // The file that `fontName` resolves to now; empty when none exists.
    std::string resolveFontFile(const std::string& fontName);

    // Closes every font (before SDL_ttf shuts down).
    void clear();

private:
    FontCache();
    std::string defaultOrFallback();

    std::string defaultFontPath;
    std::vector<std::string> fallbackFontPaths;
    bool reportedMissingDefault = false;
    unsigned defaultFontChanges = 0;
    struct SizedFont {
        TTF_Font* font;
        int pixelSize;
    };
    std::map<std::string, SizedFont> fonts;  // by file
};

}  // namespace stage
