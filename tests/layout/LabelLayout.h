// Where the labels of a screen really show: the ink of each visible label in
// screen points, the height of its figures in device pixels, and the faults a
// player would see (text off the screen, cut by a scroll view or by its own
// box, printed over another label, covered by a picture, too small to read).
#pragma once

#include <string>
#include <vector>

#include "stage/drawing/Geometry.h"
#include "stage/nodes/Label.h"

namespace gametest {

struct ShownLabel {
    stage::Label* label = nullptr;
    stage::Rect ink;         // the drawn text, screen points
    float figurePixels = 0;  // height of a digit on the device
    bool cutByClip = false;  // partly outside a clipping scroll view
    bool cutByBox = false;   // more lines than its box holds
};

// Every label under `root` that a player sees: visible and not transparent
// all the way up, with ink, and neither wholly off the screen (a panel slid
// away) nor wholly scrolled out of a clipping view.
std::vector<ShownLabel> shownLabels(stage::Node* root);

// The labels under `root` that a picture (a sprite or a colour plate, not
// one of their own children) drawn after them covers, one line each.
std::vector<std::string> coveredLabelFaults(stage::Node* root);

// The faults of the labels under `root`, one readable line each; none when
// the screen reads well (every fault above included). `screen` is the size of the screen in points;
// a label partly beyond it leaves the screen.
std::vector<std::string> layoutFaults(stage::Node* root, stage::Size screen);

// The smallest height a label's figures may have on the device.
constexpr float kLegiblePixels = 8;

}  // namespace gametest
