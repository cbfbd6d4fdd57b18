#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <fstream>

#include "ScopedEnvironment.h"
#include "scratch/ScratchDirectory.h"
#include "stage/base/FileUtils.h"

namespace {

void writeFile(const std::filesystem::path& path, const std::string& contents) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        files.setBundleRoot(bundle.directory().string());
        files.setSearchResolutionsOrder({"HD", "interfaceiPhone"});
    }
    void TearDown() override {
        files.setSearchResolutionsOrder({});
        files.setWritablePath("");
    }
    stage::FileUtils& files = stage::FileUtils::shared();
    ScratchDirectory bundle{"stage-test"};
};

TEST_F(FileUtilsTest, BundleRootEndsInSeparator) {
    EXPECT_EQ(files.getBundleRoot(), bundle.path());
}

TEST_F(FileUtilsTest, ResolutionDirectoriesAreSearchedInOrderBeforeTheRoot) {
    writeFile(bundle.directory() / "a.png", "root");
    writeFile(bundle.directory() / "HD/a.png", "hd");
    writeFile(bundle.directory() / "interfaceiPhone/a.png", "scene");
    writeFile(bundle.directory() / "interfaceiPhone/b.ccbi", "scene");
    writeFile(bundle.directory() / "c.txt", "root");
    EXPECT_EQ(files.fullPathForFilename("a.png"), bundle.path() + "HD/a.png");
    EXPECT_EQ(files.fullPathForFilename("b.ccbi"), bundle.path() + "interfaceiPhone/b.ccbi");
    EXPECT_EQ(files.fullPathForFilename("c.txt"), bundle.path() + "c.txt");
    EXPECT_EQ(files.fullPathForFilename("missing.txt"), bundle.path() + "missing.txt");
    EXPECT_EQ(files.fullPathForFilename("/etc/hostname"), "/etc/hostname");
    EXPECT_EQ(*files.getFileData("a.png"), "hd");
    EXPECT_FALSE(files.getFileData("missing.txt"));
}

TEST_F(FileUtilsTest, BundleExistenceIgnoresResolutionDirectories) {
    writeFile(bundle.directory() / "HD/only-hd.png", "x");
    writeFile(bundle.directory() / "interfaceiPhone/desktop.ccbi", "x");
    EXPECT_FALSE(files.isFileExistInBundle("only-hd.png"));
    EXPECT_TRUE(files.isFileExistInBundle("HD/only-hd.png"));
    EXPECT_TRUE(files.isFileExistInBundle("interfaceiPhone/desktop.ccbi"));
    EXPECT_FALSE(files.isFileExistInBundle(""));
    EXPECT_TRUE(stage::FileUtils::isFileExist(bundle.path() + "HD/only-hd.png"));
    EXPECT_FALSE(stage::FileUtils::isFileExist(bundle.path() + "nothing"));
}

TEST_F(FileUtilsTest, WholeFileReadKeepsEveryByte) {
    const std::string bytes("a\0b\xff\n\r", 6);
    writeFile(bundle.directory() / "bytes.bin", bytes);
    EXPECT_EQ(*stage::FileUtils::readWholeFile(bundle.path() + "bytes.bin"), bytes);
    writeFile(bundle.directory() / "empty.bin", "");
    EXPECT_EQ(*stage::FileUtils::readWholeFile(bundle.path() + "empty.bin"), "");
    EXPECT_FALSE(stage::FileUtils::readWholeFile(bundle.path() + "nothing"));
    EXPECT_FALSE(stage::FileUtils::readWholeFile(bundle.path()));
}

TEST_F(FileUtilsTest, WritablePathOverrideEndsInSeparatorAndIsCreated) {
    const std::string wanted = (bundle.directory() / "save" / "deep").string();
    files.setWritablePath(wanted);
    EXPECT_EQ(files.getWritablePath(), wanted + "/");
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
}

TEST_F(FileUtilsTest, MakeDirectoriesWithOrWithoutTheTrailingSeparator) {
    writeFile(bundle.directory() / "file", "x");
    const struct {
        std::string path;
        bool made;
    } cases[] = {
        {bundle.path() + "a/b/c", true},
        {bundle.path() + "d/e/", true},
        {bundle.path() + "a/b", true},  // exists already
        {bundle.path() + "file/sub", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stage::FileUtils::makeDirectories(c.path), c.made) << c.path;
        EXPECT_EQ(std::filesystem::is_directory(c.path), c.made) << c.path;
    }
}

TEST_F(FileUtilsTest, DefaultWritablePathFollowsXdgDataHomeThenHome) {
    files.setAppName("baccarat-test");
    {
        ScopedEnvironment dataHome("XDG_DATA_HOME", bundle.directory().string().c_str());
        EXPECT_EQ(files.getWritablePath(), bundle.path() + "baccarat-test/");
    }
    {
        ScopedEnvironment dataHome("XDG_DATA_HOME", nullptr);
        ScopedEnvironment home("HOME", bundle.directory().string().c_str());
        EXPECT_EQ(files.getWritablePath(), bundle.path() + ".local/share/baccarat-test/");
    }
    {
        // A relative XDG_DATA_HOME is invalid and ignored.
        ScopedEnvironment dataHome("XDG_DATA_HOME", "relative/dir");
        ScopedEnvironment home("HOME", bundle.directory().string().c_str());
        EXPECT_EQ(files.getWritablePath(), bundle.path() + ".local/share/baccarat-test/");
    }
    EXPECT_TRUE(std::filesystem::is_directory(bundle.directory() / ".local/share/baccarat-test"));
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
    if (account == nullptr) GTEST_SKIP() << "this account has no entry in the user database";
    for (const char* home : {static_cast<const char*>(nullptr), ""}) {
        ScopedEnvironment unset("HOME", home);
        EXPECT_EQ(stage::FileUtils::homeDirectory(), account->pw_dir);
    }
}

}  // namespace
