// Typed reads of JSON values that came from outside (files, the host), which
// never throw: a value the asked type cannot hold (text for a number, a number
// out of the type's range, an array for a text) reads as absent, as does a
// null or an empty array or object. The document store's typed reads and
// every reader of game data go through these.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>

namespace valueReads {

// True and `*out` set when `value` is present and of a usable type; otherwise
// false and `*out` untouched. A text takes a number or a boolean as written.
bool read(const Json::Value& value, std::string* out);
bool read(const Json::Value& value, int* out);
bool read(const Json::Value& value, bool* out);
bool read(const Json::Value& value, std::int64_t* out);
bool read(const Json::Value& value, double* out);

// Like read() for a whole number, and a text that is a whole decimal number
// (an optional '-' and digits, nothing else) in the type's range counts as
// that number: how a hand or another program may have stored a record's number.
bool readWhole(const Json::Value& value, std::int64_t* out);
bool readWhole(const Json::Value& value, int* out);

// Member `key` of `object`; null when `object` is not an object or has no such member.
const Json::Value& member(const Json::Value& object, const char* key);
// Element `index` of `array`; null when `array` is not an array or is too short.
const Json::Value& element(const Json::Value& array, int index);

// The value as T, or T{} (0, 0.0, false, "") when absent or unusable.
template <class T>
T valueOr(const Json::Value& value, T absent = T{}) {
    T out = absent;
    read(value, &out);
    return out;
}

// Member `key` of `object` as T, or T{} when absent or unusable.
template <class T>
T memberOr(const Json::Value& object, const char* key, T absent = T{}) {
    return valueOr<T>(member(object, key), absent);
}

}  // namespace valueReads
