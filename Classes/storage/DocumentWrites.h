// Changes to a store tree in place, before the store saves it whole.
// Replacing a member or a section keeps the comments attached to it.
#pragma once

#include <json/value.h>

#include <string>

namespace documentWrites {

// Sets section/key; false, logged with `file`, when the section holds
// something other than an object.
bool setMember(Json::Value& root, const std::string& section, const std::string& key,
               Json::Value value, const std::string& file);

// Replaces the whole section; false when the root is not an object.
bool setSection(Json::Value& root, const std::string& section, Json::Value value);

}  // namespace documentWrites
