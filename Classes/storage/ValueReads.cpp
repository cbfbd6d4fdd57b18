/*
 * Reads JSON values into C++ types without letting jsoncpp throw on a wrong type. Each read tests
 * the value first and writes the result only on success, so a failed read leaves the caller's
 * variable as it was. The lookups give a shared null value for what is absent, which the reads
 * then refuse, so the two can be chained without checks between them.
 */
#include "storage/ValueReads.h"

#include <charconv>
#include <string_view>

namespace valueReads {

namespace {

// Whole 64-bit range as doubles: [-2^63, 2^63).
constexpr double kInt64Low = -9223372036854775808.0;
// Excluded from the range: 2^63 is one more than the largest int64, which a double cannot hold
// exactly.
constexpr double kInt64High = 9223372036854775808.0;

// Takes an optional '-' and digits only: "-12" reads as -12, while "", "-", "+5", " 5" and "1.5"
// are refused.
template <class T>
bool readWholeText(const Json::Value& value, T* out) {
    if (!value.isString()) return false;
    const char* begin = nullptr;
    const char* end = nullptr;
    value.getString(&begin, &end);
    const bool negative = begin != end && *begin == '-';
    const char* first = negative ? begin + 1 : begin;
    const std::string_view digits(first, static_cast<std::size_t>(end - first));
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    T number{};
    const std::from_chars_result result = std::from_chars(begin, end, number);
    // Digits alone may still overflow T: "3000000000" fails for a 32-bit int.
    if (result.ec != std::errc() || result.ptr != end) return false;
    *out = number;
    return true;
}

const Json::Value& nullValue() {
    static const Json::Value none;
    return none;
}

}  // namespace

bool read(const Json::Value& value, std::string* out) {
    // An empty string is not empty() to jsoncpp, so "" counts as a value here.
    if (value.empty() || (!value.isString() && !value.isNumeric() && !value.isBool())) return false;
    *out = value.asString();
    return true;
}

bool read(const Json::Value& value, int* out) {
    // Null is convertible to int in jsoncpp, so without the empty() test it would read as 0.
    if (value.empty() || !value.isConvertibleTo(Json::intValue)) return false;
    *out = value.asInt();
    return true;
}

bool read(const Json::Value& value, bool* out) {
    if (value.empty() || !value.isConvertibleTo(Json::booleanValue)) return false;
    *out = value.asBool();
    return true;
}

bool read(const Json::Value& value, std::int64_t* out) {
    const bool realInRange =
        value.isDouble() && value.asDouble() >= kInt64Low && value.asDouble() < kInt64High;
    // A fraction is cut toward zero, 2.9 giving 2.
    if (value.empty() || (!value.isBool() && !value.isInt64() && !realInRange)) return false;
    *out = value.asInt64();
    return true;
}

bool read(const Json::Value& value, double* out) {
    if (value.empty() || !value.isConvertibleTo(Json::realValue)) return false;
    *out = value.asDouble();
    return true;
}

bool readWhole(const Json::Value& value, std::int64_t* out) {
    return read(value, out) || readWholeText(value, out);
}

bool readWhole(const Json::Value& value, int* out) {
    return read(value, out) || readWholeText(value, out);
}

const Json::Value& member(const Json::Value& object, const char* key) {
    // Tested first because find throws on a value that is neither an object nor null.
    if (!object.isObject()) return nullValue();
    const Json::Value* found = object.find(key, key + std::char_traits<char>::length(key));
    return found != nullptr ? *found : nullValue();
}

const Json::Value& element(const Json::Value& array, int index) {
    if (!array.isArray() || index < 0 || index >= static_cast<int>(array.size()))
        return nullValue();
    return array[static_cast<Json::ArrayIndex>(index)];
}

}  // namespace valueReads
