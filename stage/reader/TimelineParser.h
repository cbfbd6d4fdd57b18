// Reads the timelines of a scene file: tracks of keyframed node properties,
// call-back and sound keyframes, and the chaining of one timeline to the
// next. Checks that every track names a node of the file, that keys lie in
// their timeline in time order, and that chained names exist.
#pragma once

#include <json/value.h>

#include <map>
#include <string>
#include <vector>

#include "stage/reader/SceneDescription.h"

namespace stage {

// The file's nodes by id.
using NodeIndex = std::map<std::string, const NodeDescription*>;

// Reads the list `value`. On failure returns false and sets `fault` to
// "<where>: <what is wrong>".
bool parseTimelines(const Json::Value& value, const NodeIndex& nodes,
                    std::vector<TimelineDescription>& out, std::string& fault);

}  // namespace stage
