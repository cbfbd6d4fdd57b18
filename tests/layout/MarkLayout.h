// How large the marks of a road show on the device: the painted part of a
// sprite's picture (its see-through margin left out), in device pixels.
#pragma once

#include <string>
#include <vector>

#include "stage/nodes/Sprite.h"

namespace gametest {

// The painted part of `sprite`'s picture across (the smaller of its width and
// height), in device pixels as the sprite is drawn; 0 with no pixels to read.
float paintedPixelsAcross(const stage::Sprite* sprite);

// One line for each of `marks` whose painted part is less than `least`
// device pixels across, naming `what` it belongs to.
std::vector<std::string> smallMarkFaults(const std::vector<stage::Sprite*>& marks,
                                         const std::string& what, float least);

// The least size a road's mark may show at.
constexpr float kLeastMarkPixels = 6;

}  // namespace gametest
