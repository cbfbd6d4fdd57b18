// Finds a scene file through the stage's file utilities (resolution
// directories, then the bundle root), reads it whole and parses it.
#pragma once

#include <string>

#include "stage/reader/SceneDescription.h"

namespace stage {

// Reads the scene file `fileName` as the game names it. On failure returns
// false with `fault` saying what went wrong (not found, unreadable, or the
// parser's fault).
bool readSceneFile(const std::string& fileName, SceneDescription& out, std::string& fault);

}  // namespace stage
