// Turns the text of a scene file into its description (SceneDescription.h):
// JSON with comments allowed and duplicate keys refused, then every rule of
// docs/scene-format.md that can be checked without building nodes.
#pragma once

#include <string>

#include "stage/reader/SceneDescription.h"

namespace stage {

// Parses `text`. On failure returns false and sets `fault` to a one-line
// message saying where in the file and what is wrong. Never throws.
bool parseScene(const std::string& text, SceneDescription& out, std::string& fault);

}  // namespace stage
