// Section and member access on a document tree without jsoncpp's assertions:
// a root or section that holds something other than an object (a damaged or
// hand-edited file) is treated as having no members instead of throwing.
#pragma once

#include <json/value.h>

#include <string>

namespace documentMember {

// The member `key` of section `section`, both created (null) when missing, as
// jsoncpp's modifying access does; nullptr when the root or the section is
// neither null nor an object.
Json::Value* slot(Json::Value& root, const std::string& section, const std::string& key);

// The section, created (null) when missing; nullptr when the root is neither
// null nor an object.
Json::Value* section(Json::Value& root, const std::string& section);

// A copy of member `key` of `object`; null when absent or not an object.
Json::Value memberCopy(const Json::Value& object, const std::string& key);

}  // namespace documentMember
