// Every Chinese text the game can show has an English entry in language.txt:
// the string literals of every source under Classes/, the texts of every scene
// file under assets/Resources/interfaceiPhone, and the texts of config.json.
// New files are covered as they appear.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "SourceTexts.h"
#include "stage/base/FileUtils.h"
#include "storage/DocumentFormat.h"
#include "storage/FormatSpecifiers.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = BACCARAT_SOURCE_DIR;

// A file that cannot be read counts as empty text here.
std::string contentsOf(const fs::path& path) {
    return stage::FileUtils::readWholeFile(path.string()).value_or("");
}

std::optional<Json::Value> documentAt(const fs::path& path) {
    return documentFormat::parseDocument(contentsOf(path));
}

// An empty set of extensions accepts every regular file. A directory that does not exist gives an
// empty list, because the iterator would throw on it.
std::vector<fs::path> filesUnder(const fs::path& directory,
                                 const std::set<std::string>& extensions) {
    std::vector<fs::path> found;
    if (!fs::is_directory(directory)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(directory))
        if (entry.is_regular_file() &&
            (extensions.empty() || extensions.count(entry.path().extension().string())))
            found.push_back(entry.path());
    return found;
}

// Chinese text -> where it was first seen.
using TextSources = std::map<std::string, std::string>;

// emplace keeps the entry already there, so a text used in several files is reported with the
// first one found.
void addChinese(const std::vector<std::string>& texts, const fs::path& where, TextSources& out) {
    for (const std::string& text : texts)
        if (hasChinese(text)) out.emplace(text, fs::relative(where, kSource).string());
}

TextSources gameTexts() {
    TextSources texts;
    for (const fs::path& source : filesUnder(kSource / "Classes", {".cpp", ".h", ".hpp", ".cc"}))
        addChinese(stringLiterals(contentsOf(source)), source, texts);
    // No extension is filtered out here, so a file in this directory that is not JSON fails the
    // test. config.json lies elsewhere and is added by hand.
    std::vector<fs::path> documents = filesUnder(kSource / "assets/Resources/interfaceiPhone", {});
    documents.push_back(kSource / "assets/data/config.json");
    for (const fs::path& document : documents) {
        const std::optional<Json::Value> tree = documentAt(document);
        if (!tree) {
            // The failure is recorded without ending the scan, so one run names every broken
            // document.
            ADD_FAILURE() << document << " is not a JSON document";
            continue;
        }
        std::vector<std::string> strings;
        collectStrings(*tree, strings);
        addChinese(strings, document, texts);
    }
    return texts;
}

// ASSERT macros need a function returning void, so a broken file is recorded with EXPECT and
// yields a null value. Callers must check isObject before they use the table.
Json::Value englishTable() {
    const std::optional<Json::Value> language =
        documentAt(kSource / "assets/Resources/language.txt");
    EXPECT_TRUE(language) << "language.txt is not a JSON document";
    return language ? (*language)["english"] : Json::Value();
}

TEST(Translations, EveryChineseTextOfTheGameHasAnEnglishEntry) {
    const Json::Value english = englishTable();
    ASSERT_TRUE(english.isObject());
    const TextSources texts = gameTexts();
    // With no texts collected the loop below would pass without having checked anything.
    EXPECT_FALSE(texts.empty());
    for (const auto& [text, where] : texts) {
        // A missing entry comes back as null and fails isString, so asString is called on real
        // text only. An entry left empty fails as well.
        const Json::Value entry = english.get(text, Json::Value());
        EXPECT_TRUE(entry.isString() && !entry.asString().empty())
            << "no English for \"" << text << "\" (" << where << ")";
    }
}

TEST(Translations, EveryEntryIsEnglishTextReadingTheSameArguments) {
    const Json::Value english = englishTable();
    ASSERT_TRUE(english.isObject());
    for (const std::string& key : english.getMemberNames()) {
        const Json::Value& value = english[key];
        ASSERT_TRUE(value.isString()) << key;
        EXPECT_FALSE(hasChinese(value.asString())) << key;
        // The game's arguments stay the same in both languages, so a key such as "第%d关" needs an
        // English text that also reads one %d. A differing specifier would make printf-style
        // formatting misread its arguments.
        EXPECT_TRUE(sameConversionSpecifiers(key, value.asString()))
            << key << " -> " << value.asString();
    }
}

struct ScanCase {
    const char* source;
    // Expected in source order, with adjacent literals joined and escapes resolved. Texts without
    // Chinese are listed too, since the scan itself does not filter.
    std::vector<std::string> literals;
};

class SourceScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(SourceScanTest, FindsTheLiteralsAsTheCompilerSeesThem) {
    EXPECT_EQ(stringLiterals(GetParam().source), GetParam().literals) << GetParam().source;
}

// The rows cover what could mislead a simple search for quotes: comments, the character '"', and
// the digit separators in 1'000'000, which open no character literal. \x41 and \101 both stand for
// A, which gives "cAA" and a line end. In the raw string the delimiter x keeps the inner quote and
// bracket from ending the text.
INSTANTIATE_TEST_SUITE_P(
    Sources, SourceScanTest,
    ::testing::Values(ScanCase{R"(show(TRANS("总计"));)", {"总计"}},
                      ScanCase{"// \"注释\"\n/* \"也是\" */ f(\"文\");", {"文"}},
                      ScanCase{R"(char q = '"'; g("中");)", {"中"}},
                      ScanCase{R"(int n = 1'000'000; g("中");)", {"中"}},
                      ScanCase{"g(\"第%d关\" /* joined */ \"！\"\n   \"完\");", {"第%d关！完"}},
                      ScanCase{R"(g("a\"b\\", "c\x41\101\n");)", {"a\"b\\", "cAA\n"}},
                      ScanCase{R"(g(u8"中"); g(R"x(原")始)x");)", {"中", "原\")始"}},
                      ScanCase{R"(g("\u4e2d");)", {"中"}}));

TEST(SourceTexts, ChineseMeansIdeographs) {
    // One ideograph is enough, whatever punctuation or format specifiers surround it.
    EXPECT_TRUE(hasChinese("欢迎进入第%d关！"));
    EXPECT_FALSE(hasChinese("！，：")) << "full-width punctuation alone is no text";
    EXPECT_FALSE(hasChinese("sjeton-%s.png"));
}

}  // namespace
