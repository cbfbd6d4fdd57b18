#include <cstdarg>
#include <cstdio>

#include "storage/Localisation.h"

namespace {

constexpr std::size_t kFormatCapacity = 2000;

// Length of the UTF-8 sequence that `lead` starts (1 for anything else).
std::size_t sequenceLength(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// `length` shortened so that a character cut by the buffer end is dropped whole.
std::size_t wholeCharacters(const char* text, std::size_t length) {
    std::size_t start = length;
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
    if (start == 0) return length;
    const std::size_t lead = start - 1;
    return lead + sequenceLength(static_cast<unsigned char>(text[lead])) > length ? lead : length;
}

}  // namespace

std::string formatStr(const char* format, ...) {
    if (format == nullptr) return {};
    char buffer[kFormatCapacity];
    va_list arguments;
    va_start(arguments, format);
    const int needed = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    if (needed < 0) return {};
    const auto length = static_cast<std::size_t>(needed);
    if (length < kFormatCapacity) return std::string(buffer, length);
    return std::string(buffer, wholeCharacters(buffer, kFormatCapacity - 1));
}
