// Frame lists of texture packers: the XML property-list files that name each
// frame of a sprite sheet with its region, trimming and rotation. Formats 2
// ("frame", "offset", "rotated", "sourceSize") and 3 ("textureRect",
// "spriteOffset", "textureRotated", "spriteSourceSize") are read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/drawing/Geometry.h"

namespace stage {

struct FrameListEntry {
    std::string name;
    Rect rect;  // pixels, origin top left of the sheet, unrotated size
    bool rotated = false;
    Vec2 offset;        // of the trimmed region's centre from the untrimmed centre, y up
    Size originalSize;  // untrimmed size in pixels
};

struct FrameList {
    int format = 0;
    std::string textureFileName;  // from the metadata; empty when not given
    std::vector<FrameListEntry> frames;
};

// Parses a frame list. On failure returns nothing and sets `error` to the reason.
std::optional<FrameList> parseFrameList(std::string_view xml, std::string& error);

// Reads "{x,y}" and "{{x,y},{w,h}}" values; nothing when malformed.
std::optional<Vec2> parsePlistPoint(std::string_view text);
std::optional<Rect> parsePlistRect(std::string_view text);

}  // namespace stage
