// A platform that keeps the writable directory in memory (a browser) carries
// every save to lasting storage through its sync; a sync that fails makes the
// save fail.
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "stage/base/StorageSync.h"
#include "storage/fileOperation.h"

namespace {

const std::string kCode = "store test passphrase";

class StorageSyncTest : public StoreFixture {
protected:
    // The installed lambdas refer to locals of the test that has just ended, so they must be gone
    // before anything saves again.
    void TearDown() override {
        stage::setStorageSync(nullptr);
        StoreFixture::TearDown();
    }
};

TEST_F(StorageSyncTest, EverySaveSyncsOnceWithTheNewFileInPlace) {
    const std::string name = freshName("synced");
    std::vector<int> seenRounds;
    stage::setStorageSync([&] {
        // Reads the file from inside the sync. It finds the round being saved, which proves the
        // new file is in place before the sync is called.
        seenRounds.push_back(readStored(savePath(name), kCode)["sync"]["round"].asInt());
        return true;
    });
    for (int round = 1; round <= 3; ++round)
        EXPECT_TRUE(fileOperation::writeDocConfig("sync", "round", round, name, kCode));
    // Three entries for three saves: no sync is left out and none is doubled.
    EXPECT_EQ(seenRounds, (std::vector<int>{1, 2, 3}));
}

TEST_F(StorageSyncTest, AFailedSyncIsAFailedSaveUntilASyncWorksAgain) {
    const std::string name = freshName("unsynced");
    struct Case {
        bool syncWorks;
        bool saved;
    };
    // Two failures in a row followed by a success show that a failed sync neither sticks nor
    // blocks a later save.
    for (const Case& c :
         {Case{true, true}, Case{false, false}, Case{false, false}, Case{true, true}}) {
        stage::setStorageSync([&] { return c.syncWorks; });
        logLines.clear();
        EXPECT_EQ(fileOperation::writeDocConfig("sync", "works", c.syncWorks, name, kCode),
                  c.saved);
        // Cleared before each save, the log must hold one line per failure, and that line names
        // the file.
        EXPECT_EQ(logLines.size(), c.saved ? 0u : 1u);
        if (!c.saved) {
            EXPECT_NE(logLines.front().find(name), std::string::npos);
        }
    }
}

TEST_F(StorageSyncTest, WithoutASyncInstalledSavesNeedNone) {
    const std::string name = freshName("plain");
    stage::setStorageSync(nullptr);
    EXPECT_TRUE(fileOperation::writeDocConfig("sync", "round", 1, name, kCode));
    // With nothing installed the sync counts as done, so saves do not fail for want of one.
    EXPECT_TRUE(stage::syncStorage());
}

}  // namespace
