// The desktop program run headless, as tests and screenshots use it: frame N
// of a start saved as a PNG of the chosen size, a tap on the start button at
// design coordinates, and the audio record.
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "HeadlessRun.h"
#include "scratch/ScratchDirectory.h"

namespace {

class HeadlessProgram : public ::testing::Test {
protected:
    void SetUp() override {
        scratch = ScratchDirectory("baccarat-desktop");
        dir = scratch.path().empty() ? "/tmp/" : scratch.path();
    }
    int run(const std::string& arguments) {
        const std::string command = std::string(BACCARAT_PROGRAM) + " --headless --data-dir " +
                                    dir + "data " + arguments + " > " + dir + "out.txt 2>&1";
        return std::system(command.c_str());
    }
    std::string read(const std::string& name) {
        std::ifstream in(dir + name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    ScratchDirectory scratch;
    std::string dir;
};

TEST_F(HeadlessProgram, ScreenshotOfTheMainMenuAtTheChosenSize) {
    ASSERT_EQ(run("--frames 30 --size 800x480 --lang en --screenshot " + dir + "menu.png"), 0)
        << read("out.txt");
    SDL_Surface* picture = IMG_Load((dir + "menu.png").c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 800);
    EXPECT_EQ(picture->h, 480);
    SDL_FreeSurface(picture);
}

TEST_F(HeadlessProgram, ATapOnStartClicksAndOpensTheLoadingBar) {
    // 533 x 320 design points on 800 x 480: the start button stands at the middle, 200 up.
    ASSERT_EQ(run("--frames 90 --size 800x480 --lang zh --tap 1.0,266,200 --audio-record " + dir +
                  "audio.txt"),
              0)
        << read("out.txt");
    const std::string audio = read("audio.txt");
    EXPECT_NE(audio.find("preloadEffect clickButton.ogg"), std::string::npos) << audio;
    EXPECT_NE(audio.find("playEffect clickButton.ogg loop=0"), std::string::npos) << audio;
    // The loading bar ends in the table; without its scene file the menu stays and says so.
    const std::string table =
        std::string(BACCARAT_BINARY_DIR) + "/Resources/interfaceiPhone/desktop.ccbi";
    if (!std::filesystem::exists(table)) {
        EXPECT_NE(read("out.txt").find("\"desktop.ccbi\" is not available"), std::string::npos);
    }
}

// Relative --resources and --data-dir are taken from the working directory:
// the menu is drawn as with full paths, and the record is kept there.
TEST_F(HeadlessProgram, RelativeDirectoriesAreTakenFromTheWorkingDirectory) {
    const std::filesystem::path bundle = std::string(BACCARAT_BINARY_DIR) + "/Resources";
    const std::string common =
        std::string(BACCARAT_PROGRAM) + " --headless --frames 30 --size 480x320 --lang en";
    const std::string full = common + " --resources " + bundle.string() + " --data-dir " + dir +
                             "full --screenshot " + dir + "full.png > " + dir + "full.txt 2>&1";
    ASSERT_EQ(std::system(full.c_str()), 0) << read("full.txt");
    const std::string relative =
        "cd " + bundle.parent_path().string() + " && " + common +
        " --resources Resources/./ --data-dir " +
        std::filesystem::relative(dir + "relative", bundle.parent_path()).string() +
        " --screenshot " + dir + "relative.png > " + dir + "relative.txt 2>&1";
    ASSERT_EQ(std::system(relative.c_str()), 0) << read("relative.txt");
    EXPECT_EQ(read("relative.txt").find("not found"), std::string::npos) << read("relative.txt");
    EXPECT_EQ(read("relative.png"), read("full.png"));
    EXPECT_TRUE(std::filesystem::exists(dir + "relative/custom.dat"));
}

TEST_F(HeadlessProgram, ABrokenBundleSaysWhatIsMissingAndFails) {
    std::filesystem::create_directories(dir + "empty");
    EXPECT_NE(run("--frames 5 --resources " + dir + "empty"), 0);
    EXPECT_NE(read("out.txt").find("The game's bundle is broken: missing config.dat"),
              std::string::npos)
        << read("out.txt");
}

// While a copy of the game holds the records' folder (here the test holds
// its lock as a running copy does), another copy says the game is open and
// leaves with status 3 before it reads or writes a record.
TEST_F(HeadlessProgram, ASecondCopyOnTheSameRecordsSaysTheGameIsOpenAndLeavesThemAlone) {
    ASSERT_EQ(run("--frames 5 --lang en"), 0) << read("out.txt");
    const std::string record = read("data/custom.dat");
    ASSERT_FALSE(record.empty());
    const int held = ::open((dir + "data").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    const struct {
        const char* language;
        const char* message;
    } cases[] = {{"en", "baccarat: The game is already open. Please go back to its window."},
                 {"zh", "baccarat: 游戏已经打开了，请回到已打开的游戏窗口。"}};
    for (const auto& c : cases) {
        const int status = run(std::string("--frames 600 --tap 1.0,266,200 --lang ") + c.language);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 3);
        EXPECT_NE(read("out.txt").find(c.message), std::string::npos) << read("out.txt");
        EXPECT_EQ(read("data/custom.dat"), record);
    }
    ::close(held);
    EXPECT_EQ(run("--frames 5 --lang en"), 0) << read("out.txt");
}

TEST_F(HeadlessProgram, BadArgumentsAndHelp) {
    EXPECT_NE(run("--size 12"), 0);
    EXPECT_NE(read("out.txt").find("--size"), std::string::npos);
    EXPECT_EQ(run("--help"), 0);
    EXPECT_NE(read("out.txt").find("Usage: baccarat"), std::string::npos);
}

TEST(HeadlessRun, TapsPressBeforeTheirFrameAndTheRecordReads) {
    EXPECT_EQ(desktop::tapFrame(0), 1);
    EXPECT_EQ(desktop::tapFrame(1.0f), 61);
    std::vector<stage::AudioRequest> record = {
        {stage::AudioRequest::Kind::EffectsVolume, "", false, 0, 0.75f},
        {stage::AudioRequest::Kind::PlayEffect, "clickButton.ogg", false, 3, 0},
        {stage::AudioRequest::Kind::PlayMusic, "music2.ogg", false, 0, 0},
    };
    EXPECT_EQ(desktop::describeAudioRecord(record),
              "effectsVolume 0.750\nplayEffect clickButton.ogg loop=0 id=3\nplayMusic music2.ogg "
              "loop=0\n");
}

}  // namespace
