// Scratch directories: made fresh, gone with everything in them, and owned by
// one object at a time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "scratch/ScratchDirectory.h"

namespace {

// Follows directories through construction, moves and destruction, checking on disk that each one
// vanishes exactly when its last holder lets go. An empty path marks an object that holds nothing.
bool exists(const std::string& path) {
    return std::filesystem::exists(path);
}

TEST(ScratchDirectory, IsMadeFreshAndGoesWithWhatItHolds) {
    std::string made;
    {
        ScratchDirectory first("scratch-test");
        ScratchDirectory second("scratch-test");
        // Copied out, because the object is gone when the path is checked.
        made = first.path();
        ASSERT_FALSE(made.empty());
        EXPECT_EQ(made.back(), '/');
        EXPECT_EQ(first.directory().string() + "/", made);
        EXPECT_NE(second.path(), made);
        EXPECT_TRUE(std::filesystem::is_empty(first.directory()));
        std::filesystem::create_directories(made + "inner/deeper");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the recursive removal.
        std::ofstream(made + "inner/deeper/file.dat") << "bytes";
    }
    EXPECT_FALSE(exists(made));
}

TEST(ScratchDirectory, MovingHandsTheDirectoryOnOnce) {
    ScratchDirectory first("scratch-test");
    const std::string made = first.path();
    ScratchDirectory second(std::move(first));
    EXPECT_TRUE(first.path().empty());
    EXPECT_TRUE(first.directory().empty());
    EXPECT_EQ(second.path(), made);

    ScratchDirectory third("scratch-test");
    const std::string replaced = third.path();
    third = std::move(second);
    EXPECT_FALSE(exists(replaced));  // the one it held goes at once
    EXPECT_TRUE(exists(made));
    // Assigning an empty object removes the directory without waiting for the end of the scope.
    third = ScratchDirectory();
    EXPECT_FALSE(exists(made));
}

TEST(ScratchDirectory, NoDirectoryWhenItCannotBeMade) {
    // The missing parent makes creation fail; the constructor does not throw, so callers must test
    // for an empty path.
    const ScratchDirectory none("no-such-parent/scratch-test");
    EXPECT_TRUE(none.path().empty());
    EXPECT_TRUE(none.directory().empty());
}

}  // namespace
