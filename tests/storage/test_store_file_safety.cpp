// Files in the writable directory that are no record, or links planted where
// the store writes: nothing is waited on, read without end, written through
// a link or overwritten, and the player hears of it once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "StoreFixture.h"
#include "storage/DocumentFile.h"
#include "storage/StoreNotices.h"
#include "storage/fileOperation.h"

namespace {

const std::string kCode = "store test passphrase";

class StoreFileSafetyTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        storeNotices::clear();
    }
    void TearDown() override {
        storeNotices::clear();
        StoreFixture::TearDown();
    }
    std::filesystem::path outside() const { return root / "outside.txt"; }
};

struct NotARecord {
    const char* label;
    void (*plant)(const std::filesystem::path& at);
};

void plantFifo(const std::filesystem::path& at) {
    ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0);
}

void plantLinkToZero(const std::filesystem::path& at) {
    std::filesystem::create_symlink("/dev/zero", at);
}

void plantLinkToNull(const std::filesystem::path& at) {
    std::filesystem::create_symlink("/dev/null", at);
}

void plantLargeFile(const std::filesystem::path& at) {
    std::ofstream(at, std::ios::binary)
        << "{}" << std::string(documentFile::kLargestDocument - 1, ' ');
}

// A FIFO would hang the start for ever and /dev/zero grow without end; a file
// beyond 4 MiB is no record either. Each is left where it is, unread, and the
// game plays on an empty record in memory that it does not save over it.
TEST_F(StoreFileSafetyTest, WhatIsNoRegularFileOfAtMost4MiBIsLeftAsItIsAndNeverOverwritten) {
    const NotARecord cases[] = {{"fifo", plantFifo},
                                {"link to /dev/zero", plantLinkToZero},
                                {"link to /dev/null", plantLinkToNull},
                                {"4 MiB and a byte", plantLargeFile}};
    for (const NotARecord& c : cases) {
        SCOPED_TRACE(c.label);
        storeNotices::clear();
        const std::string custom = freshName("custom");
        c.plant(savePath(custom));
        struct stat before;
        ASSERT_EQ(::lstat(savePath(custom).c_str(), &before), 0);

        EXPECT_EQ(fileOperation::readDocSection("", "", custom, kCode),
                  Json::Value(Json::objectValue));
        EXPECT_FALSE(fileOperation::writeDocConfig("userInfo", "lastUserID", "Ann", custom, kCode));
        EXPECT_EQ(fileOperation::readDocConfig("userInfo", "lastUserID", custom, kCode), "Ann");

        struct stat after;
        ASSERT_EQ(::lstat(savePath(custom).c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_TRUE(fileOperation::takeDocumentsKeptAside().empty());
        const std::vector<storeNotices::Notice> told = storeNotices::take();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].kind, storeNotices::Kind::recordLeftUnread);
        EXPECT_EQ(told[0].path, savePath(custom).string());
    }
}

TEST_F(StoreFileSafetyTest, ARecordOfExactly4MiBIsRead) {
    const std::string custom = freshName("custom");
    const std::string text = R"({"userInfo":{"lastUserID":"Ann"}})";
    writeFile(savePath(custom),
              text + std::string(documentFile::kLargestDocument - text.size(), ' '));
    EXPECT_EQ(fileOperation::readDocConfig("userInfo", "lastUserID", custom, ""), "Ann");
    EXPECT_TRUE(storeNotices::take().empty());
}

// A link planted as the save's temporary file, or as the record itself, is
// replaced, never written through: the file it points to stays as it was.
TEST_F(StoreFileSafetyTest, NoSaveWritesThroughALink) {
    const std::string atTemporary = freshName("custom");
    const std::string atRecord = freshName("custom");
    const struct {
        std::string planted;
        std::string saved;
    } cases[] = {{atTemporary + ".saving", atTemporary}, {atRecord, atRecord}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.planted);
        std::ofstream(outside()) << "not the game's";
        std::filesystem::create_symlink(outside(), savePath(c.planted));
        ASSERT_TRUE(fileOperation::writeDocConfig("userInfo", "lastUserID", "Ann", c.saved, kCode));
        EXPECT_EQ(readFile(outside()), "not the game's");
        EXPECT_FALSE(std::filesystem::is_symlink(savePath(c.saved)));
        EXPECT_EQ(readStored(savePath(c.saved), kCode)["userInfo"]["lastUserID"], "Ann");
        EXPECT_FALSE(std::filesystem::exists(
            std::filesystem::symlink_status(savePath(c.saved + ".saving"))));
        std::filesystem::remove(outside());
    }
    // A link that leads nowhere is not followed to make the file it names.
    const std::string dangling = freshName("custom");
    std::filesystem::create_symlink(outside(), savePath(dangling + ".saving"));
    ASSERT_TRUE(fileOperation::writeDocConfig("s", "k", 1, dangling, kCode));
    EXPECT_FALSE(std::filesystem::exists(outside()));
}

TEST_F(StoreFileSafetyTest, ASaveThatCannotBeWrittenIsPostedOnceWithItsFolder) {
    const std::string custom = freshName("custom");
    std::filesystem::create_directory(savePath(custom + ".saving"));
    EXPECT_FALSE(fileOperation::writeDocConfig("s", "k", 1, custom, kCode));
    EXPECT_FALSE(fileOperation::writeDocConfig("s", "k", 2, custom, kCode));
    const std::vector<storeNotices::Notice> told = storeNotices::take();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, storeNotices::Kind::savesFailing);
    EXPECT_EQ(told[0].path, (root / "save").string() + "/");
    EXPECT_FALSE(fileOperation::writeDocConfig("s", "k", 3, custom, kCode));
    EXPECT_TRUE(storeNotices::take().empty());
}

}  // namespace
