// The layout of a help page once loaded: its texts stacked from the first one
// down with one even gap between them, whatever the language makes of their
// length, the page as tall as its texts, and the height of a view that shows
// the page's top without cutting a line of text at its lower edge.
#pragma once

#include "stage/nodes/Node.h"

namespace helpflow {

// Gap between two texts of a page, points.
constexpr float kParagraphGap = 10;

// Stacks the labels among the children of `sheet` (the node that carries the
// page's size) in child order under the first one, sets the sheet's height to
// keep the same margin below the last text as above the first, keeps a
// picture that follows a text in child order as far below that text's top as
// the file put it, and stretches the sheet's other children (its backdrop,
// before the first text) over the new height.
void flowPage(stage::Node* sheet);

// The tallest view height, at most `viewHeight`, whose lower edge runs between
// two lines of text when the top of `sheet` is at the view's top.
float wholeLinesHeight(const stage::Node* sheet, float viewHeight);

}  // namespace helpflow
