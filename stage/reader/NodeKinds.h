// The node kinds of scene files on the stage's classes: making a node of a
// kind, checking that a custom class's node is of its declared kind, and
// setting the properties that belong to the kind.
#pragma once

#include <string>

#include "stage/drawing/Geometry.h"
#include "stage/nodes/Node.h"
#include "stage/reader/SceneDescription.h"

namespace stage {

// A new node of the described built-in kind (not a sub-file). Null, with
// `error` set, when a picture it needs cannot be found.
RefPtr<Node> makeNodeOfKind(const NodeDescription& node, std::string& error);

// Whether `node` (made by a custom class's loader) is of `kind`.
bool isNodeOfKind(const Node& node, NodeKind kind);

// Sets the kind's own properties (a sprite's frame, a label's text and font,
// a button's state, a scroll view's direction). False, with `error` set, when
// a picture cannot be found.
bool applyKindProperties(Node& node, const NodeDescription& description, Size parentSize,
                         std::string& error);

// The common properties with the kind's defaults filled in where the file
// gives none (sizes of layers and menus: the parent's).
CommonProperties withKindDefaults(const NodeDescription& description);

// Sets the properties present in `properties`; relative values refer to
// `parentSize`. A scroll view's size is its view size.
void applyCommonProperties(Node& node, const CommonProperties& properties, Size parentSize);

}  // namespace stage
