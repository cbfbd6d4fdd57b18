// Pictures named in scene files: a frame of the sprite-frame cache or, when
// the cache has no frame of that name, a whole image file. The name is kept
// on the sprite as its user object (a TextRef), so the game can read back
// which picture the file asked for.
#pragma once

#include <functional>
#include <string>

#include "stage/nodes/Sprite.h"

namespace stage {

// The names a scene file gives its pictures and sheets may stand for others:
// `choice` maps a name to the one to use in its place (the game's pictures in
// the device's language), taken only where that one exists. Empty (the
// default): names stand as given.
using NameChoice = std::function<std::string(const std::string&)>;
void setNameChoice(NameChoice choice);

// `name`, or the frame or image file the choice gives for it when there is one.
std::string chosenPicture(const std::string& name);
// `name`, or the frame list the choice gives for it when the bundle has it.
std::string chosenSheet(const std::string& name);

// Whether `name` (as chosen) is a cached frame or an existing image file.
bool pictureExists(const std::string& name);

// Shows `name` (as chosen) on `sprite` and keeps the name as given as its
// user object. False, with
// the sprite unchanged, when there is no such frame or readable image.
bool showPicture(Sprite& sprite, const std::string& name);

// A new sprite showing `name`; null when showPicture fails.
RefPtr<Sprite> makePicture(const std::string& name);

// The picture name kept on `node`, or empty.
std::string pictureNameOf(const Node& node);

}  // namespace stage
