/*
 * Checks which tree the store answers from as files change, vanish or turn out damaged. It keeps
 * one tree for bundled files and one for saved documents, and reads a file again when another name
 * is asked for, not when the passphrase or the bytes on disk change. That state outlives a single
 * call, so each test takes new names from freshName. Files are placed or read directly with
 * writeStored and readStored, to set the disk against the tree.
 */
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "storage/fileOperation.h"

namespace {

const std::string kCode = "store test passphrase";

class StoreCacheTest : public StoreFixture {};

TEST_F(StoreCacheTest, AppCacheReloadsForAnotherFileButNotForANewPassphrase) {
    const std::string config = freshName("config");
    const std::string language = freshName("language");
    writeStored(bundlePath(config), R"({"system": {"value": 1}})", kCode);
    writeStored(bundlePath(language), R"({"english": {"a": "b"}})", "");

    int value = 0;
    EXPECT_TRUE(fileOperation::readAppConfig("system", "value", &value, config, kCode));
    EXPECT_EQ(value, 1);
    // A new passphrase alone does not reload: the tree still holds the first reading.
    writeStored(bundlePath(config), R"({"system": {"value": 2}})", kCode);
    // The wrong passphrase goes unnoticed because the file is not opened: the value is still 1
    // while the disk already holds 2.
    EXPECT_TRUE(fileOperation::readAppConfig("system", "value", &value, config, "another key"));
    EXPECT_EQ(value, 1);
    // Switching files reloads, and switching back reloads again.
    EXPECT_EQ(fileOperation::readAppConfig("english", "a", language, ""), "b");
    EXPECT_TRUE(fileOperation::readAppConfig("system", "value", &value, config, kCode));
    EXPECT_EQ(value, 2);
}

TEST_F(StoreCacheTest, DocumentTreeIsTheAuthorityBetweenWrites) {
    const std::string custom = freshName("custom");
    EXPECT_FALSE(fileOperation::docFileExists(custom));
    EXPECT_TRUE(fileOperation::writeDocConfig("userInfo", "giftTime", 7, custom, kCode));
    EXPECT_TRUE(fileOperation::docFileExists(custom));
    // Changed on disk behind the store's back: not re-read while the name stays.
    writeStored(savePath(custom), R"({"userInfo": {"giftTime": 99}})", kCode);
    int giftTime = 0;
    // The 7 comes from the tree, not the 99 on disk. A save writes the whole tree, so such a
    // change from outside is lost at the next one.
    EXPECT_TRUE(fileOperation::readDocConfig("userInfo", "giftTime", &giftTime, custom, kCode));
    EXPECT_EQ(giftTime, 7);
}

TEST_F(StoreCacheTest, DocumentCacheReloadsForAnotherFileButNotForANewPassphrase) {
    const std::string first = freshName("custom");
    const std::string second = freshName("custom");
    writeStored(savePath(first), R"({"userInfo": {"playDate": 1}})", kCode);
    writeStored(savePath(second), R"({"userInfo": {"playDate": 2}})", kCode);
    int day = 0;
    EXPECT_TRUE(fileOperation::readDocConfig("userInfo", "playDate", &day, first, kCode));
    EXPECT_EQ(day, 1);
    EXPECT_TRUE(fileOperation::readDocConfig("userInfo", "playDate", &day, second, kCode));
    EXPECT_EQ(day, 2);
    // The second document took the place of the first in the cache, so this reads the first from
    // disk again.
    EXPECT_TRUE(fileOperation::readDocConfig("userInfo", "playDate", &day, first, kCode));
    EXPECT_EQ(day, 1);
    // Another passphrase alone keeps the tree read under the first one; a save
    // stores it under the passphrase it is given.
    const std::string otherCode = "another passphrase";
    EXPECT_TRUE(fileOperation::readDocConfig("userInfo", "playDate", &day, first, otherCode));
    EXPECT_EQ(day, 1);
    // Without a section and a value this saves the tree as it is. It is also how a document moves
    // to another passphrase.
    EXPECT_TRUE(fileOperation::writeDocConfig(first, otherCode));
    EXPECT_EQ(readStored(savePath(first), otherCode)["userInfo"]["playDate"], 1);
    // The other passphrase was never tried on the old file, so there was no failure to log.
    EXPECT_TRUE(logLines.empty());
}

TEST_F(StoreCacheTest, MissingDocumentReadsEmptyAndTheFirstWriteCreatesIt) {
    const std::string custom = freshName("custom");
    std::string name;
    EXPECT_FALSE(fileOperation::readDocConfig("userInfo", "lastUserID", &name, custom, kCode));
    // Reading a missing document reports failure but must not create the file.
    EXPECT_FALSE(fileOperation::docFileExists(custom));
    EXPECT_EQ(fileOperation::readDocSection("", "", custom, kCode).isObject(), true);
    EXPECT_TRUE(fileOperation::writeDocConfig("userInfo", "lastUserID", "Guest", custom, kCode));
    EXPECT_EQ(readStored(savePath(custom), kCode)["userInfo"]["lastUserID"], "Guest");
}

TEST_F(StoreCacheTest, EmptyDocumentFileIsAnEmptyDocument) {
    const std::string custom = freshName("custom");
    // A file of no bytes is not treated as damage: nothing is logged and the next write goes
    // through.
    writeFile(savePath(custom), "");
    EXPECT_TRUE(fileOperation::readDocSection("", "", custom, kCode).isObject());
    EXPECT_TRUE(fileOperation::writeDocConfig("setting", "musicVolume", 0.5, custom, kCode));
    EXPECT_EQ(readStored(savePath(custom), kCode)["setting"]["musicVolume"].asDouble(), 0.5);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(StoreCacheTest, DeleteLeavesTheCachedTreeForTheNextWrite) {
    const std::string custom = freshName("custom");
    EXPECT_TRUE(fileOperation::writeDocConfig("userInfo", "playDate", 20000, custom, kCode));
    // Removes only the file. The next write brings back the earlier members too, so a caller that
    // wants an empty document can't get it by deleting alone.
    fileOperation::deleteDocumentData(custom);
    EXPECT_FALSE(fileOperation::docFileExists(custom));
    EXPECT_TRUE(fileOperation::writeDocConfig("userInfo", "signInDate", 20001, custom, kCode));
    const Json::Value stored = readStored(savePath(custom), kCode);
    EXPECT_EQ(stored["userInfo"]["playDate"], 20000);
    EXPECT_EQ(stored["userInfo"]["signInDate"], 20001);
}

TEST_F(StoreCacheTest, MissingOrDamagedAppFileLeavesTheTreeAsItWas) {
    const std::string config = freshName("config");
    writeStored(bundlePath(config), R"({"system": {"value": 3}})", kCode);
    int value = 0;
    EXPECT_TRUE(fileOperation::readAppConfig("system", "value", &value, config, kCode));
    EXPECT_TRUE(appRootLoaded(config));
    const std::string damaged = freshName("damaged");
    // 48 bytes are three whole cipher blocks, so the length is fine and only the content is wrong.
    writeFile(bundlePath(damaged), std::string(48, '\x5a'));
    const std::string missing = freshName("missing");
    for (const std::string& file : {damaged, missing}) {
        // The 3 belongs to the first file, yet it is returned for another name. The value alone
        // doesn't show this; appRootLoaded does.
        EXPECT_EQ(fileOperation::readAppSection("system", "value", file, kCode), 3) << file;
        // The tree still held is not the one asked for.
        EXPECT_FALSE(appRootLoaded(file)) << file;
        EXPECT_FALSE(appRootLoaded(config)) << file;
    }
    // One line for each file that could not be loaded; asking appRootLoaded adds none.
    EXPECT_EQ(logLines.size(), 2u);
}

TEST_F(StoreCacheTest, AppFileMissingAtFirstIsReadOnceItIsThere) {
    const std::string config = freshName("config");
    int value = 0;
    // Missing: the tree stays as an earlier file left it.
    fileOperation::readAppConfig("system", "value", &value, config, kCode);
    writeStored(bundlePath(config), R"({"system": {"value": 4}})", kCode);
    // The same name as before, yet it must be read now: a failed load may not count as loaded, or
    // the file would stay unseen until another name was asked for.
    EXPECT_TRUE(fileOperation::readAppConfig("system", "value", &value, config, kCode));
    EXPECT_EQ(value, 4);
}

}  // namespace
