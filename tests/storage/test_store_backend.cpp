// Saves that go nowhere: the cached tree takes every write, the disk none, and
// the choice back to files makes the next save durable again.
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "storage/DocumentBackend.h"
#include "storage/fileOperation.h"

namespace {

class StoreBackendTest : public StoreFixture {
protected:
    void TearDown() override {
        documentBackend::use(documentBackend::Saves::toFiles);
        StoreFixture::TearDown();
    }
};

TEST_F(StoreBackendTest, SavesGoingNowhereLeaveNoFileAndKeepTheTree) {
    const std::string name = freshName("nowhere");
    documentBackend::use(documentBackend::Saves::nowhere);
    EXPECT_TRUE(fileOperation::writeDocConfig("section", "money", 120, name, "key"));
    EXPECT_TRUE(fileOperation::writeDocConfig(name, "key"));
    EXPECT_TRUE(fileOperation::writeDocumentData(documentFormat::bytesOf("{}"), name));
    EXPECT_TRUE(saveDirectoryEntries().empty());
    int money = 0;
    EXPECT_TRUE(fileOperation::readDocConfig("section", "money", &money, name, "key"));
    EXPECT_EQ(money, 120);

    documentBackend::use(documentBackend::Saves::toFiles);
    EXPECT_TRUE(fileOperation::writeDocConfig("section", "stars", 3, name, "key"));
    const Json::Value stored = readStored(savePath(name), "key");
    EXPECT_EQ(stored["section"]["money"].asInt(), 120);
    EXPECT_EQ(stored["section"]["stars"].asInt(), 3);
}

}  // namespace
