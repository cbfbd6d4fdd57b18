/*
 * Checks where the store looks for files and what it hands back for them. Document names resolve
 * into the writable save directory, while application files are searched for in the bundle through
 * the resolution directories. The tests lay down real files with the fixture's helpers and then
 * ask fileOperation about them. A missing file gives empty data or a zero date.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "StoreFixture.h"
#include "storage/fileOperation.h"

namespace {

class StoreFilesTest : public StoreFixture {};

TEST_F(StoreFilesTest, DocumentPathsAreInTheWritableDirectory) {
    EXPECT_EQ(fileOperation::fileAppendPath("custom.dat"), (root / "save/custom.dat").string());
    EXPECT_FALSE(fileOperation::docFileExists("custom.dat"));
    writeFile(savePath("custom.dat"), "{}");
    EXPECT_TRUE(fileOperation::docFileExists("custom.dat"));
    EXPECT_EQ(fileOperation::readDocumentData("custom.dat"), documentFormat::bytesOf("{}"));
    EXPECT_TRUE(fileOperation::readDocumentData("missing.dat").empty());
}

TEST_F(StoreFilesTest, AppFilesComeThroughTheResolutionDirectories) {
    files().setSearchResolutionsOrder({"HD", "interfaceiPhone"});
    writeFile(bundlePath("HD/picture.png"), "hd picture");
    writeFile(bundlePath("picture.png"), "root picture");
    // The same name exists at the bundle root and under HD, so the bytes that come back show that
    // the resolution directory wins.
    EXPECT_EQ(fileOperation::readApplicationData("picture.png"),
              documentFormat::bytesOf("hd picture"));
    EXPECT_TRUE(fileOperation::readApplicationData("missing.png").empty());
    // The existence test looks at the bundle root only.
    EXPECT_FALSE(fileOperation::appFileExists("only.ccbi"));
    writeFile(bundlePath("interfaceiPhone/only.ccbi"), "{}");
    EXPECT_FALSE(fileOperation::appFileExists("only.ccbi"));
    EXPECT_TRUE(fileOperation::appFileExists("interfaceiPhone/only.ccbi"));
}

TEST_F(StoreFilesTest, AppDateIsTheStatusChangeTime) {
    writeFile(bundlePath("config.dat"), "x");
    const int now = static_cast<int>(std::time(nullptr));
    EXPECT_NEAR(fileOperation::getAppDate("config.dat"), now, 5);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(fileOperation::getAppDate("missing.dat"), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "lstat is wrong.\n");
}

TEST_F(StoreFilesTest, EncipheredBundleFileIsDecipheredWholeBlocks) {
    writeStored(bundlePath("config.dat"), std::string(32, ' '), "store test passphrase");
    const fileOperation::ByteData plain =
        fileOperation::readApplicationData("config.dat", "store test passphrase");
    // The 32 spaces would fit into two 16-byte blocks, yet 48 bytes come back. The size is
    // therefore no measure of the text, and only the first 32 bytes are compared.
    ASSERT_EQ(plain.size(), 48u);
    EXPECT_EQ(fileOperation::ByteData(plain.begin(), plain.begin() + 32),
              fileOperation::ByteData(32, ' '));
}

}  // namespace
