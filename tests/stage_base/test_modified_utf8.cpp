// Standard UTF-8 against the modified UTF-8 of the JNI string functions.
#include <gtest/gtest.h>

#include <string>

#include "stage/base/ModifiedUtf8.h"

namespace {

using namespace std::string_literals;

struct Encoding {
    const char* what;
    // These are std::string, and texts with a NUL use the `s` suffix, because a plain literal
    // would be cut at the NUL.
    std::string utf8;
    std::string modified;
};

// Texts that convert both ways without loss.
// clang-format off
const Encoding roundTrips[] = {
    {"empty", "", ""},
    {"ascii", "Baccarat 100", "Baccarat 100"},
    {"NUL inside", "a\0b"s, "a\xC0\x80" "b"},
    {"NUL alone", "\0"s, "\xC0\x80"},
    {"two-byte", "\xC3\xA9", "\xC3\xA9"},
    {"Chinese", "\xE9\x93\xB6\xE6\x9C\x88", "\xE9\x93\xB6\xE6\x9C\x88"},
    {"last BMP", "\xEF\xBF\xBF", "\xEF\xBF\xBF"},
    {"first beyond BMP", "\xF0\x90\x80\x80", "\xED\xA0\x80\xED\xB0\x80"},
    {"emoji", "\xF0\x9F\x98\x80", "\xED\xA0\xBD\xED\xB8\x80"},
    {"last code point", "\xF4\x8F\xBF\xBF", "\xED\xAF\xBF\xED\xBF\xBF"},
    {"mixed", "A\xF0\x9F\x82\xA1\0\xE7\x8E\x8B"s, "A\xED\xA0\xBC\xED\xB2\xA1\xC0\x80\xE7\x8E\x8B"},
};
// clang-format on

TEST(ModifiedUtf8, ConvertsBothWays) {
    // Each row is checked in both directions. U+1F600 shows the surrogate step: less 0x10000 it is
    // 0xF600, which splits into D83D and DE00, each written as three bytes, ED A0 BD and ED B8 80.
    for (const Encoding& e : roundTrips) {
        EXPECT_EQ(stage::utf8ToModifiedUtf8(e.utf8), e.modified) << e.what;
        EXPECT_EQ(stage::modifiedUtf8ToUtf8(e.modified), e.utf8) << e.what;
    }
}

TEST(ModifiedUtf8, InvalidStandardInputBecomesReplacementCharacters) {
    // U+FFFD in UTF-8. It lies within the BMP, so both encodings write it alike.
    const std::string replacement = "\xEF\xBF\xBD";
    // One replacement stands for each rejected byte, and reading resumes at the next: E9 93 cut
    // short gives two, while E9 before "ab" gives one and keeps both letters. C0 80 is refused
    // here although it is the modified form of NUL.
    const struct {
        const char* what;
        std::string utf8;
        std::string modified;
    } cases[] = {
        {"stray continuation", "a\x80z", "a" + replacement + "z"},
        {"overlong NUL", "\xC0\x80", replacement + replacement},
        {"overlong slash", "\xE0\x80\xAF", replacement + replacement + replacement},
        {"encoded surrogate", "\xED\xA0\x80", replacement + replacement + replacement},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80",
         replacement + replacement + replacement + replacement},
        {"cut short", "ok\xE9\x93", "ok" + replacement + replacement},
        {"lead without continuation",
         "\xE9"
         "ab",
         replacement + "ab"},
        {"invalid lead", "\xFF", replacement},
    };
    for (const auto& c : cases) EXPECT_EQ(stage::utf8ToModifiedUtf8(c.utf8), c.modified) << c.what;
}

TEST(ModifiedUtf8, LoneSurrogatesFromJavaBecomeReplacementCharacters) {
    const std::string replacement = "\xEF\xBF\xBD";
    // In this direction a lone surrogate's three bytes become one replacement, not three. With two
    // highs and a low, the first high is replaced and the second pairs with the low. Literals are
    // split before "b" because a hex escape would take that letter in as another digit.
    const struct {
        const char* what;
        std::string modified;
        std::string utf8;
    } cases[] = {
        {"lone high",
         "a\xED\xA0\xBD"
         "b",
         "a" + replacement + "b"},
        {"lone high at the end", "a\xED\xA0\xBD", "a" + replacement},
        {"lone low",
         "\xED\xB8\x80"
         "b",
         replacement + "b"},
        {"two highs then low", "\xED\xA0\xBD\xED\xA0\xBD\xED\xB8\x80",
         replacement + "\xF0\x9F\x98\x80"},
        {"standard four-byte form", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) EXPECT_EQ(stage::modifiedUtf8ToUtf8(c.modified), c.utf8) << c.what;
}

}  // namespace
