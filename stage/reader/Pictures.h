// Pictures named in scene files: a frame of the sprite-frame cache or, when
// the cache has no frame of that name, a whole image file. The name is kept
// on the sprite as its user object (a TextRef), so the game can read back
// which picture the file asked for.
#pragma once

#include <string>

#include "stage/nodes/Sprite.h"

namespace stage {

// Whether `name` is a cached frame or an existing image file.
bool pictureExists(const std::string& name);

// Shows `name` on `sprite` and keeps the name as its user object. False, with
// the sprite unchanged, when there is no such frame or readable image.
bool showPicture(Sprite& sprite, const std::string& name);

// A new sprite showing `name`; null when showPicture fails.
RefPtr<Sprite> makePicture(const std::string& name);

// The picture name kept on `node`, or empty.
std::string pictureNameOf(const Node& node);

}  // namespace stage
