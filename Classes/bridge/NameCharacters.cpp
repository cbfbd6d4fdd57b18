#include "bridge/NameCharacters.h"

#include <algorithm>
#include <array>
#include <utility>

namespace nameCharacters {

namespace {

using Range = std::pair<char32_t, char32_t>;

bool inRanges(char32_t c, const auto& ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [c](const Range& r) { return c >= r.first && c <= r.second; });
}

// The bytes a UTF-8 sequence takes after its lead byte, and the lead's bits;
// -1 for a byte that cannot lead.
int continuationBytes(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) return bits = lead, 0;
    if ((lead & 0xE0) == 0xC0) return bits = lead & 0x1F, 1;
    if ((lead & 0xF0) == 0xE0) return bits = lead & 0x0F, 2;
    if ((lead & 0xF8) == 0xF0) return bits = lead & 0x07, 3;
    return -1;
}

constexpr std::array<char32_t, 4> kSmallestOfLength{0, 0x80, 0x800, 0x10000};

}  // namespace

std::optional<std::u32string> decode(std::string_view text) {
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const int more = continuationBytes(static_cast<unsigned char>(text[i++]), c);
        if (more < 0 || text.size() - i < static_cast<std::size_t>(more)) return std::nullopt;
        for (int k = 0; k < more; ++k) {
            const auto byte = static_cast<unsigned char>(text[i++]);
            if ((byte & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (byte & 0x3F);
        }
        if (c < kSmallestOfLength[static_cast<std::size_t>(more)] || c > 0x10FFFF ||
            (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        decoded += c;
    }
    return decoded;
}

bool isSpace(char32_t c) {
    static constexpr std::array<Range, 7> spaces{{{0x20, 0x20},
                                                  {0xA0, 0xA0},
                                                  {0x1680, 0x1680},
                                                  {0x2000, 0x200A},
                                                  {0x202F, 0x202F},
                                                  {0x205F, 0x205F},
                                                  {0x3000, 0x3000}}};
    return inRanges(c, spaces);
}

bool isInvisible(char32_t c) {
    static constexpr std::array<Range, 13> invisible{{
        {0xAD, 0xAD},        // soft hyphen
        {0x34F, 0x34F},      // combining grapheme joiner
        {0x61C, 0x61C},      // Arabic letter mark
        {0x115F, 0x1160},    // Hangul fillers
        {0x180E, 0x180E},    // Mongolian vowel separator
        {0x200B, 0x200F},    // zero-width space, joiners, direction marks
        {0x2060, 0x2065},    // word joiner, invisible operators
        {0x206A, 0x206F},    // deprecated format characters
        {0x3164, 0x3164},    // Hangul filler
        {0xFEFF, 0xFEFF},    // zero-width no-break space
        {0xFFA0, 0xFFA0},    // half-width Hangul filler
        {0xFFF9, 0xFFFB},    // interlinear annotation
        {0xE0000, 0xE007F},  // tags
    }};
    return inRanges(c, invisible);
}

bool isControl(char32_t c) {
    static constexpr std::array<Range, 4> controls{{
        {0x00, 0x1F},      // C0 controls
        {0x7F, 0x9F},      // delete and C1 controls
        {0x2028, 0x202E},  // line and paragraph separators, embeddings, overrides
        {0x2066, 0x2069},  // isolates
    }};
    return inRanges(c, controls);
}

}  // namespace nameCharacters
