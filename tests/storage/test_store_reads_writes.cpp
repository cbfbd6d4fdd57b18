/*
 * Checks reads and writes of single values, sections and whole documents against one shared JSON
 * text. The fixture class stores that text enciphered twice, in the bundle as the app tree and in
 * the save directory as the document tree, so both read paths can be compared. Write tests go
 * through the tree in memory to a save and then read the file back with readStored, which shows
 * what reached the disk. The order of calls within a test matters, because some document reads
 * insert members that a later save writes out.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "StoreFixture.h"
#include "storage/fileOperation.h"

namespace {

const std::string kCode = "store test passphrase";

// The members of "numbers" are looked up by name from the ReadCase rows, so a key renamed here has
// to be renamed there too. The two comments inside the text are test data as well: they must still
// be there after a save.
const char* const kDocument = R"({
   // the player's settings
   "setting" : {
      "musicVolume" : 0.5, // on the same line
      "name" : "Anna"
   },
   "numbers" : {
      "int" : -7,
      "big" : 5000000000,
      "huge" : 1e30,
      "real" : 2.5,
      "flag" : true,
      "text" : "12",
      "empty" : "",
      "emptyList" : [],
      "emptyObject" : {},
      "list" : [ 1, 2 ],
      "null" : null
   },
   "levels" : [ { "jetton1" : 100 } ]
})";

class StoreReadWriteTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        app = freshName("config");
        doc = freshName("custom");
        writeStored(bundlePath(app), kDocument, kCode);
        writeStored(savePath(doc), kDocument, kCode);
    }
    std::string app;
    std::string doc;
};

// One typed read: found flag and value, for the app and the document tree alike.
struct ReadCase {
    const char* key;
    bool foundInt;
    // Expected content of the output after the read, also when the flag beside it is false: an
    // absent int must come out as 0, not as the 99 it held before.
    int intValue;
    bool foundText;
    const char* textValue;
    bool foundInt64;
    std::int64_t int64Value;
    bool foundDouble;
    double doubleValue;
    bool foundBool;
    bool boolValue;
};

class TypedReadTest : public StoreReadWriteTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(TypedReadTest, FoundFlagAndValue) {
    const ReadCase& c = GetParam();
    for (bool onApp : {true, false}) {
        SCOPED_TRACE(onApp ? "app tree" : "document tree");
        // The starting values differ from what an absent read must leave (0, empty text, false),
        // so a read that fails without touching its output is caught. For "big" the int goes from
        // 99 to 0.
        int i = 99;
        std::string text = "x";
        std::int64_t i64 = 99;
        double real = 99;
        bool flag = true;
        // The pointer type picks the overload, so one lambda serves the five types on both trees.
        // In the document tree the first read of "missing" leaves a null behind, and the later
        // reads of that row must take this null for absent too.
        auto read = [&](auto* out) {
            return onApp ? fileOperation::readAppConfig("numbers", c.key, out, app, kCode)
                         : fileOperation::readDocConfig("numbers", c.key, out, doc, kCode);
        };
        EXPECT_EQ(read(&i), c.foundInt);
        EXPECT_EQ(i, c.intValue);
        EXPECT_EQ(read(&text), c.foundText);
        EXPECT_EQ(text, c.textValue);
        EXPECT_EQ(read(&i64), c.foundInt64);
        EXPECT_EQ(i64, c.int64Value);
        EXPECT_EQ(read(&real), c.foundDouble);
        EXPECT_EQ(real, c.doubleValue);
        EXPECT_EQ(read(&flag), c.foundBool);
        EXPECT_EQ(flag, c.boolValue);
    }
}

// After the key, a row holds flag and value pairs for int, text, int64, double and bool.
// 5000000000 exceeds the int maximum of 2147483647 but fits int64; 1e30 fits neither and is found
// only as text, double and bool. 2.5 is cut to 2 for the integer types, and a number other than
// zero reads as true.
INSTANTIATE_TEST_SUITE_P(
    Values, TypedReadTest,
    ::testing::Values(
        ReadCase{"int", true, -7, true, "-7", true, -7, true, -7.0, true, true},
        ReadCase{"big", false, 0, true, "5000000000", true, 5000000000, true, 5e9, true, true},
        ReadCase{"huge", false, 0, true, "1e+30", false, 0, true, 1e30, true, true},
        ReadCase{"real", true, 2, true, "2.5", true, 2, true, 2.5, true, true},
        ReadCase{"flag", true, 1, true, "true", true, 1, true, 1.0, true, true},
        // A present value the type cannot hold reads as absent instead of throwing.
        ReadCase{"text", false, 0, true, "12", false, 0, false, 0.0, false, false},
        ReadCase{"empty", false, 0, true, "", false, 0, false, 0.0, false, false},
        ReadCase{"list", false, 0, false, "", false, 0, false, 0.0, false, false},
        ReadCase{"emptyList", false, 0, false, "", false, 0, false, 0.0, false, false},
        ReadCase{"emptyObject", false, 0, false, "", false, 0, false, 0.0, false, false},
        ReadCase{"null", false, 0, false, "", false, 0, false, 0.0, false, false},
        ReadCase{"missing", false, 0, false, "", false, 0, false, 0.0, false, false}),
    [](const auto& info) { return std::string(info.param.key); });

TEST_F(StoreReadWriteTest, JsonValueReadOfAnAbsentKeyIsNullForAppAndEmptyTextForDocument) {
    Json::Value value = 5;
    EXPECT_FALSE(fileOperation::readAppConfig("numbers", "missing", &value, app, kCode));
    EXPECT_TRUE(value.isNull());
    EXPECT_FALSE(fileOperation::readDocConfig("numbers", "missing", &value, doc, kCode));
    // Testing the output for null would miss the absence in a document read, whereas the returned
    // flag is false for both trees.
    EXPECT_EQ(value, Json::Value(""));
    // An empty list counts as not found, yet the output still receives the empty array: a false
    // flag does not mean that the value is null.
    EXPECT_FALSE(fileOperation::readAppConfig("numbers", "emptyList", &value, app, kCode));
    EXPECT_EQ(value, Json::Value(Json::arrayValue));
    EXPECT_TRUE(fileOperation::readDocConfig("numbers", "list", &value, doc, kCode));
    EXPECT_EQ(value.size(), 2u);
}

TEST_F(StoreReadWriteTest, MissingKeyReadLeavesANullThatTheNextSaveWrites) {
    int value = 0;
    EXPECT_FALSE(fileOperation::readDocConfig("setting", "voiceVolume", &value, doc, kCode));
    EXPECT_FALSE(fileOperation::readDocConfig("absentSection", "key", &value, doc, kCode));
    // This write names another key, but a save stores the whole tree, so the nulls left by the two
    // reads above go to disk with it.
    EXPECT_TRUE(fileOperation::writeDocConfig("setting", "effectVolume", 0.25, doc, kCode));
    const Json::Value stored = readStored(savePath(doc), kCode);
    ASSERT_TRUE(stored["setting"].isMember("voiceVolume"));
    EXPECT_TRUE(stored["setting"]["voiceVolume"].isNull());
    EXPECT_TRUE(stored["absentSection"].isMember("key"));
    // ... and it reads as absent again.
    EXPECT_FALSE(fileOperation::readDocConfig("setting", "voiceVolume", &value, doc, kCode));
}

// A typed read with an output pointer leaves a null under the key it missed. The reads here add at
// most the section name, so asking "setting" for "nothing" changes nothing in the file.
TEST_F(StoreReadWriteTest, TextAndSectionReadsInsertOnlyTheSection) {
    EXPECT_EQ(fileOperation::readDocConfig("setting", "name", doc, kCode), "Anna");
    EXPECT_EQ(fileOperation::readDocConfig("setting", "nothing", doc, kCode), "");
    EXPECT_EQ(fileOperation::readDocConfig("textSection", "nothing", doc, kCode), "");
    EXPECT_TRUE(fileOperation::readDocSection("otherSection", "key", doc, kCode).isNull());
    // Without a section and key this overload saves the tree as it stands, which makes the traces
    // of the reads above visible in the file.
    EXPECT_TRUE(fileOperation::writeDocConfig(doc, kCode));
    const Json::Value stored = readStored(savePath(doc), kCode);
    EXPECT_FALSE(stored["setting"].isMember("nothing"));
    EXPECT_TRUE(stored.isMember("textSection"));
    EXPECT_TRUE(stored.isMember("otherSection"));
    EXPECT_TRUE(stored["otherSection"].isNull());
}

TEST_F(StoreReadWriteTest, SectionReads) {
    // An empty section name selects the whole tree, and the key passed beside it has no effect.
    const Json::Value whole = fileOperation::readAppSection("", "ignored", app, kCode);
    EXPECT_TRUE(whole.isMember("levels"));
    EXPECT_EQ(fileOperation::readDocSection("", "", doc, kCode), readStored(savePath(doc), kCode));
    EXPECT_EQ(fileOperation::readAppSection("setting", "", app, kCode)["name"], "Anna");
    EXPECT_EQ(fileOperation::readAppSection("setting", "name", app, kCode), "Anna");
    EXPECT_EQ(fileOperation::readAppSection("levels", "", app, kCode)[0]["jetton1"], 100);
    // An array section has no named members; asking for one is absent, not a crash.
    EXPECT_TRUE(fileOperation::readAppSection("levels", "jetton1", app, kCode).isNull());
    int value = 0;
    // A key of digits is not taken for an index: "levels" does have an element 0, but "0" still
    // reads as absent.
    EXPECT_FALSE(fileOperation::readAppConfig("levels", "0", &value, app, kCode));
    EXPECT_EQ(fileOperation::readAppConfig("levels", "0", app, kCode), "");
}

TEST_F(StoreReadWriteTest, EveryWriteOverloadStoresItsType) {
    EXPECT_TRUE(fileOperation::writeDocConfig("w", "text", std::string("abc"), doc, kCode));
    // In C++ a char pointer converts to bool more readily than to std::string, so a literal could
    // end up stored as true. The check below on "def" guards against that.
    EXPECT_TRUE(fileOperation::writeDocConfig("w", "literal", "def", doc, kCode));
    EXPECT_TRUE(fileOperation::writeDocConfig("w", "int", -3, doc, kCode));
    EXPECT_TRUE(fileOperation::writeDocConfig("w", "bool", false, doc, kCode));
    // The value lies below the int range, so narrowing on the way to the file would show.
    EXPECT_TRUE(fileOperation::writeDocConfig("w", "int64", std::int64_t{-9000000000}, doc, kCode));
    EXPECT_TRUE(fileOperation::writeDocConfig("w", "double", 0.125, doc, kCode));
    Json::Value record;
    record["level"] = 3;
    EXPECT_TRUE(fileOperation::writeDocConfig("w", "record", record, doc, kCode));
    // The seven writes each saved the document, so reading it once at the end also shows that
    // later saves keep what earlier ones stored.
    const Json::Value w = readStored(savePath(doc), kCode)["w"];
    EXPECT_EQ(w["text"], "abc");
    EXPECT_EQ(w["literal"], "def");
    EXPECT_TRUE(w["int"].isInt());
    EXPECT_EQ(w["int"], -3);
    EXPECT_TRUE(w["bool"].isBool());
    EXPECT_EQ(w["int64"].asInt64(), -9000000000);
    EXPECT_TRUE(w["double"].isDouble());
    EXPECT_EQ(w["double"].asDouble(), 0.125);
    EXPECT_EQ(w["record"]["level"], 3);
}

TEST_F(StoreReadWriteTest, EmptyKeyReplacesTheWholeSection) {
    Json::Value setting;
    setting["musicVolume"] = 1.0;
    EXPECT_TRUE(fileOperation::writeDocConfig("setting", "", setting, doc, kCode));
    const Json::Value stored = readStored(savePath(doc), kCode)["setting"];
    EXPECT_EQ(stored["musicVolume"].asDouble(), 1.0);
    // "name" was in the section before the write. Its absence shows that the section is replaced
    // and not merged with the new value.
    EXPECT_FALSE(stored.isMember("name"));
}

TEST_F(StoreReadWriteTest, TwoSectionsInOneSave) {
    // Both values are whole sections and need not be objects: a number and a text are stored
    // directly under "a" and "b".
    EXPECT_TRUE(
        fileOperation::writeDocConfig("a", Json::Value(1), "b", Json::Value("two"), doc, kCode));
    const Json::Value stored = readStored(savePath(doc), kCode);
    EXPECT_EQ(stored["a"], 1);
    EXPECT_EQ(stored["b"], "two");
}

TEST_F(StoreReadWriteTest, WritingIntoANonObjectSectionIsRefusedAndKeepsTheData) {
    // "levels" is an array and cannot take a named member. The write is refused instead of turning
    // the array into an object, so element 0 keeps its 100 in the file.
    EXPECT_FALSE(fileOperation::writeDocConfig("levels", "jetton1", 5, doc, kCode));
    EXPECT_EQ(readStored(savePath(doc), kCode)["levels"][0]["jetton1"], 100);
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(StoreReadWriteTest, CommentsSurviveReadAndSaveAlsoOnReplacedMembers) {
    // The comment "on the same line" belongs to musicVolume, the very member replaced here, so
    // putting in a new value must carry the old one's comment over.
    EXPECT_TRUE(fileOperation::writeDocConfig("setting", "musicVolume", 0.75, doc, kCode));
    const std::string text =
        documentFormat::documentText(documentFormat::bytesOf(readFile(savePath(doc))), kCode);
    EXPECT_NE(text.find("// the player's settings"), std::string::npos) << text;
    EXPECT_NE(text.find("// on the same line"), std::string::npos) << text;
    EXPECT_NE(text.find("0.75"), std::string::npos);
}

TEST_F(StoreReadWriteTest, SavedTextIsTheStyledWriterOutputByteForByte) {
    const std::string plain = freshName("plain");
    // An empty passphrase stores the text as it is. This gives the exact bytes with which the
    // enciphered document is compared further down.
    EXPECT_TRUE(fileOperation::writeDocConfig("s", "k", 1, plain, ""));
    EXPECT_EQ(readFile(savePath(plain)), "{\n   \"s\" : {\n      \"k\" : 1\n   }\n}\n");
    const std::string ciphered = freshName("ciphered");
    EXPECT_TRUE(fileOperation::writeDocConfig("s", "k", 1, ciphered, kCode));
    const std::string styled = readFile(savePath(plain));
    // The five lines take 2, 11, 14, 5 and 2 bytes, line ends included. The sizes below depend on
    // this sum, so the test stops here if it is off.
    ASSERT_EQ(styled.size(), 34u);
    // 34 bytes of text: three blocks, the last padded with 14 zeros.
    EXPECT_EQ(readFile(savePath(ciphered)).size(), 48u);
    // This read returns whole deciphered blocks with their padding, hence 48 bytes and not 34.
    // Text and zeros are therefore compared separately.
    const fileOperation::ByteData text = fileOperation::readDocumentData(ciphered, kCode);
    ASSERT_EQ(text.size(), 48u);
    EXPECT_EQ(std::string(text.begin(), text.begin() + 34), styled);
    EXPECT_EQ(fileOperation::ByteData(text.begin() + 34, text.end()),
              fileOperation::ByteData(14, 0));
}

}  // namespace
