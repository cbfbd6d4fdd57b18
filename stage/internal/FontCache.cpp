/*
 * Turns a font name into a file path, then the path into an open font, keeping one open font per
 * path and resizing it in place. The path is resolved anew on each request, so a changed default
 * or a font file that appears later is picked up without clearing the cache. SDL_ttf is started
 * when the first font has to be opened.
 */
#include "stage/internal/FontCache.h"

#include <SDL_ttf.h>

#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"

namespace stage {

namespace {

// The match is on the exact ending: "title.ttf" passes, while "Arial" or "title.OTF" counts as a
// plain name and gets the default font.
bool isFontFileName(const std::string& name) {
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    const std::string ext = name.substr(dot);
    return ext == ".ttf" || ext == ".ttc" || ext == ".otf" || ext == ".TTF";
}

}  // namespace

FontCache& FontCache::shared() {
    static FontCache* cache = new FontCache();
    return *cache;
}

FontCache::FontCache()
    : defaultFontPath("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"),
      fallbackFontPaths{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                        "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
                        "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
                        "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"} {}

void FontCache::setDefaultFontPath(const std::string& path) {
    defaultFontPath = path;
    reportedMissingDefault = false;
    // The count lets labels notice the change; resetting the flag above allows one new log line
    // for the new path.
    ++defaultFontChanges;
}

void FontCache::setFallbackFontPaths(std::vector<std::string> paths) {
    fallbackFontPaths = std::move(paths);
}

std::string FontCache::defaultOrFallback() {
    if (FileUtils::isFileExist(defaultFontPath)) return defaultFontPath;
    for (const std::string& path : fallbackFontPaths) {
        if (!FileUtils::isFileExist(path)) continue;
        if (!reportedMissingDefault) {
            log("stage: font WenQuanYi Micro Hei not found at %s (install fonts-wqy-microhei); "
                "using %s",
                defaultFontPath.c_str(), path.c_str());
            reportedMissingDefault = true;
        }
        return path;
    }
    if (!reportedMissingDefault) {
        log("stage: no font found (WenQuanYi Micro Hei expected at %s); labels stay empty",
            defaultFontPath.c_str());
        reportedMissingDefault = true;
    }
    // The empty path makes getFont() return null before it touches SDL_ttf.
    return {};
}

std::string FontCache::resolveFontFile(const std::string& fontName) {
    if (isFontFileName(fontName)) {
        const std::string path = FileUtils::shared().fullPathForFilename(fontName);
        if (FileUtils::isFileExist(path)) return path;
    }
    return defaultOrFallback();
}

TTF_Font* FontCache::getFont(const std::string& fontName, int pixelSize) {
    const std::string path = resolveFontFile(fontName);
    if (path.empty() || pixelSize <= 0) return nullptr;
    // Names that resolve to the same file share one entry, so asking for size 24 after size 16
    // resizes the font the earlier caller was given.
    if (auto found = fonts.find(path); found != fonts.end()) {
        SizedFont& open = found->second;
        if (open.pixelSize == pixelSize) return open.font;
        if (TTF_SetFontSize(open.font, pixelSize) != 0) {
            log("stage: cannot size font %s to %d: %s", path.c_str(), pixelSize, TTF_GetError());
            return nullptr;
        }
        open.pixelSize = pixelSize;
        return open.font;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        log("stage: SDL_ttf cannot start: %s", TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    // Nothing is stored on failure, so the next request tries the file again.
    if (!font) {
        log("stage: cannot open font %s: %s", path.c_str(), TTF_GetError());
        return nullptr;
    }
    fonts[path] = {font, pixelSize};
    return font;
}

void FontCache::clear() {
    // Pointers handed out earlier are invalid after this; a later getFont() opens the file anew.
    for (auto& [path, open] : fonts) TTF_CloseFont(open.font);
    fonts.clear();
}

}  // namespace stage
