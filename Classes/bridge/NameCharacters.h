// The characters of a typed player name that show nothing or change how the
// rest shows: a name of nothing but these would look empty in the list, and
// one that hides them could pass for another player (the guest above all).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nameCharacters {

// The code points of UTF-8 `text`; nothing when it is not valid UTF-8
// (stray byte, overlong form, encoded surrogate, beyond U+10FFFF, cut short).
std::optional<std::u32string> decode(std::string_view text);

// A space of any width (U+0020, U+00A0, U+3000 and the like): shows as a gap,
// so it may stand between words but is trimmed at the ends.
bool isSpace(char32_t c);

// A character that shows nothing and takes no room (U+200B, U+FEFF, U+00AD,
// the joiners, the direction marks, ...): trimmed at the ends, refused inside.
bool isInvisible(char32_t c);

// What is not text at all: C0 and C1 controls, line and paragraph
// separators, direction embeddings, overrides and isolates. Refused anywhere.
bool isControl(char32_t c);

}  // namespace nameCharacters
