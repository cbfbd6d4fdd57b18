/*
 * Checks which text a device language gets and how printf formats are filled and compared. The
 * fixture puts a small language file into the bundle and sets the device language; TRANS then
 * gives the English entry if it is usable, and otherwise the Chinese text it was called with. An
 * entry is usable when it is non-empty text that reads the same arguments as its key, which is
 * where the specifier functions tested at the end come in. The formatStr and specifier tests need
 * neither the fixture nor the table.
 */
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "stage/base/DeviceLanguage.h"
#include "storage/FormatSpecifiers.h"
#include "storage/GameData.h"
#include "storage/Localisation.h"
#include "storage/fileOperation.h"

namespace {

// Holds sound entries next to unusable ones: an empty text, a number instead of a text, one that
// reads %s where the key has %d, and one that reads an argument too many.
const char* const kLanguageFile = R"({
   "english" : {
      "总计" : "Total",
      "空" : "",
      "数字" : 5,
      "欢迎进入第%d关！" : "Welcome to level %d!",
      "赌场赠送的%d还有%d秒到账，请耐心等待！" : "The gift of %d arrives in %d seconds",
      "祝贺！今天签到获得筹码：%d！" : "Congratulations! You got %s chips!",
      "投注筹码总数不能超过%d!" : "At most %d chips, %d more"
   },
   "french" : { "总计" : "Le total" }
})";

class LocalisationTest : public StoreFixture {
protected:
    // The device language outlives the test, so it is reset here and cannot turn up in the next
    // one.
    void TearDown() override {
        stage::setDeviceLanguage("");
        StoreFixture::TearDown();
    }
    void installLanguageFile() {
        // Two constants of the same name: the qualified one is the name of the file, the other its
        // contents.
        writeFile(bundlePath(gamedata::kLanguageFile), kLanguageFile);
        // Another app file in between, so that the app cache reads language.txt afresh.
        fileOperation::readAppSection("", "", freshName("other"), "");
    }
};

// The table is process-wide and loaded once, so its life is one test.
TEST_F(LocalisationTest, TableLifeFromChineseDeviceToMissingFileToLoaded) {
    // The steps depend on their order. The app cache is filled with value 1 and the file then
    // changed to 2, so a later answer of 1 proves that the cached tree is still in use.
    const std::string config = freshName("config");
    writeStored(bundlePath(config), R"({"system": {"value": 1}})", "");
    EXPECT_EQ(fileOperation::readAppConfig("system", "value", config, ""), "1");

    stage::setDeviceLanguage("zh_CN");
    EXPECT_TRUE(isChinese());
    EXPECT_EQ(TRANS("总计"), "总计");
    // language.txt was not read: the app cache still holds config.
    writeStored(bundlePath(config), R"({"system": {"value": 2}})", "");
    EXPECT_EQ(fileOperation::readAppConfig("system", "value", config, ""), "1");

    stage::setDeviceLanguage("en_US");
    EXPECT_FALSE(isChinese());
    EXPECT_EQ(TRANS("总计"), "总计") << "no language.txt yet";
    // Without a file the table is null, but that outcome is not kept as final; otherwise the file
    // installed next would never be read.
    EXPECT_TRUE(getLangRoot("english")->isNull());

    installLanguageFile();
    EXPECT_EQ(TRANS("总计"), "Total") << "the load is tried again";
    // Once a table is loaded the requested language no longer matters: asking for "french" still
    // gives the English table.
    EXPECT_EQ((*getLangRoot("french"))["总计"], "Total") << "the first table found stays";
}

struct TranslationCase {
    const char* text;
    const char* expected;
};

class TranslationTest : public LocalisationTest,
                        public ::testing::WithParamInterface<TranslationCase> {
protected:
    // The base comes first, as the bundle directory it prepares is needed for the language file.
    void SetUp() override {
        LocalisationTest::SetUp();
        installLanguageFile();
        stage::setDeviceLanguage("en");
    }
};

TEST_P(TranslationTest, EnglishDevice) {
    EXPECT_EQ(TRANS(GetParam().text), GetParam().expected);
}

// A refused entry falls back to the Chinese key. The risk is real: %s would take the caller's int
// for a pointer, and a second %d would read an argument that was never passed.
INSTANTIATE_TEST_SUITE_P(
    Entries, TranslationTest,
    ::testing::Values(TranslationCase{"总计", "Total"}, TranslationCase{"没有这个", "没有这个"},
                      TranslationCase{"空", "空"}, TranslationCase{"数字", "数字"},
                      TranslationCase{"欢迎进入第%d关！", "Welcome to level %d!"},
                      TranslationCase{"赌场赠送的%d还有%d秒到账，请耐心等待！",
                                      "The gift of %d arrives in %d seconds"},
                      // Translations that would read other arguments are not used.
                      TranslationCase{"祝贺！今天签到获得筹码：%d！",
                                      "祝贺！今天签到获得筹码：%d！"},
                      TranslationCase{"投注筹码总数不能超过%d!", "投注筹码总数不能超过%d!"}));

