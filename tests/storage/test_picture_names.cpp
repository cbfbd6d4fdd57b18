#include <gtest/gtest.h>

#include <string>

#include "storage/PictureNames.h"

namespace {

struct NameCase {
    const char* name;
    const char* english;
};

TEST(PictureNames, OnlyTheFirstChineseMarkTurnsEnglish) {
    const NameCase cases[] = {
        {"start_zh.png", "start_en.png"},
        {"a_zh_zh.png", "a_en_zh.png"},  // only the first mark
        {"plain.png", "plain.png"},      // no mark: unchanged
        {"", ""},
        {"_zh", "_en"},                    // the mark at both ends of the name
        {"zh.png", "zh.png"},              // without its underscore it is no mark
        {"voice_en.ogg", "voice_en.ogg"},  // already English
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(englishVariantName(c.name), c.english) << c.name;
    }
}

}  // namespace
