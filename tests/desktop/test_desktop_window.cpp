// The desktop window against faked screens: the default window is the
// largest of the game's shape within 90 % of the usable area, a --size too
// large is scaled down with a note, the title bar stays on screen, and the
// last size and full screen come back from the player's settings.
#include <gtest/gtest.h>

#include "DesktopRun.h"
#include "DesktopWindow.h"
#include "WindowPlacement.h"
#include "storage/GameData.h"
#include "storage/fileOperation.h"

using namespace desktop;

namespace {

const WindowSize kDesign{1136, 640};

TEST(DesktopWindow, TheDefaultWindowIsTheLargestOfTheGamesShapeOnTheUsableArea) {
    struct Case {
        ScreenArea usable;
        WindowSize window;
        int x, y;
    };
    const Case cases[] = {
        {{0, 0, 1024, 600}, {921, 518}, 51, 41},        // a netbook: width-bound
        {{0, 27, 1920, 1053}, {1680, 947}, 120, 80},    // a panel on top: height-bound, below it
        {{1920, 0, 1280, 800}, {1152, 649}, 1984, 75},  // the second screen, right of the first
        {{0, 0, 3840, 2160}, {3450, 1944}, 195, 108},   // larger than the design: grows
        {{0, 0, 320, 240}, {288, 162}, 16, 39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.usable.width) + "x" + std::to_string(c.usable.height));
        const WindowPlan plan = planWindow(kDesign, std::nullopt, std::nullopt, c.usable);
        EXPECT_EQ(plan.window, c.window);
        EXPECT_EQ(plan.x, c.x);
        EXPECT_EQ(plan.y, c.y);
        EXPECT_TRUE(plan.frameFromDrawable);
        EXPECT_EQ(plan.note, "");
        // The shape kept within a pixel, the window within 90 % and on the usable area.
        EXPECT_NEAR(plan.window.width * 640.0 / 1136, plan.window.height, 1.0);
        EXPECT_LE(plan.window.width, c.usable.width * 9 / 10);
        EXPECT_LE(plan.window.height, c.usable.height * 9 / 10);
        EXPECT_GE(plan.y, c.usable.y);
        EXPECT_LE(plan.y + plan.window.height, c.usable.y + c.usable.height);
    }
}

TEST(DesktopWindow, AGivenSizeTooLargeIsScaledDownInItsShapeWithANote) {
    const ScreenArea netbook{0, 0, 1024, 600};
    struct Case {
        WindowSize given;
        WindowSize window;
        bool noted;
    };
    const Case cases[] = {
        {{800, 480}, {800, 480}, false},  {{921, 540}, {921, 540}, false},  // exactly 90 %
        {{922, 540}, {921, 539}, true},   {{1136, 640}, {921, 518}, true},
        {{3000, 2000}, {810, 540}, true}, {{480, 1000}, {259, 540}, true},  // taller than wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.given.width) + "x" + std::to_string(c.given.height));
        const WindowPlan plan = planWindow(kDesign, c.given, WindowSize{700, 400}, netbook);
        EXPECT_EQ(plan.window, c.window);
        EXPECT_FALSE(plan.frameFromDrawable) << "the game is drawn at the size given";
        EXPECT_EQ(!plan.note.empty(), c.noted) << plan.note;
        if (c.noted) {
            const std::string given =
                std::to_string(c.given.width) + "x" + std::to_string(c.given.height);
            EXPECT_NE(plan.note.find(given), std::string::npos) << plan.note;
        }
        EXPECT_GE(plan.x, 0);
        EXPECT_GE(plan.y, 0);
    }
}

TEST(DesktopWindow, TheLastSizeComesBackFittedToTheScreenItOpensOn) {
    const ScreenArea netbook{0, 0, 1024, 600};
    EXPECT_EQ(planWindow(kDesign, std::nullopt, WindowSize{700, 400}, netbook).window,
              (WindowSize{700, 400}));
    // Left large on a larger screen, opened on a small one.
    const WindowPlan plan = planWindow(kDesign, std::nullopt, WindowSize{1600, 900}, netbook);
    EXPECT_EQ(plan.window, (WindowSize{921, 518}));
    EXPECT_TRUE(plan.frameFromDrawable);
}

TEST(DesktopWindow, WithoutAScreenToAskTheWindowIsTheGivenTheLastOrTheDesignsSize) {
    struct Case {
        std::vector<const char*> arguments;
        RememberedWindow remembered;
        WindowSize window;
        bool fullScreen;
    };
    const Case cases[] = {
        {{}, {}, {1136, 640}, false},
        {{}, {WindowSize{700, 400}, true}, {700, 400}, true},
        {{"--size", "800x480"}, {WindowSize{700, 400}, true}, {800, 480}, false},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv = {"baccarat"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const ParsedCommandLine parsed =
            parseCommandLine(static_cast<int>(argv.size()), argv.data());
        stage::DriverOptions driver;
        placeWindow(parsed.options, std::nullopt, c.remembered, driver);
        EXPECT_EQ((WindowSize{driver.windowWidth, driver.windowHeight}), c.window);
        EXPECT_EQ(driver.fullScreen, c.fullScreen);
        EXPECT_EQ(driver.frameFromDrawable, c.arguments.empty());

        placeWindow(parsed.options, ScreenArea{0, 0, 1024, 600}, c.remembered, driver);
        EXPECT_LE(driver.windowWidth, 921);
        EXPECT_EQ(driver.fullScreen, c.fullScreen);
    }
}

// Through the player's document, as the program reads it at start and writes it on leaving.
TEST(DesktopWindow, TheSizeAndFullScreenAreKeptInTheSettings) {
    desktoptest::DesktopRun run("en", [] { gametest::usePlayer("WindowPlayer", 50'000); });
    run.frames(2);
    EXPECT_FALSE(rememberedWindow().size) << "nothing kept yet";
    EXPECT_FALSE(rememberedWindow().fullScreen);

    rememberWindow({WindowSize{1000, 563}, true});
    const RememberedWindow back = rememberedWindow();
    EXPECT_EQ(back.size, (WindowSize{1000, 563}));
    EXPECT_TRUE(back.fullScreen);
    const Json::Value settings = fileOperation::readDocSection(
        gamedata::Setting::kSection, "", gamedata::kCustomFile, gamedata::passphrase());
    EXPECT_TRUE(settings.isMember(gamedata::Setting::kMusicVolume)) << "the volumes stay";

    // What a headless driver reports: its picture's size; full screen as toggled.
    run.driver().toggleFullScreen();
    const RememberedWindow now = windowOf(run.driver());
    EXPECT_EQ(now.size, (WindowSize{1136, 640}));
    EXPECT_TRUE(now.fullScreen);
    run.driver().toggleFullScreen();

    // Values no window can have are not taken.
    for (const Json::Value& bad : {Json::Value(0), Json::Value(100'000), Json::Value("wide")}) {
        fileOperation::writeDocConfig(gamedata::Setting::kSection, "windowWidth", bad,
                                      gamedata::kCustomFile, gamedata::passphrase());
        EXPECT_FALSE(rememberedWindow().size) << bad.toStyledString();
    }
}

}  // namespace
