// Typed reads and section reads of a store tree. A value is present when it
// is neither null nor an empty array or object; a present value that the
// asked type cannot hold reads as absent rather than throwing. A missing key
// is left in the tree as null, as the store's reads always have.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>

namespace documentReads {

// True when section/key is present and of a usable type; `out` (if given)
// gets the value, or 0, 0.0, false or "" when it is not.
bool typed(Json::Value& root, const std::string& section, const std::string& key, std::string* out);
bool typed(Json::Value& root, const std::string& section, const std::string& key, int* out);
bool typed(Json::Value& root, const std::string& section, const std::string& key, bool* out);
bool typed(Json::Value& root, const std::string& section, const std::string& key,
           std::int64_t* out);
bool typed(Json::Value& root, const std::string& section, const std::string& key, double* out);

// The JSON value itself, never converted; an absent one reads as null, or as
// "" when `absentAsEmptyText`.
bool value(Json::Value& root, const std::string& section, const std::string& key, Json::Value* out,
           bool absentAsEmptyText);

// The value as text ("" when absent or not convertible).
std::string text(Json::Value& root, const std::string& section, const std::string& key);

// A copy of the whole tree (empty section), the section (empty key) or one
// member; null when absent.
Json::Value sectionCopy(Json::Value& root, const std::string& section, const std::string& key);

}  // namespace documentReads
