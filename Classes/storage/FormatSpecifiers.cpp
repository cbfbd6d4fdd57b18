/*
 * Reduces a printf-style format to the list of arguments it would read, so that two formats, or a
 * format and a known argument list, can be compared. Flags, digits and dots leave no entry, since
 * they take nothing from the arguments. One position runs through the text, moved past each
 * specifier before the next '%' is sought.
 */
#include "storage/FormatSpecifiers.h"

#include <algorithm>
#include <string>

#include "stage/base/Log.h"

namespace {

constexpr std::string_view kFlags = "-+ #0'";
constexpr std::string_view kLengthLetters = "hlLqjzt";
constexpr std::string_view kConversions = "diouxXeEfFgGaAcspn";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips digits or a '*' (recorded as an argument) at `at`.
void skipCount(std::string_view format, std::size_t& at, std::vector<std::string>& out) {
    if (at < format.size() && format[at] == '*') {
        out.emplace_back("*");
        ++at;
        return;
    }
    while (at < format.size() && isDigit(format[at])) ++at;
}

// Reads the specifier whose '%' is at `at - 1`; leaves `at` after it.
void readSpecifier(std::string_view format, std::size_t& at, std::vector<std::string>& out) {
    while (at < format.size() && kFlags.find(format[at]) != std::string_view::npos) ++at;
    skipCount(format, at, out);
    if (at < format.size() && format[at] == '.') skipCount(format, ++at, out);
    std::string specifier;
    while (at < format.size() && kLengthLetters.find(format[at]) != std::string_view::npos)
        specifier += format[at++];
    if (at < format.size() && kConversions.find(format[at]) != std::string_view::npos) {
        // For "%-5.*lld" the flag and the width leave nothing, the '*' is already recorded, and
        // "lld" is added here: {"*", "lld"}.
        out.push_back(specifier + format[at++]);
        return;
    }
    // A '%' that ends the text gives "?" alone; "%1$s" gives "?$", as the digit is skipped like a
    // width.
    std::string invalid = "?";
    if (at < format.size()) invalid += format[at++];
    out.push_back(invalid);
}

}  // namespace

std::vector<std::string> conversionSpecifiers(std::string_view format) {
    std::vector<std::string> specifiers;
    std::size_t at = 0;
    while ((at = format.find('%', at)) != std::string_view::npos) {
        ++at;
        if (at < format.size() && format[at] == '%') {
            ++at;
            continue;
        }
        readSpecifier(format, at, specifiers);
    }
    return specifiers;
}

bool sameConversionSpecifiers(std::string_view first, std::string_view second) {
    return conversionSpecifiers(first) == conversionSpecifiers(second);
}

bool readsAtMost(std::string_view format, const std::vector<std::string>& given) {
    const std::vector<std::string> read = conversionSpecifiers(format);
    // The sizes are compared first because std::equal would otherwise run past the end of a
    // shorter list. With {"d", "s"} given, {"d"} passes and {"s"} does not.
    if (read.size() <= given.size() && std::equal(read.begin(), read.end(), given.begin()))
        return true;
    stage::log("The text \"%.*s\" reads other arguments than it is given; shown as it is",
               static_cast<int>(format.size()), format.data());
    return false;
}
