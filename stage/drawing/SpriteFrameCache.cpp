#include "stage/drawing/SpriteFrameCache.h"

#include <cmath>

#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"
#include "stage/drawing/FrameList.h"
#include "stage/drawing/TextureCache.h"

namespace stage {

namespace {

std::string directoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The picture beside a frame list: the one its metadata names, else the same name ending in ".png".
std::string texturePathFor(const std::string& listPath, const FrameList& list) {
    if (!list.textureFileName.empty()) return directoryOf(listPath) + list.textureFileName;
    const auto dot = listPath.rfind('.');
    return (dot == std::string::npos ? listPath : listPath.substr(0, dot)) + ".png";
}

bool isFiniteAndNotNegative(float value) {
    return std::isfinite(value) && value >= 0;
}

// Whether the frame's region lies inside its sheet (a rotated frame stands
// turned, its width upwards), with sizes that are numbers of pixels. A frame
// outside would draw whatever its numbers say, however large.
bool fitsItsSheet(const FrameListEntry& entry, const Texture2D& sheet) {
    const Rect& rect = entry.rect;
    const float wide = entry.rotated ? rect.size.height : rect.size.width;
    const float high = entry.rotated ? rect.size.width : rect.size.height;
    return isFiniteAndNotNegative(rect.origin.x) && isFiniteAndNotNegative(rect.origin.y) &&
           isFiniteAndNotNegative(wide) && isFiniteAndNotNegative(high) &&
           rect.origin.x + wide <= static_cast<float>(sheet.getPixelsWide()) &&
           rect.origin.y + high <= static_cast<float>(sheet.getPixelsHigh()) &&
           isFiniteAndNotNegative(entry.originalSize.width) &&
           isFiniteAndNotNegative(entry.originalSize.height) && std::isfinite(entry.offset.x) &&
           std::isfinite(entry.offset.y);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return addSpriteFramesWithFile(plist, "");
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& textureFile) {
    const std::string path = FileUtils::shared().fullPathForFilename(plist);
    if (loadedLists.contains(path)) return true;
    const auto data = FileUtils::readWholeFile(path);
    if (!data) {
        log("stage: frame list %s not found", plist.c_str());
        return false;
    }
    std::string error;
    const auto list = parseFrameList(*data, error);
    if (!list) {
        log("stage: frame list %s: %s", plist.c_str(), error.c_str());
        return false;
    }
    Texture2D* texture = TextureCache::shared().addImage(
        textureFile.empty() ? texturePathFor(path, *list) : textureFile);
    if (!texture) {
        log("stage: frame list %s: its picture cannot be read", plist.c_str());
        return false;
    }
    for (const FrameListEntry& entry : list->frames) {
        if (!fitsItsSheet(entry, *texture)) {
            // Refused like a missing picture: the frame is not there to be drawn.
            log("stage: frame list %s: frame \"%s\" lies outside its %dx%d picture; left out",
                plist.c_str(), entry.name.c_str(), texture->getPixelsWide(),
                texture->getPixelsHigh());
            continue;
        }
        frames[entry.name] = SpriteFrame::createWithPixels(texture, entry.rect, entry.rotated,
                                                           entry.offset, entry.originalSize);
        sources[entry.name] = {path, textureFile};
    }
    loadedLists.insert(path);
    return true;
}

bool SpriteFrameCache::isFrameListLoaded(const std::string& plist) const {
    return loadedLists.contains(FileUtils::shared().fullPathForFilename(plist));
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    frames[name] = frame;
    sources.erase(name);
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) {
    if (auto found = frames.find(name); found != frames.end()) return found->second.get();
    auto source = sources.find(name);
    if (source == sources.end()) return nullptr;
    const FrameSource from = source->second;  // reading the list rewrites the sources
    addSpriteFramesWithFile(from.listPath, from.textureFile);
    if (auto found = frames.find(name); found != frames.end()) return found->second.get();
    // The list is gone or no longer has it: asked again, it is not read again.
    sources.erase(name);
    return nullptr;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames.erase(name);
    sources.erase(name);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    std::erase_if(frames, [](const auto& item) { return item.second->getReferenceCount() == 1; });
    loadedLists.clear();  // a list may be read again to bring dropped frames back
}

std::map<const Texture2D*, unsigned> SpriteFrameCache::countIdleFrames() const {
    std::map<const Texture2D*, unsigned> idle;
    for (const auto& [name, frame] : frames) {
        if (frame->getReferenceCount() == 1) ++idle[frame->getTexture()];
    }
    return idle;
}

void SpriteFrameCache::removeSpriteFrames() {
    std::map<std::string, RefPtr<SpriteFrame>> released;
    released.swap(frames);
    sources.clear();
    loadedLists.clear();
}

}  // namespace stage
