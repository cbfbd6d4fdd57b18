// Where the desktop program finds its bundle and icon (installed, or in the
// build tree), its window (title in the device language, sound unless muted
// or headless), and where a share's picture goes (XDG_PICTURES_DIR, the
// user's user-dirs.dirs, ~/Pictures), with a fresh name for every picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../stage_base/ScopedEnvironment.h"
#include "DesktopHost.h"
#include "DesktopSetup.h"
#include "scratch/ScratchDirectory.h"

namespace {

// Makes the file with its parent directories; the tests need it to exist, not to hold anything
// meaningful.
void touch(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

TEST(DesktopFiles, TheProgramFindsTheInstalledBundleAndIconElseTheBuildTrees) {
    const ScratchDirectory root("desktop-test");
    const std::filesystem::path base = root.directory();
    touch(base / "usr/share/games/baccarat/config.dat");
    const std::string icon = "icons/hicolor/64x64/apps/com.vexmoor.baccarat.png";
    EXPECT_EQ(desktop::resourcesDirFor((base / "usr/games/baccarat").string()),
              (base / "usr/share/games/baccarat").string());
    // The test makes no icon file, so this path follows from where the bundle was found, not from
    // the icon being there.
    EXPECT_EQ(desktop::windowIconFor((base / "usr/games/baccarat").string()),
              (base / "usr/share" / icon).string());
    // A build tree has no share/games/baccarat beside the program; nor has a
    // program in bin/ of a prefix where the bundle is not a game's.
    touch(base / "opt/share/baccarat/config.dat");
    for (const char* program : {"build/platform/desktop/baccarat", "opt/bin/baccarat"}) {
        // Two levels above the program's directory: build/platform/desktop leads to build, and so
        // to build/Resources, while opt/bin leads to the scratch root itself. lexically_normal()
        // resolves the dots as text, which matters because those directories need not exist.
        const std::filesystem::path tree = (base / program).parent_path() / ".." / "..";
        EXPECT_EQ(desktop::resourcesDirFor((base / program).string()),
                  (tree / "Resources").lexically_normal().string());
        EXPECT_EQ(desktop::windowIconFor((base / program).string()),
                  (tree / icon).lexically_normal().string());
    }
}

TEST(DesktopFiles, TheWindowIsNamedInTheDeviceLanguageAndMuteKeepsTheSoundOff) {
    struct Case {
        std::vector<const char*> arguments;
        const char* title;
        bool sound;
    };
    const Case cases[] = {
        {{"--lang", "en"}, "Royal Baccarat", true},
        {{"--lang", "zh"}, "皇家百家乐", true},
        {{"--lang", "en", "--mute"}, "Royal Baccarat", false},
        {{"--lang", "en", "--headless"}, "Royal Baccarat", false},
    };
    const ScratchDirectory data("desktop-test");
    // A named string, because argv keeps pointers into it until the command line is parsed.
    const std::string dataDir = data.directory().string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::vector<const char*> argv = {"baccarat", "--resources",
                                         BACCARAT_BINARY_DIR "/Resources", "--data-dir",
                                         dataDir.c_str()};
        // The case's own options follow the shared ones, so each case differs just in language and
        // sound.
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const desktop::ParsedCommandLine parsed =
            desktop::parseCommandLine(static_cast<int>(argv.size()), argv.data());
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        desktop::configureFiles(parsed.options);
        const stage::DriverOptions driver = desktop::driverOptionsFor(parsed.options);
        EXPECT_EQ(driver.title, c.title);
        EXPECT_EQ(driver.openAudioDevice, c.sound);
        EXPECT_TRUE(driver.resizable);
    }
}

TEST(DesktopFiles, PicturesGoWhereTheUserKeepsThem) {
    const ScratchDirectory home("desktop-test");
    const std::string h = home.directory().string();
    ScopedEnvironment homeVariable("HOME", h.c_str());
    // With XDG_CONFIG_HOME unset, the user's configuration falls back to .config under HOME, where
    // the cases write their user-dirs.dirs.
    ScopedEnvironment config("XDG_CONFIG_HOME", nullptr);
    struct Case {
        const char* environment;  // XDG_PICTURES_DIR, null: unset
        const char* userDirs;     // the line in ~/.config/user-dirs.dirs, null: no file
        std::string expected;
    };
    // An absolute path in the environment wins even over the file, and a relative one is ignored.
    // Next comes the file's XDG_PICTURES_DIR line, with $HOME expanded; without such a line the
    // answer is Pictures under the home directory.
    const Case cases[] = {
        {nullptr, nullptr, h + "/Pictures"},
        {"/srv/shots", nullptr, "/srv/shots"},
        {"relative/shots", nullptr, h + "/Pictures"},
        {nullptr, "XDG_PICTURES_DIR=\"$HOME/Bilder\"", h + "/Bilder"},
        {nullptr, "XDG_PICTURES_DIR=\"/data/pics\"", "/data/pics"},
        {nullptr, "XDG_MUSIC_DIR=\"$HOME/Music\"", h + "/Pictures"},
        {"/srv/shots", "XDG_PICTURES_DIR=\"$HOME/Bilder\"", "/srv/shots"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ScopedEnvironment pictures("XDG_PICTURES_DIR", c.environment);
        // Removes the file of the case before, which would otherwise decide the cases that expect
        // none.
        std::filesystem::remove_all(h + "/.config");
        if (c.userDirs) {
            std::filesystem::create_directories(h + "/.config");
            // The comment line comes first, so the reader has to get past it to find the setting.
            std::ofstream(h + "/.config/user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                         << c.userDirs << "\n";
        }
        EXPECT_EQ(desktop::picturesDirectory(), c.expected);
    }
}

TEST(DesktopFiles, EverySharePictureGetsANameOfItsOwn) {
    const ScratchDirectory temporary("desktop-test");
    const std::string directory = temporary.directory().string();
    // The name is built from local time; fixing the zone, with tzset() to make the C library take
    // it up, gives the same name on any machine.
    ScopedEnvironment zone("TZ", "UTC");
    tzset();
    const long long time = 1'790'000'000;  // 2026-09-21 14:13:20 UTC
    const std::string first = desktop::sharePicturePath(directory, time);
    EXPECT_EQ(first, directory + "/baccarat-20260921-141320.png");
    // The name counts as taken once a file has it, so the test makes the file itself. The first
    // picture has no number and the next one gets -2.
    touch(first);
    const std::string second = desktop::sharePicturePath(directory, time);
    EXPECT_EQ(second, directory + "/baccarat-20260921-141320-2.png");
    touch(second);
    EXPECT_EQ(desktop::sharePicturePath(directory, time),
              directory + "/baccarat-20260921-141320-3.png");
    // A link that leads nowhere takes its name too.
    std::filesystem::create_symlink(directory + "/elsewhere.png",
                                    directory + "/baccarat-20260921-141320-3.png");
    // std::filesystem::exists() follows links and would answer false for this one, so the name has
    // to be tested without following it.
    EXPECT_EQ(desktop::sharePicturePath(directory, time),
              directory + "/baccarat-20260921-141320-4.png");
}

}  // namespace
