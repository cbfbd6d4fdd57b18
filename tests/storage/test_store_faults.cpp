// The store's sound behaviour where a plain implementation loses data: saves
// that fail say so and leave the old file, and damaged documents are kept
// aside instead of being overwritten by the next save.
#include <gtest/gtest.h>

#include <algorithm>

#include "StoreFixture.h"
#include "storage/GameData.h"
#include "storage/fileOperation.h"

namespace {

const std::string kCode = "store test passphrase";

class StoreFaultTest : public StoreFixture {
protected:
    bool anyLogLineHas(const std::string& text) const {
        return std::any_of(logLines.begin(), logLines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }
    std::vector<std::filesystem::path> damagedCopies(const std::string& name) const {
        std::vector<std::filesystem::path> copies;
        for (const auto& entry : saveDirectoryEntries())
            if (entry.string().starts_with(name + ".damaged-")) copies.push_back(entry);
        return copies;
    }
};

TEST_F(StoreFaultTest, FailedSaveReturnsFalseAndLeavesTheOldFile) {
    const std::string custom = freshName("custom");
    ASSERT_TRUE(fileOperation::writeDocConfig("userInfo", "playDate", 1, custom, kCode));
    const std::string before = readFile(savePath(custom));
    // The temporary file cannot be created where a directory stands.
    std::filesystem::create_directory(savePath(custom + ".saving"));
    EXPECT_FALSE(fileOperation::writeDocConfig("userInfo", "playDate", 2, custom, kCode));
    EXPECT_EQ(readFile(savePath(custom)), before);
    EXPECT_TRUE(anyLogLineHas("Could not save"));
    // The tree keeps the new value; the next save that can write stores it.
    std::filesystem::remove(savePath(custom + ".saving"));
    EXPECT_TRUE(fileOperation::writeDocConfig(custom, kCode));
    EXPECT_EQ(readStored(savePath(custom), kCode)["userInfo"]["playDate"], 2);
}

TEST_F(StoreFaultTest, FailedRenameReturnsFalseAndLeavesNoTemporaryFile) {
    const std::string name = freshName("blocked");
    std::filesystem::create_directories(savePath(name) / "occupied");
    EXPECT_FALSE(fileOperation::writeDocumentData(documentFormat::bytesOf("{}"), name));
    EXPECT_FALSE(std::filesystem::exists(savePath(name + ".saving")));
    EXPECT_FALSE(fileOperation::writeDocConfig("a", "b", 1, "missing-directory/" + name, kCode));
}

// The directory is made once per run; a player who removes it while the game
// runs loses nothing that is saved afterwards.
TEST_F(StoreFaultTest, ASaveRemakesTheWritableDirectoryRemovedSince) {
    const std::string name = freshName("removed");
    ASSERT_TRUE(fileOperation::writeDocConfig("s", "k", 1, name, kCode));
    std::filesystem::remove_all(root / "save");
    ASSERT_TRUE(fileOperation::writeDocConfig("s", "k", 2, name, kCode));
    EXPECT_EQ(readStored(savePath(name), kCode)["s"]["k"].asInt(), 2);
}

// A tree the writer would change is not saved: the file keeps what it held and
// the log names the place.
TEST_F(StoreFaultTest, TextThatWouldNotReadBackIsNotSaved) {
    const std::string custom = freshName("custom");
    ASSERT_TRUE(fileOperation::writeDocConfig("userInfo", "lastUserID", "Anna", custom, kCode));
    const std::string before = readFile(savePath(custom));
    EXPECT_FALSE(
        fileOperation::writeDocConfig("userInfo", "userName", "\xE8\xD3\x86", custom, kCode));
    EXPECT_EQ(readFile(savePath(custom)), before);
    EXPECT_TRUE(anyLogLineHas("userInfo/userName: text that is not valid UTF-8"));
}

TEST_F(StoreFaultTest, SaveLeavesOnlyTheDocument) {
    const std::string custom = freshName("custom");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(fileOperation::writeDocConfig("s", "k", i, custom, kCode));
    EXPECT_EQ(saveDirectoryEntries(), std::vector<std::filesystem::path>{custom});
}

struct DamageCase {
    const char* label;
    std::string bytes;  // empty: a directory stands in the document's place
};

std::string storedUnder(const std::string& json, const std::string& passphrase) {
    const documentFormat::Bytes stored =
        documentFormat::encipher(documentFormat::bytesOf(json), passphrase);
    return std::string(stored.begin(), stored.end());
}

class DamagedDocumentTest : public StoreFaultTest,
                            public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedDocumentTest, IsKeptAsideBeforeTheNextSave) {
    const DamageCase& c = GetParam();
    const std::string custom = freshName("custom");
    if (c.bytes.empty()) {
        std::filesystem::create_directories(savePath(custom) / "inside");
    } else {
        writeFile(savePath(custom), c.bytes);
    }
    // What the store holds in memory before: an empty document.
    fileOperation::readDocSection("", "", freshName("empty"), kCode);
    fileOperation::takeDocumentsKeptAside();
    std::string id;
    EXPECT_FALSE(fileOperation::readDocConfig("userInfo", "lastUserID", &id, custom, kCode));
    const std::vector<std::filesystem::path> copies = damagedCopies(custom);
    ASSERT_EQ(copies.size(), 1u);
    // Start-up takes a document that is no longer there for a first run.
    EXPECT_FALSE(fileOperation::docFileExists(custom));
    EXPECT_TRUE(anyLogLineHas(savePath(copies[0].string()).string())) << "the log says where";
    // Handed out once, for the game to tell the player.
    EXPECT_EQ(fileOperation::takeDocumentsKeptAside(),
              std::vector<std::string>{savePath(copies[0].string()).string()});
    EXPECT_TRUE(fileOperation::takeDocumentsKeptAside().empty());
    if (!c.bytes.empty()) {
        EXPECT_EQ(readFile(savePath(copies[0].string())), c.bytes);
    }
    // The game goes on; the next save writes a new document and leaves the copy alone.
    EXPECT_TRUE(fileOperation::writeDocConfig("userInfo", "lastUserID", "Guest", custom, kCode));
    EXPECT_EQ(readStored(savePath(custom), kCode)["userInfo"]["lastUserID"], "Guest");
    EXPECT_EQ(damagedCopies(custom), copies);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedDocumentTest,
    ::testing::Values(
        DamageCase{"noise", std::string(64, '\x5a')},
        DamageCase{"otherKey",
                   storedUnder(R"({"userInfo":{"lastUserID":"Anna"}})", "another passphrase!")},
        DamageCase{"truncated",
                   storedUnder(R"({"userInfo":{"lastUserID":"Anna"}})", kCode).substr(0, 20)},
        DamageCase{"notAnObject", storedUnder("[1, 2, 3]", kCode)},
        DamageCase{"plainTextUnderCipher", R"({"userInfo":{"lastUserID":"Anna"}})"},
        DamageCase{"unreadable", ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(StoreFaultTest, SecondDamagedFileGetsAnotherName) {
    const std::string first = freshName("custom");
    writeFile(savePath(first), "garbage one");
    fileOperation::readDocSection("", "", first, kCode);
    const std::vector<std::filesystem::path> firstCopies = damagedCopies(first);
    ASSERT_EQ(firstCopies.size(), 1u);
    // The same name damaged again within the same second keeps both copies.
    fileOperation::readDocSection("", "", freshName("other"), kCode);
    writeFile(savePath(first), "garbage two");
    fileOperation::readDocSection("", "", first, kCode);
    EXPECT_EQ(damagedCopies(first).size(), 2u);
}

// A document that parses but is of no use is kept aside on request, and the
// cached tree starts afresh.
TEST_F(StoreFaultTest, ADocumentOfNoUseIsKeptAsideOnRequest) {
    const std::string custom = freshName("custom");
    const std::string stored = storedUnder(R"({"userInfo":5})", kCode);
    writeFile(savePath(custom), stored);
    fileOperation::takeDocumentsKeptAside();
    EXPECT_EQ(fileOperation::readDocSection("userInfo", "", custom, kCode), Json::Value(5));
    ASSERT_TRUE(fileOperation::keepDocumentAside(custom, "holds a number"));
    const std::vector<std::filesystem::path> copies = damagedCopies(custom);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readFile(savePath(copies[0].string())), stored);
    EXPECT_FALSE(fileOperation::docFileExists(custom));
    EXPECT_EQ(fileOperation::readDocSection("", "", custom, kCode), Json::Value(Json::objectValue));
    EXPECT_EQ(fileOperation::takeDocumentsKeptAside().size(), 1u);
    EXPECT_TRUE(anyLogLineHas("holds a number"));
}

TEST_F(StoreFaultTest, DamagedFileThatCannotBeMovedIsNeverOverwritten) {
    // A name so long that the kept-aside name exceeds what the file system allows.
    const std::string custom = freshName(std::string(240, 'c'));
    writeFile(savePath(custom), "garbage");
    fileOperation::readDocSection("", "", custom, kCode);
    EXPECT_TRUE(anyLogLineHas("could not be kept aside"));
    EXPECT_FALSE(fileOperation::writeDocConfig("userInfo", "lastUserID", "Guest", custom, kCode));
    EXPECT_EQ(readFile(savePath(custom)), "garbage");
}

// What a Java host hands over as modified UTF-8 reads as the UTF-8 it means;
// a string no reading can repair is replaced alone, its place logged, and the
// file as it was is copied aside before the save that would replace it.
TEST_F(StoreFaultTest, TextThatIsNoUtf8IsRepairedOrReplacedStringByString) {
    const std::string custom = freshName("custom");
    // U+1F0A1 as two surrogates, and NUL as C0 80: how Java writes them.
    const std::string card = "\xED\xA0\xBC\xED\xB2\xA1";
    const std::string stored =
        storedUnder("{\"userInfo\": {\"lastUserID\": \"q" + card + "\", \"q" + card +
                        "\": {\"userName\": \"A\xC0\x80" + card +
                        "\"},"
                        " \"bob\": {\"userName\": \"B\x95ob\", \"totalScore\": 12}}}",
                    kCode);
    writeFile(savePath(custom), stored);
    fileOperation::takeDocumentsKeptAside();
    const Json::Value users = fileOperation::readDocSection("userInfo", "", custom, kCode);
    EXPECT_EQ(users["lastUserID"], "q\xF0\x9F\x82\xA1");
    EXPECT_EQ(users["q\xF0\x9F\x82\xA1"]["userName"], std::string("A\0\xF0\x9F\x82\xA1", 6));
    EXPECT_EQ(users["bob"]["userName"], "B\xEF\xBF\xBDob");
    EXPECT_EQ(users["bob"]["totalScore"], 12);
    EXPECT_TRUE(anyLogLineHas("userInfo/lastUserID: modified UTF-8 read as UTF-8"));
    EXPECT_TRUE(anyLogLineHas("userInfo/bob/userName: text that is no UTF-8 replaced"));
    EXPECT_TRUE(damagedCopies(custom).empty()) << "nothing is moved while nothing is saved";

    ASSERT_TRUE(fileOperation::writeDocConfig("userInfo", "playDate", 3, custom, kCode));
    const std::vector<std::filesystem::path> copies = damagedCopies(custom);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readFile(savePath(copies[0].string())), stored);
    EXPECT_EQ(fileOperation::takeDocumentsCopiedAside(),
              std::vector<std::string>{savePath(copies[0].string()).string()});
    EXPECT_TRUE(fileOperation::takeDocumentsKeptAside().empty());
    EXPECT_EQ(readStored(savePath(custom), kCode)["userInfo"], [&] {
        Json::Value saved = users;
        saved["playDate"] = 3;
        return saved;
    }());
    ASSERT_TRUE(fileOperation::writeDocConfig("userInfo", "playDate", 4, custom, kCode));
    EXPECT_EQ(damagedCopies(custom).size(), 1u) << "copied once";
}

// The reader drops a comment after the root that is never closed; the data is
// whole all the same, and the comment is kept through saves.
TEST_F(StoreFaultTest, AnUnclosedCommentAfterTheRootIsNoDamage) {
    const std::string custom = freshName("custom");
    writeFile(savePath(custom), storedUnder("{\"s\": {\"k\": 1}}\n// note\n/* left open", kCode));
    fileOperation::takeDocumentsKeptAside();
    EXPECT_EQ(fileOperation::readDocSection("s", "k", custom, kCode), 1);
    EXPECT_TRUE(damagedCopies(custom).empty());
    for (int value : {2, 3}) {
        ASSERT_TRUE(fileOperation::writeDocConfig("s", "k", value, custom, kCode));
        const std::string text = documentFormat::documentText(
            documentFormat::bytesOf(readFile(savePath(custom))), kCode);
        EXPECT_TRUE(text.ends_with("}\n// note\n/* left open\n\n")) << text;
    }
    EXPECT_TRUE(fileOperation::takeDocumentsKeptAside().empty());
    EXPECT_TRUE(fileOperation::takeDocumentsCopiedAside().empty());
}

TEST(GameDataPassphrase, IsTheBuildSettingAndCanBeReplaced) {
    const std::string setting = BACCARAT_DATA_PASSPHRASE_SETTING;
    EXPECT_EQ(gamedata::passphrase(), setting);
    gamedata::setPassphrase("another");
    EXPECT_EQ(gamedata::passphrase(), "another");
    gamedata::setPassphrase(setting);
    EXPECT_EQ(gamedata::effectiveStar3Base(0), 4);
    EXPECT_EQ(gamedata::effectiveStar3Base(6), 6);
}

}  // namespace
