/*
 * Scans a filled-in text for "1 " and, where the digit is a whole number and a listed noun
 * follows, removes the noun's final s. The work is done on a copy, from left to right.
 */
#include "storage/EnglishPlurals.h"

#include <array>
#include <cctype>
#include <string_view>

namespace {

// Each noun must become singular by losing just its last letter; "matches" would not fit here.
constexpr std::array<std::string_view, 8> kCountedNouns{"days",  "decks",   "rounds", "stars",
                                                        "chips", "seconds", "levels", "tables"};

bool standsAlone(const std::string& text, size_t one) {
    if (one == 0) return true;
    const unsigned char before = static_cast<unsigned char>(text[one - 1]);
    return !std::isdigit(before) && before != ',' && before != '.' && before != '$' &&
           before != '-';
}

// Keeps "1 daystar" from matching "days".
bool endsWord(const std::string& text, size_t end) {
    return end == text.size() || !std::isalpha(static_cast<unsigned char>(text[end]));
}

}  // namespace

std::string singularForOne(const std::string& text) {
    std::string result = text;
    for (size_t one = result.find("1 "); one != std::string::npos;
         one = result.find("1 ", one + 1)) {
        if (!standsAlone(result, one)) continue;
        const size_t word = one + 2;
        for (std::string_view noun : kCountedNouns) {
            if (result.compare(word, noun.size(), noun) == 0 &&
                endsWord(result, word + noun.size())) {
                // In "1 days left" the noun starts at 2 and has 4 letters, so index 5, the s,
                // goes.
                result.erase(word + noun.size() - 1, 1);
                break;
            }
        }
    }
    return result;
}
