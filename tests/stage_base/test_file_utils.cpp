/*
 * Exercises file lookup in the bundle, whole-file reads, directory creation and the choice of the
 * writable directory, on real files. Each fixture test gets a fresh temporary directory and makes
 * it the bundle root of the one shared FileUtils. Because that object outlives the test, the
 * search order and the writable path are reset afterwards. The tests of default paths also steer
 * XDG_DATA_HOME and HOME, and a last test without the fixture checks the fallback to the user
 * database.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <fstream>

#include "ScopedEnvironment.h"
#include "stage/base/FileUtils.h"

namespace {

// An ofstream does not create directories, so the parents are made first. The stream is a
// temporary that closes at the end of its statement, so the contents are on file before the caller
// reads them.
void writeFile(const std::filesystem::path& path, const std::string& contents) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        files.setBundleRoot(bundle.path.string());
        files.setSearchResolutionsOrder({"HD", "interfaceiPhone"});
    }
    void TearDown() override {
        files.setSearchResolutionsOrder({});
        // An empty path removes the override; DefaultWritablePathFollowsXdgDataHomeThenHome needs
        // it gone to see the default.
        files.setWritablePath("");
    }
    stage::FileUtils& files = stage::FileUtils::shared();
    TemporaryDirectory bundle;
};

TEST_F(FileUtilsTest, BundleRootEndsInSeparator) {
    EXPECT_EQ(files.getBundleRoot(), bundle.slashed());
}

TEST_F(FileUtilsTest, ResolutionDirectoriesAreSearchedInOrderBeforeTheRoot) {
    writeFile(bundle.path / "a.png", "root");
    writeFile(bundle.path / "HD/a.png", "hd");
    writeFile(bundle.path / "interfaceiPhone/a.png", "scene");
    writeFile(bundle.path / "interfaceiPhone/b.ccbi", "scene");
    writeFile(bundle.path / "c.txt", "root");
    // "a.png" exists in all three places and "HD" is first in the order. "b.ccbi" is absent from
    // "HD" and comes from the second directory, and "c.txt" is only in the root.
    EXPECT_EQ(files.fullPathForFilename("a.png"), bundle.slashed() + "HD/a.png");
    EXPECT_EQ(files.fullPathForFilename("b.ccbi"), bundle.slashed() + "interfaceiPhone/b.ccbi");
    EXPECT_EQ(files.fullPathForFilename("c.txt"), bundle.slashed() + "c.txt");
    // A name found nowhere still gives a path, the one under the root, so a returned path does not
    // prove that the file exists. An absolute path comes back unchanged.
    EXPECT_EQ(files.fullPathForFilename("missing.txt"), bundle.slashed() + "missing.txt");
    EXPECT_EQ(files.fullPathForFilename("/etc/hostname"), "/etc/hostname");
    EXPECT_EQ(*files.getFileData("a.png"), "hd");
    EXPECT_FALSE(files.getFileData("missing.txt"));
}

TEST_F(FileUtilsTest, BundleExistenceIgnoresResolutionDirectories) {
    writeFile(bundle.path / "HD/only-hd.png", "x");
    writeFile(bundle.path / "interfaceiPhone/desktop.ccbi", "x");
    // The bundle check takes the name relative to the root as it stands, so the resolution
    // directory must be part of it, unlike in fullPathForFilename.
    EXPECT_FALSE(files.isFileExistInBundle("only-hd.png"));
    EXPECT_TRUE(files.isFileExistInBundle("HD/only-hd.png"));
    EXPECT_TRUE(files.isFileExistInBundle("interfaceiPhone/desktop.ccbi"));
    // Joined to the root, an empty name would be the root directory itself, which does exist.
    EXPECT_FALSE(files.isFileExistInBundle(""));
    EXPECT_TRUE(stage::FileUtils::isFileExist(bundle.slashed() + "HD/only-hd.png"));
    EXPECT_FALSE(stage::FileUtils::isFileExist(bundle.slashed() + "nothing"));
}

TEST_F(FileUtilsTest, WholeFileReadKeepsEveryByte) {
    // The length is needed because the text holds a NUL: without it the string would end after
    // "a". The 6 bytes are a, NUL, b, 0xFF, line feed and carriage return.
    const std::string bytes("a\0b\xff\n\r", 6);
    writeFile(bundle.path / "bytes.bin", bytes);
    EXPECT_EQ(*stage::FileUtils::readWholeFile(bundle.slashed() + "bytes.bin"), bytes);
    writeFile(bundle.path / "empty.bin", "");
    // An empty file gives a value that is an empty string, while a missing file gives no value;
    // callers can tell the two apart.
    EXPECT_EQ(*stage::FileUtils::readWholeFile(bundle.slashed() + "empty.bin"), "");
    EXPECT_FALSE(stage::FileUtils::readWholeFile(bundle.slashed() + "nothing"));
    // A directory must give no value either, although POSIX lets one be opened for reading.
    EXPECT_FALSE(stage::FileUtils::readWholeFile(bundle.slashed()));
}

TEST_F(FileUtilsTest, WritablePathOverrideEndsInSeparatorAndIsCreated) {
    // Neither "save" nor "deep" exists yet, so both levels have to be created.
    const std::string wanted = (bundle.path / "save" / "deep").string();
    files.setWritablePath(wanted);
    EXPECT_EQ(files.getWritablePath(), wanted + "/");
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
}

TEST_F(FileUtilsTest, MakeDirectoriesWithOrWithoutTheTrailingSeparator) {
    // A plain file stands where "file/sub" would need a directory, which makes that case
    // impossible to create.
    writeFile(bundle.path / "file", "x");
    const struct {
        std::string path;
        bool made;
    } cases[] = {
        {bundle.slashed() + "a/b/c", true},
        {bundle.slashed() + "d/e/", true},
        {bundle.slashed() + "a/b", true},  // exists already
        {bundle.slashed() + "file/sub", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stage::FileUtils::makeDirectories(c.path), c.made) << c.path;
        EXPECT_EQ(std::filesystem::is_directory(c.path), c.made) << c.path;
    }
}

TEST_F(FileUtilsTest, DefaultWritablePathFollowsXdgDataHomeThenHome) {
    // The name becomes the last directory of the default path. The shared object keeps it beyond
    // this test, so it is set again at the end.
    files.setAppName("baccarat-test");
    {
        ScopedEnvironment dataHome("XDG_DATA_HOME", bundle.path.string().c_str());
        EXPECT_EQ(files.getWritablePath(), bundle.slashed() + "baccarat-test/");
    }
    {
        ScopedEnvironment dataHome("XDG_DATA_HOME", nullptr);
        // HOME points into the temporary directory, so the directories made by asking for the path
        // stay out of the real home.
        ScopedEnvironment home("HOME", bundle.path.string().c_str());
        EXPECT_EQ(files.getWritablePath(), bundle.slashed() + ".local/share/baccarat-test/");
    }
    {
        // A relative XDG_DATA_HOME is invalid and ignored.
        ScopedEnvironment dataHome("XDG_DATA_HOME", "relative/dir");
        ScopedEnvironment home("HOME", bundle.path.string().c_str());
        EXPECT_EQ(files.getWritablePath(), bundle.slashed() + ".local/share/baccarat-test/");
    }
    EXPECT_TRUE(std::filesystem::is_directory(bundle.path / ".local/share/baccarat-test"));
    files.setAppName("baccarat");
}

// Without HOME the default writable directory is still under the player's
// home, never in /tmp.
TEST(FileUtilsHome, HomeVariableElseTheAccountsHomeDirectory) {
    {
        ScopedEnvironment home("HOME", "/home/somebody");
        EXPECT_EQ(stage::FileUtils::homeDirectory(), "/home/somebody");
    }
    const passwd* account = ::getpwuid(::getuid());
    // A user id may have no entry, as in a container run under an arbitrary id; then there is no
    // directory to compare with.
    if (account == nullptr) GTEST_SKIP() << "this account has no entry in the user database";
    // HOME unset and HOME empty must both fall back to the account's entry. The cast gives both
    // list elements one type, without which the loop would not compile.
    for (const char* home : {static_cast<const char*>(nullptr), ""}) {
        ScopedEnvironment unset("HOME", home);
        EXPECT_EQ(stage::FileUtils::homeDirectory(), account->pw_dir);
    }
}

}  // namespace