TEST(FormatStr, FillsPrintfFormats) {
    EXPECT_EQ(formatStr("%d", 30), "30");
    // The LL argument exceeds 32 bits and must match %lld exactly, since variadic arguments are
    // not converted to what the format expects.
    EXPECT_EQ(formatStr("第%d关，得到%lld分", 3, 12345678901LL), "第3关，得到12345678901分");
    EXPECT_EQ(formatStr("%s", ""), "");
    EXPECT_EQ(formatStr(nullptr), "");
}

// Lengths are counted in bytes, not characters.
struct CutCase {
    std::string text;
    std::size_t expectedLength;
};

class FormatStrCutTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(FormatStrCutTest, NeverBeyondTheBufferNorInsideACharacter) {
    const std::string result = formatStr("%s", GetParam().text.c_str());
    EXPECT_EQ(result.size(), GetParam().expectedLength);
    // Whatever is cut, the result must be an unchanged beginning of the text.
    EXPECT_EQ(result, GetParam().text.substr(0, result.size()));
}

std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// The limit is 1999 bytes, less when it falls inside a character. "中" takes 3 bytes: 666 of them
// make 1998 and one more would need 2001. After "xx" there is room for 665, 2 + 1995 = 1997. The
// emoji takes 4 bytes, so 499 fit, 1996.
INSTANTIATE_TEST_SUITE_P(
    Lengths, FormatStrCutTest,
    ::testing::Values(CutCase{std::string(1999, 'x'), 1999}, CutCase{std::string(2000, 'x'), 1999},
                      CutCase{std::string(100000, 'x'), 1999}, CutCase{repeated("中", 666), 1998},
                      CutCase{repeated("中", 700), 1998},
                      CutCase{std::string("x").append(repeated("中", 700)), 1999},
                      CutCase{std::string("xx").append(repeated("中", 700)), 1997},
                      CutCase{repeated("😀", 600), 1996}));

// One entry per argument read: the conversion letter with its length modifier, without flags,
// width or precision. A * is an entry of its own because it takes an int from the arguments.
struct SpecifierCase {
    const char* format;
    std::vector<std::string> specifiers;
};

class FormatSpecifierTest : public ::testing::TestWithParam<SpecifierCase> {};

TEST_P(FormatSpecifierTest, ArgumentsReadInOrder) {
    EXPECT_EQ(conversionSpecifiers(GetParam().format), GetParam().specifiers) << GetParam().format;
}

// A space is a valid printf flag, so "50% off" really reads an octal number. A lone % at the end
// and the positional form give marks with "?", which match no ordinary specifier.
INSTANTIATE_TEST_SUITE_P(
    Formats, FormatSpecifierTest,
    ::testing::Values(SpecifierCase{"no format", {}}, SpecifierCase{"%d", {"d"}},
                      SpecifierCase{"100%%", {}}, SpecifierCase{"$%s!", {"s"}},
                      SpecifierCase{"%d and %lld", {"d", "lld"}}, SpecifierCase{"%-08.3lf", {"lf"}},
                      SpecifierCase{"%*.*f", {"*", "*", "f"}}, SpecifierCase{"% +#x", {"x"}},
                      SpecifierCase{"100%", {"?"}}, SpecifierCase{"50% off", {"o"}},
                      SpecifierCase{"%1$d", {"?$"}}, SpecifierCase{"%n", {"n"}}));

TEST(FormatSpecifiers, SameArgumentsDespiteWidthsAndText) {
    EXPECT_TRUE(sameConversionSpecifiers("第%d关", "level %3d"));
    EXPECT_TRUE(sameConversionSpecifiers("$%s!", "%-10s"));
    EXPECT_FALSE(sameConversionSpecifiers("%d", "%s"));
    // A long may be wider than an int, so %d and %ld do not read the same argument.
    EXPECT_FALSE(sameConversionSpecifiers("%d", "%ld"));
    EXPECT_FALSE(sameConversionSpecifiers("%d%d", "%d"));
    // The percent sign in the translation starts a conversion after the space flag, while the key
    // has none.
    EXPECT_FALSE(sameConversionSpecifiers("总计", "100% total"));
}

}  // namespace
