// Turns a file's timeline descriptions into timelines of its animation
// manager: tracks on the built nodes with their keys resolved to numbers,
// call-back keyframes resolved on the file's owner, sound keyframes, all
// events in firing order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "stage/reader/AnimationManager.h"
#include "stage/reader/NodeBuilder.h"
#include "stage/reader/SceneDescription.h"

namespace stage {

// Adds every timeline to `manager`. False, with `fault` set, when a frame key
// names a picture that cannot be found.
bool buildTimelines(const std::vector<TimelineDescription>& timelines,
                    const std::map<std::string, PlacedNode>& nodes, OwnerBinding& binding,
                    AnimationManager& manager, std::string& fault);

}  // namespace stage
