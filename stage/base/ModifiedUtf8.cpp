/*
 * Converts text one code point at a time: a Decoder turns bytes into a code point or U+FFFD, and
 * an append function writes it in the target form. One decoder serves both directions; its
 * modifiedForms flag decides whether C0 80 and encoded surrogates get through. Surrogate halves
 * are joined in modifiedUtf8ToUtf8, not in the decoder, which returns each half as a separate
 * value.
 */
#include "stage/base/ModifiedUtf8.h"

#include <cstdint>

namespace stage {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kHighSurrogateFirst = 0xD800;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kSurrogateLast = 0xDFFF;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}
bool isHighSurrogate(char32_t c) {
    return c >= kHighSurrogateFirst && c < kLowSurrogateFirst;
}
bool isLowSurrogate(char32_t c) {
    return c >= kLowSurrogateFirst && c <= kSurrogateLast;
}

// Where the decoder reads from and what it lets through.
struct Decoder {
    std::string_view text;
    size_t position = 0;
    bool modifiedForms = false;  // accept C0 80 and encoded surrogates

    bool done() const { return position >= text.size(); }

    // One code point; an invalid sequence yields U+FFFD and skips its first byte
    // only, so the bytes after it are read afresh.
    char32_t next() {
        const unsigned char lead = static_cast<unsigned char>(text[position]);
        int length = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            ++position;
            return lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            c = lead & 0x07;
        } else {
            // A stray continuation byte (80 to BF) or a byte from F8 up cannot start a sequence.
            ++position;
            return kReplacementCharacter;
        }
        // Checked before the loop below, which reads up to length - 1 bytes past the lead.
        if (position + length > text.size()) {
            ++position;
            return kReplacementCharacter;
        }
        for (int i = 1; i < length; ++i) {
            const unsigned char byte = static_cast<unsigned char>(text[position + i]);
            if (!isContinuation(byte)) {
                ++position;
                return kReplacementCharacter;
            }
            c = (c << 6) | (byte & 0x3F);
        }
        if (!acceptable(c, length)) {
            ++position;
            return kReplacementCharacter;
        }
        position += length;
        return c;
    }

    // Judges the decoded value against the length it was written in. C0 AF decodes to 0x2F, below
    // the 0x80 that two bytes start from, so it is refused as overlong. C0 80 breaks the same rule
    // and therefore needs its exemption first.
    bool acceptable(char32_t c, int length) const {
        static constexpr char32_t shortestFrom[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (modifiedForms && length == 2 && c == 0) return true;
        if (c < shortestFrom[length] || c > kLastCodePoint) return false;
        if (c >= kHighSurrogateFirst && c <= kSurrogateLast) return modifiedForms;
        return true;
    }
};

// Fills from the last byte back, six bits at a time, leaving the top bits for the lead. U+20AC in
// three bytes gives AC, then 82, then E0 | 2, so E2 82 AC. The caller must pick a length that
// holds the value.
void appendUnits(std::string& out, char32_t c, int length) {
    static constexpr unsigned char leadMarks[5] = {0, 0, 0xC0, 0xE0, 0xF0};
    char bytes[4];
    for (int i = length - 1; i > 0; --i) {
        bytes[i] = static_cast<char>(0x80 | (c & 0x3F));
        c >>= 6;
    }
    bytes[0] = static_cast<char>(leadMarks[length] | c);
    out.append(bytes, length);
}

// Standard UTF-8 of one code point (no surrogates).
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        appendUnits(out, c, 2);
    } else if (c < 0x10000) {
        appendUnits(out, c, 3);
    } else {
        appendUnits(out, c, 4);
    }
}

void appendModifiedUtf8(std::string& out, char32_t c) {
    if (c == 0) {
        appendUnits(out, 0, 2);
    } else if (c < 0x10000) {
        appendUtf8(out, c);
    } else {
        // U+1F600 leaves offset 0xF600: its upper ten bits, 0x3D, make D83D and its lower ten,
        // 0x200, make DE00, written as ED A0 BD ED B8 80.
        const char32_t offset = c - 0x10000;
        appendUnits(out, kHighSurrogateFirst + (offset >> 10), 3);
        appendUnits(out, kLowSurrogateFirst + (offset & 0x3FF), 3);
    }
}

}  // namespace

std::string utf8ToModifiedUtf8(std::string_view utf8) {
    std::string out;
    // Half as much again covers four-byte characters growing to six; text with many NULs or
    // invalid bytes can grow further and reallocates.
    out.reserve(utf8.size() + utf8.size() / 2);
    Decoder decoder{utf8};
    while (!decoder.done()) appendModifiedUtf8(out, decoder.next());
    return out;
}

std::string modifiedUtf8ToUtf8(std::string_view modified) {
    std::string out;
    out.reserve(modified.size());
    Decoder decoder{modified, 0, true};
    while (!decoder.done()) {
        char32_t c = decoder.next();
        if (isHighSurrogate(c)) {
            // Remembered because the look-ahead below may consume something that is not a low
            // half.
            const size_t afterHigh = decoder.position;
            // At the end of the text 0 stands in, which fails the low-half test.
            const char32_t low = decoder.done() ? 0 : decoder.next();
            if (isLowSurrogate(low)) {
                // Undoes the split: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
                c = 0x10000 + ((c - kHighSurrogateFirst) << 10) + (low - kLowSurrogateFirst);
            } else {
                c = kReplacementCharacter;
                // Steps back so that what followed the lone half is decoded in its own right;
                // without this an "A" after it would be lost.
                decoder.position = afterHigh;
            }
        } else if (isLowSurrogate(c)) {
            c = kReplacementCharacter;
        }
        appendUtf8(out, c);
    }
    return out;
}

}  // namespace stage
