// The phone's records live in the app's files directory itself; those of
// builds that kept them in its "records" folder move up once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RecordsPlace.h"
#include "scratch/ScratchDirectory.h"
#include "stage/base/FileUtils.h"

namespace {

// Creates the parent folders first, so a test can write into a "records" folder that does not
// exist yet. Writing to an existing path replaces its content.
void write(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// A file that cannot be read gives "<missing>", so an absent record shows up as a plain mismatch
// in the expectation.
std::string contentOf(const std::filesystem::path& path) {
    return stage::FileUtils::readWholeFile(path.string()).value_or("<missing>");
}

TEST(RecordsPlace, TheFilesDirectoryItselfHoldsTheRecords) {
    const ScratchDirectory home("records-place");
    // With no "records" folder there is nothing to move, and a record already in place must come
    // through the call unchanged.
    write(home.directory() / "custom.dat", "an earlier install's");
    EXPECT_EQ(android::recordsDirectory(home.path()), home.path());
    EXPECT_EQ(contentOf(home.directory() / "custom.dat"), "an earlier install's");
}

TEST(RecordsPlace, RecordsOfTheOldFolderMoveUpOnce) {
    const ScratchDirectory home("records-place");
    const std::filesystem::path old = home.directory() / "records";
    write(old / "custom.dat", "progress");
    // A second file with a suffixed name shows that the move is not limited to "custom.dat".
    write(old / "custom.dat.damaged-20260101-000000", "kept aside");
    EXPECT_EQ(android::recordsDirectory(home.path()), home.path());
    EXPECT_EQ(contentOf(home.directory() / "custom.dat"), "progress");
    EXPECT_EQ(contentOf(home.directory() / "custom.dat.damaged-20260101-000000"), "kept aside");
    EXPECT_FALSE(std::filesystem::exists(old));
    // Stands for progress saved after the move. The second call must not bring back the older
    // "progress" content.
    write(home.directory() / "custom.dat", "played on");
    android::recordsDirectory(home.path());
    EXPECT_EQ(contentOf(home.directory() / "custom.dat"), "played on");
}

TEST(RecordsPlace, ARecordAlreadyAboveIsNeverReplaced) {
    const ScratchDirectory home("records-place");
    const std::filesystem::path old = home.directory() / "records";
    write(home.directory() / "custom.dat", "an earlier install's");
    write(old / "custom.dat", "this project's");
    write(old / "custom.dat.damaged-20260101-000000", "kept aside");
    android::recordsDirectory(home.path());
    EXPECT_EQ(contentOf(home.directory() / "custom.dat"), "an earlier install's");
    // The record that lost the clash stays in the old folder and is not deleted, while the file
    // beside it, which has no clash, still moves up. One conflict does not stop the rest.
    EXPECT_EQ(contentOf(old / "custom.dat"), "this project's");
    EXPECT_EQ(contentOf(home.directory() / "custom.dat.damaged-20260101-000000"), "kept aside");
}

}  // namespace
