// Hit tests in scene coordinates and making a pop-up modal. getTrueArea walks
// a node's rectangle up through its parents (rotation and skew ignored), so a
// touch can be tested against any node of a nested scene file.
// disableTouchMenu switches off every menu and touch-enabled custom layer of a
// tree except one pop-up, keeping what it must restore in the nodes' tags and
// user data; restoreTouchMenu switches them back and clears both.
#pragma once

#include "stage/drawing/Geometry.h"
#include "stage/nodes/Node.h"

// The touch priority of modal pop-ups: asked before the scene beneath (whose
// layers take touches at 0), and, registered after them, before its menus too.
constexpr int kModalPriority = -128;

// The node's area in scene coordinates: its bounding box with its own scale
// applied once more, then scaled and moved by every ancestor's box.
stage::Rect getTrueArea(stage::Node* node);

// `point`, given from the node's lower-left corner, in scene coordinates;
// `point` unchanged with no node.
stage::Vec2 getTruePositon(stage::Node* node, stage::Vec2 point);

// Whether `point` lies in getTrueArea(node), borders included; false with no node.
bool CCRectContainsPoint(stage::Vec2 point, stage::Node* node);

// Whether `point` lies in getTrueArea(node) grown to the least tap size (a
// finger's target: stage/input/TapTarget.h); false with no node.
bool isInTapTarget(stage::Vec2 point, stage::Node* node);

// Whether the scene point `point` lies in the view (borders included) of the
// nearest scroll view above `node`; true when there is none or it does not clip.
bool isInEnclosingScrollView(stage::Vec2 point, const stage::Node* node);

// Below `root`, except `except` and its subtree: custom layers stop taking
// touches (tag := touch priority, user data := the layer when it took
// touches), enabled menus are disabled (tag 1; tag 0 for those already off).
void disableTouchMenu(stage::Node* except, stage::Node* root);

// Undoes disableTouchMenu (the children of `except` are visited too): layers
// that took touches take them again as swallowing handlers at the kept
// priority, menus with tag 1 are enabled; every such tag becomes 0 and every
// custom layer's user data none.
void restoreTouchMenu(stage::Node* except, stage::Node* root);
