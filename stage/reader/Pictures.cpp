/*
 * Looks a name up in the sprite-frame cache before the disk, so a cached frame hides an image file
 * of the same name.
 */
#include "stage/reader/Pictures.h"

#include "stage/base/FileUtils.h"
#include "stage/base/TextRef.h"
#include "stage/drawing/SpriteFrameCache.h"

namespace stage {
namespace {

bool imageFileExists(const std::string& name) {
    return FileUtils::isFileExist(FileUtils::shared().fullPathForFilename(name));
}

}  // namespace

// Tests only that the file exists; one that cannot be loaded passes here and still fails in
// showPicture.
bool pictureExists(const std::string& name) {
    return SpriteFrameCache::shared().spriteFrameByName(name) != nullptr || imageFileExists(name);
}

bool showPicture(Sprite& sprite, const std::string& name) {
    if (SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name)) {
        sprite.setDisplayFrame(frame);
    } else if (!imageFileExists(name) || !sprite.initWithFile(name)) {
        return false;
    }
    sprite.setUserObject(TextRef::create(name));
    return true;
}

RefPtr<Sprite> makePicture(const std::string& name) {
    RefPtr<Sprite> sprite = Sprite::create();
    return showPicture(*sprite, name) ? sprite : nullptr;
}

// The cast gives null for a missing user object and for one of another type alike.
std::string pictureNameOf(const Node& node) {
    const auto* text = dynamic_cast<const TextRef*>(node.getUserObject());
    return text ? text->getText() : std::string();
}

}  // namespace stage
