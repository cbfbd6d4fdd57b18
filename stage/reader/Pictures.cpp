/*
 * Finds the picture behind a name and shows it. A name first goes through the choice, one value
 * shared by the whole process, then is looked up as a cached frame and after that as a file. Until
 * a choice is set, names pass unchanged.
 */
#include "stage/reader/Pictures.h"

#include "stage/base/FileUtils.h"
#include "stage/base/TextRef.h"
#include "stage/drawing/SpriteFrameCache.h"

namespace stage {
namespace {

bool fileExists(const std::string& name) {
    return FileUtils::isFileExist(FileUtils::shared().fullPathForFilename(name));
}

bool isPicture(const std::string& name) {
    return SpriteFrameCache::shared().spriteFrameByName(name) != nullptr || fileExists(name);
}

NameChoice& nameChoice() {
    static NameChoice choice;
    return choice;
}

// If the choice turns "a.png" into "b.png", the result is "b.png" when that exists, else "a.png",
// which is returned without a check.
std::string chosen(const std::string& name, bool (*exists)(const std::string&)) {
    if (!nameChoice()) return name;
    std::string other = nameChoice()(name);
    return other != name && exists(other) ? other : name;
}

}  // namespace

void setNameChoice(NameChoice choice) {
    nameChoice() = std::move(choice);
}

std::string chosenPicture(const std::string& name) {
    return chosen(name, isPicture);
}

std::string chosenSheet(const std::string& name) {
    return chosen(name, fileExists);
}

bool pictureExists(const std::string& name) {
    return isPicture(chosenPicture(name));
}

bool showPicture(Sprite& sprite, const std::string& name) {
    const std::string picture = chosenPicture(name);
    if (SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(picture)) {
        sprite.setDisplayFrame(frame);
    } else if (!fileExists(picture) || !sprite.initWithFile(picture)) {
        return false;
    }
    // Reached only once the picture is shown, so a failed call does not record its name.
    sprite.setUserObject(TextRef::create(name));
    return true;
}

RefPtr<Sprite> makePicture(const std::string& name) {
    RefPtr<Sprite> sprite = Sprite::create();
    return showPicture(*sprite, name) ? sprite : nullptr;
}

// A user object of another type counts as no name.
std::string pictureNameOf(const Node& node) {
    const auto* text = dynamic_cast<const TextRef*>(node.getUserObject());
    return text ? text->getText() : std::string();
}

}  // namespace stage
