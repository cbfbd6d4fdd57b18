// English counts of one: "1 days" reads "1 day", and only a lone 1 counts.
#include <gtest/gtest.h>

#include <string>

#include "storage/EnglishPlurals.h"

namespace {

TEST(EnglishPlurals, OneOfACountedNounIsSingular) {
    const struct {
        std::string text;
        std::string read;
    } cases[] = {
        {"Played 1 days", "Played 1 day"},
        {"Rank 1   Played 1 days", "Rank 1   Played 1 day"},
        {"1 decks", "1 deck"},
        {"1 stars, 1 rounds", "1 star, 1 round"},
        // Other numbers, and a 1 that ends a larger one, keep the plural.
        {"Played 11 days", "Played 11 days"},
        {"Played 21 days", "Played 21 days"},
        {"2,001 chips", "2,001 chips"},
        {"$1 chips", "$1 chips"},
        {"-1 rounds", "-1 rounds"},
        // Words that only begin like a counted noun, and nouns not counted, stay.
        {"1 daystar", "1 daystar"},
        {"1 cards", "1 cards"},
        {"1 days.", "1 day."},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(singularForOne(c.text), c.read) << c.text;
}

}  // namespace
