// Collecting the texts a translation must cover: the string literals of C++
// sources (comments skipped, escapes decoded, adjacent literals joined, raw
// strings read) and the string values of JSON documents; and telling which of
// them hold Chinese.
#pragma once

#include <json/value.h>

#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> stringLiterals(std::string_view source);

// Every string value in the tree (member names not included).
void collectStrings(const Json::Value& tree, std::vector<std::string>& out);

// Whether the UTF-8 text holds a CJK ideograph.
bool hasChinese(std::string_view text);
