// Device classes, design sizes, resource directories and the order in which
// scene-file variants are tried, for the phone screens the game meets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frame/DeviceProfile.h"
#include "scratch/ScratchDirectory.h"
#include "stage/base/FileUtils.h"

using namespace deviceprofile;

namespace {

// One screen in pixels with what is expected of it: its two class flags, the design width, the
// first resource directory and the content scale.
struct ScreenCase {
    float width, height;
    bool iPhone5, android;
    float designWidth;
    const char* firstDirectory;
    float scale;
};

class ScreenClasses : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenClasses, ClassDesignSizeAndDirectories) {
    const ScreenCase& c = GetParam();
    EXPECT_EQ(isLikeiPhone5(c.width, c.height), c.iPhone5);
    EXPECT_EQ(isLikeAndroid(c.width, c.height), c.android);
    const ResolutionChoice choice = chooseResolution(c.width, c.height);
    EXPECT_EQ(choice.designWidth, c.designWidth);
    // The design height is 320 for every screen listed; only the width follows the class.
    EXPECT_EQ(choice.designHeight, 320);
    ASSERT_EQ(choice.directories.size(), 4u);
    EXPECT_EQ(choice.directories[0], c.firstDirectory);
    EXPECT_EQ(choice.directories[2], "interfaceiPhone");
    EXPECT_EQ(choice.directories[3], "androidSound");
    EXPECT_EQ(choice.contentScaleFactor, c.scale);
}

// The ratio picks the class: 1280/720 = 1.78 is over 1.71875 and gives 568, 800/480 = 1.67 lies
// between the borders and gives 533, and 480/320 = 1.5 is under both and gives 480. Just below the
// borders, 1099/640 = 1.7172 and 789/480 = 1.6438 each drop one class. HD or SD does not follow
// the class: 789 x 480 is in neither class and still takes HD at scale 2.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenClasses,
    ::testing::Values(ScreenCase{800, 480, false, true, 533, "HD", 2},
                      ScreenCase{1280, 720, true, false, 568, "HD", 2},
                      ScreenCase{480, 320, false, false, 480, "SD", 1},
                      ScreenCase{1136, 640, true, false, 568, "HD", 2},
                      // the borders are inclusive: 1100/640 = 1.71875 and 79/48
                      ScreenCase{1100, 640, true, false, 568, "HD", 2},
                      ScreenCase{790, 480, false, true, 533, "HD", 2},
                      ScreenCase{1099, 640, false, true, 533, "HD", 2},
                      ScreenCase{789, 480, false, false, 480, "HD", 2},
                      ScreenCase{599, 399, false, false, 480, "SD", 1}));

// Each refused literal is the float just below its border. 79/48 rounds up to one float and
// 1.6458333f rounds down to the one before it, so comparing in another precision could change
// these answers.
TEST(DeviceProfile, ExactRatioBordersInSinglePrecision) {
    EXPECT_TRUE(isLikeiPhone5(1.71875f, 1.0f));
    EXPECT_FALSE(isLikeiPhone5(1.7187499f, 1.0f));
    EXPECT_TRUE(isLikeAndroid(kAndroidRatio, 1.0f));
    EXPECT_FALSE(isLikeAndroid(1.6458333f, 1.0f));
}

// The suffixes work like binary digits counting down from 11 to 00, with the device suffix as the
// high digit: both, device only, _iPhone only, none. A screen in neither class has one digit,
// hence two candidates.
TEST(DeviceProfile, CandidatesCountDownWithTheFirstSuffixMostSignificant) {
    using V = std::vector<std::string>;
    EXPECT_EQ(
        interfaceCandidates("desktop", 1280, 720),
        (V{"interfaceiPhone/desktop_iPhone5_iPhone.ccbi", "interfaceiPhone/desktop_iPhone5.ccbi",
           "interfaceiPhone/desktop_iPhone.ccbi", "interfaceiPhone/desktop.ccbi"}));
    EXPECT_EQ(
        interfaceCandidates("desktop", 800, 480),
        (V{"interfaceiPhone/desktop_android_iPhone.ccbi", "interfaceiPhone/desktop_android.ccbi",
           "interfaceiPhone/desktop_iPhone.ccbi", "interfaceiPhone/desktop.ccbi"}));
    EXPECT_EQ(interfaceCandidates("desktop", 480, 320),
              (V{"interfaceiPhone/desktop_iPhone.ccbi", "interfaceiPhone/desktop.ccbi"}));
    // The extension is taken off before the suffixes are added, so both spellings give the same
    // list.
    EXPECT_EQ(interfaceCandidates("desktop.ccbi", 480, 320),
              interfaceCandidates("desktop", 480, 320));
}

// Gives each test an empty interface directory on disk as the bundle root, since the lookup
// depends on which files exist.
class InterfaceFiles : public ::testing::Test {
protected:
    void SetUp() override {
        scratch = ScratchDirectory("frame-bundle");
        root = scratch.directory();
        std::filesystem::create_directories(root / "interfaceiPhone");
        stage::FileUtils::shared().setBundleRoot(root.string());
    }
    void TearDown() override { scratch = ScratchDirectory(); }
    // Only the file's existence matters here. The temporary stream closes at the end of the
    // statement, so the file is there for the next lookup.
    void touch(const std::string& name) { std::ofstream(root / "interfaceiPhone" / name) << "{}"; }

    ScratchDirectory scratch;
    std::filesystem::path root;  // scratch.directory()
};

TEST_F(InterfaceFiles, FirstExistingVariantWins) {
    touch("menu.ccbi");
    touch("menu_iPhone.ccbi");
    // Of the four candidates for this screen the two with _iPhone5 are absent, so the third wins,
    // ahead of the plain name.
    EXPECT_EQ(interfaceFileFor("menu", 1280, 720), "interfaceiPhone/menu_iPhone.ccbi");
    touch("menu_iPhone5.ccbi");
    EXPECT_EQ(interfaceFileFor("menu.ccbi", 1280, 720), "interfaceiPhone/menu_iPhone5.ccbi");
    // This screen tries _android in place of _iPhone5, so the file just added is passed over.
    EXPECT_EQ(interfaceFileFor("menu", 800, 480), "interfaceiPhone/menu_iPhone.ccbi");
}

TEST_F(InterfaceFiles, NoVariantGivesThePlainNameForTheResourceSearch) {
    // The result has no directory in front, and the extension is added only when the name lacks
    // it.
    EXPECT_EQ(interfaceFileFor("missing.ccbi", 800, 480), "missing.ccbi");
    EXPECT_EQ(interfaceFileFor("missing", 800, 480), "missing.ccbi");
}

}  // namespace
