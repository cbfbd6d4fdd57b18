// Conversion between standard UTF-8 and the modified UTF-8 that the JNI string
// functions speak. Modified UTF-8 writes NUL as the two bytes C0 80 and a
// character beyond U+FFFF as its UTF-16 surrogate pair, three bytes per half;
// everything else is encoded alike.
#pragma once

#include <string>
#include <string_view>

namespace stage {

// Standard UTF-8 to modified UTF-8. NUL bytes inside the text survive as C0 80.
// An invalid sequence (stray byte, overlong form, encoded surrogate, beyond
// U+10FFFF, cut short) becomes U+FFFD.
std::string utf8ToModifiedUtf8(std::string_view utf8);

// Modified UTF-8 to standard UTF-8: C0 80 becomes NUL, a surrogate pair the
// four-byte form of its character. A lone surrogate or an invalid sequence
// becomes U+FFFD. Standard four-byte forms are accepted as they are.
std::string modifiedUtf8ToUtf8(std::string_view modified);

}  // namespace stage
