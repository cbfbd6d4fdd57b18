#include "stage/base/DecimalText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace stage {

std::optional<double> parseDecimal(std::string_view text) {
    if (text.empty()) return std::nullopt;
    double value = 0;
#if defined(__cpp_lib_to_chars)
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    if (status != std::errc() || stop != end) return std::nullopt;
#else
    // The libc++ of Emscripten's compiler has no from_chars for floating point:
    // strtod (always the C locale there), held to from_chars's form.
    const char first = text.front();
    if (first != '-' && first != '.' && !std::isdigit(static_cast<unsigned char>(first)))
        return std::nullopt;
    if (text.find_first_of("xX") != std::string_view::npos) return std::nullopt;
    const std::string copy(text);
    char* stop = nullptr;
    errno = 0;
    value = std::strtod(copy.c_str(), &stop);
    if (errno != 0 || stop != copy.c_str() + copy.size()) return std::nullopt;
#endif
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace stage
