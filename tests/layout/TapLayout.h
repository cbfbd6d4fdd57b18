// How large the targets of a screen's controls are for a finger: every
// enabled button of a shown menu, and the places a screen tests touches on
// by hand (the table's chips, bet areas and plates), each as the game takes
// its taps (the box grown to the least tap size), in device pixels.
#pragma once

#include <string>
#include <vector>

#include "stage/nodes/Node.h"

namespace gametest {

// The least a control's target may measure each way, in device pixels.
constexpr float kLeastTapPixels = 40;

// The faults of the controls under `root`: each enabled, visible button of a
// shown menu whose tap target is less than `least` device pixels wide or high.
std::vector<std::string> smallButtonFaults(stage::Node* root, float least = kLeastTapPixels);

// The same for places a screen hit-tests itself (getTrueArea grown to the
// least tap size), each named.
struct TapPlace {
    std::string name;
    stage::Node* node;
};
std::vector<std::string> smallPlaceFaults(const std::vector<TapPlace>& places,
                                          float least = kLeastTapPixels);

}  // namespace gametest
