// Reads one node of a scene file, with its children, into its description:
// the kind, the properties that kind takes, and the structure rules (menu
// items inside menus, one content node in a scroll view, nothing inside a
// sub-file node). Values are checked; nothing here builds nodes.
#pragma once

#include <json/value.h>

#include <string>

#include "stage/reader/SceneDescription.h"

namespace stage {

// Reads `value`, found at `where` in the file ("root", "root.children[2]").
// On failure returns false and sets `fault` to "<where>: <what is wrong>".
bool parseNode(const Json::Value& value, const std::string& where, NodeDescription& out,
               std::string& fault);

// The place of a node in fault messages: its path and, if it has one, its id.
std::string describePlace(const NodeDescription& node);

// The name files use for `kind` ("colorLayer").
const char* kindName(NodeKind kind);

}  // namespace stage
