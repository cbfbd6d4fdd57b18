// The sprite-frame cache: frames by name, fed by the frame lists of sprite
// sheets (FrameList.h) whose textures come from the texture cache.
#pragma once

#include <map>
#include <set>
#include <string>

#include "stage/drawing/SpriteFrame.h"

namespace stage {

class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    // Adds every frame of the frame list `plist` (resolved through the file
    // utilities); the texture is the one its metadata names (beside the list),
    // else the list's name ending in ".png". A list read before is not read
    // again. False, with a log line naming the file and the fault, on failure.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with the texture given.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool isFrameListLoaded(const std::string& plist) const;

    // Adds or replaces one frame (it comes from no list).
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // The frame called `name`, or null (no log: callers decide). A frame of a
    // list whose unused frames were dropped is read again, list and picture.
    SpriteFrame* spriteFrameByName(const std::string& name);

    // Gone until its list is added again.
    void removeSpriteFrameByName(const std::string& name);
    // Drops frames nothing but the cache holds; each stays known by the list
    // it came from, so a later lookup brings it back.
    void removeUnusedSpriteFrames();
    // How many frames of each texture nothing but the cache holds.
    std::map<const Texture2D*, unsigned> countIdleFrames() const;
    // Drops every frame and forgets where they came from.
    void removeSpriteFrames();

private:
    struct FrameSource {
        std::string listPath;     // full path
        std::string textureFile;  // as given; empty for the list's own
    };

    SpriteFrameCache() = default;
    std::map<std::string, RefPtr<SpriteFrame>> frames;
    std::map<std::string, FrameSource> sources;  // by frame name
    std::set<std::string> loadedLists;           // full paths
};

}  // namespace stage
