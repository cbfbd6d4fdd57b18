// The desktop program's command line: defaults, every option, headless
// scripts, and clear errors for what it does not understand.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "DesktopOptions.h"
#include "scratch/ScratchDirectory.h"

using namespace desktop;

namespace {

// Puts the program's name in front as argv[0], so parse({}) passes an argc of 1. The strings are
// not copied here and must outlive the call.
ParsedCommandLine parse(std::vector<const char*> args) {
    args.insert(args.begin(), "baccarat");
    return parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, DefaultsAreAWindowOf1136x640) {
    const ParsedCommandLine r = parse({});
    EXPECT_TRUE(r.error.empty());
    EXPECT_EQ(r.options.width, 1136);
    EXPECT_EQ(r.options.height, 640);
    EXPECT_FALSE(r.options.headless);
    EXPECT_FALSE(r.options.mute);
    EXPECT_TRUE(r.options.language.empty());
}

TEST(CommandLine, EveryOption) {
    const ParsedCommandLine r = parse(
        {"--size",      "800x480",        "--lang",       "en",       "--data-dir",  "/tmp/d",
         "--resources", "/tmp/r",         "--headless",   "--frames", "90",          "--screenshot",
         "last.png",    "--shot",         "30:early.png", "--tap",    "1.5,240,160", "--tap",
         "0.5,10,20",   "--audio-record", "sounds.txt",   "--mute"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    const DesktopOptions& o = r.options;
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 480);
    EXPECT_EQ(o.language, "en");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.resourcesDir, "/tmp/r");
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.mute);
    EXPECT_EQ(o.frames, 90);
    // --screenshot counts as a shot on the last frame, 90, and stands before the one for frame 30:
    // shots are not sorted by frame as taps are by time.
    ASSERT_EQ(o.shots.size(), 2u);
    EXPECT_EQ(o.shots[0].frame, 90);
    EXPECT_EQ(o.shots[1].frame, 30);
    EXPECT_EQ(o.shots[1].file, "early.png");
    ASSERT_EQ(o.taps.size(), 2u);
    EXPECT_FLOAT_EQ(o.taps[0].seconds, 0.5f);  // kept in time order
    EXPECT_FLOAT_EQ(o.taps[1].x, 240);
    EXPECT_EQ(o.audioRecordFile, "sounds.txt");
}

// At 60 frames a second, 2 seconds make 120 frames. Without a length, the shot on frame 45 sets it
// to 45, and with neither the run lasts one frame.
TEST(CommandLine, SecondsBecomeFramesAndShotsSetTheLength) {
    EXPECT_EQ(parse({"--headless", "--seconds", "2"}).options.frames, 120);
    EXPECT_EQ(parse({"--headless", "--shot", "45:a.png"}).options.frames, 45);
    EXPECT_EQ(parse({"--headless"}).options.frames, 1);
}

// Covers a missing height, a zero width, an unknown language, a negative count, too few numbers, a
// missing value, unknown words and an unreadable script. The message must contain the word the
// user has to look for.
TEST(CommandLine, ErrorsNameTheOption) {
    struct Case {
        std::vector<const char*> args;
        const char* word;
    };
    const std::vector<Case> cases = {
        {{"--size", "800"}, "--size"},
        {{"--size", "0x480"}, "--size"},
        {{"--lang", "fr"}, "--lang"},
        {{"--frames", "-3"}, "--frames"},
        {{"--tap", "1,2"}, "--tap"},
        {{"--shot", "a.png"}, "--shot"},
        {{"--resources"}, "--resources"},
        {{"--bogus"}, "--bogus"},
        {{"stray"}, "stray"},
        {{"--script", "/nonexistent/x"}, "/nonexistent/x"},
    };
    for (const Case& c : cases) {
        const std::string error = parse(c.args).error;
        EXPECT_NE(error.find(c.word), std::string::npos) << error;
    }
}

// Times the frame counter cannot reach, and shots after the last frame asked
// for, are refused; the longest run and a shot on its last frame are not.
TEST(CommandLine, TimesBeyondTheFrameCounterAndShotsAfterTheEnd) {
    struct Case {
        std::vector<const char*> args;
        const char* word;  // empty: accepted
    };
    // 35,000,000 seconds at 60 frames are 2,100,000,000 frames, which a 32-bit int holds;
    // 40,000,000 seconds would need 2,400,000,000. The limit is on the seconds, so a tap at
    // 35,000,001 is refused too. One second ends on frame 60, so a shot there passes and one on
    // frame 61 does not.
    const std::vector<Case> cases = {
        {{"--headless", "--seconds", "40000000"}, "--seconds"},
        {{"--headless", "--seconds", "1e30"}, "--seconds"},
        {{"--headless", "--tap", "1e30,10,10"}, "--tap"},
        {{"--headless", "--tap", "35000001,10,10"}, "--tap"},
        {{"--headless", "--frames", "10", "--shot", "11:a.png"}, "frame 11"},
        {{"--headless", "--seconds", "1", "--shot", "61:a.png"}, "frame 61"},
        {{"--headless", "--frames", "99999999999"}, "--frames"},
        {{"--headless", "--shot", "99999999999:a.png"}, "--shot"},
        {{"--headless", "--seconds", "35000000"}, ""},
        {{"--headless", "--tap", "35000000,10,10", "--frames", "1"}, ""},
        {{"--headless", "--seconds", "1", "--shot", "60:a.png"}, ""},
    };
    for (const Case& c : cases) {
        const ParsedCommandLine parsed = parse(c.args);
        // Each case has at least three arguments, so index 2 exists.
        SCOPED_TRACE(c.args[2]);
        if (*c.word == '\0') {
            EXPECT_EQ(parsed.error, "");
        } else {
            EXPECT_NE(parsed.error.find(c.word), std::string::npos) << parsed.error;
        }
    }
    EXPECT_EQ(parse({"--headless", "--seconds", "35000000"}).options.frames, 2'100'000'000);

    const ScratchDirectory scratch("baccarat-long-script");
    // The end of a gesture counts as well as its start: 34,999,999 plus 2 seconds is 35,000,001,
    // one past the limit, though the start alone would pass.
    for (const char* line :
         {"hold 1e30 10 10 1", "hold 1 10 10 1e30", "drag 34999999 1 1 2 2 2", "tap 1e38 1 1"}) {
        const std::string script = scratch.path() + "script.txt";
        // The temporary stream is closed at the end of the statement, so the script is complete on
        // disk before parse() reads it. Each pass overwrites the last one's line.
        std::ofstream(script) << line << "\n";
        const std::string error = parse({"--headless", "--script", script.c_str()}).error;
        EXPECT_NE(error.find("line 1"), std::string::npos) << line;
        EXPECT_NE(error.find("seconds"), std::string::npos) << error;
    }
}

TEST(CommandLine, ScriptLines) {
    DesktopOptions o;
    std::string error;
    // The comment and the blank line are skipped without an error.
    EXPECT_TRUE(readScript("# start\n\ntap 2 100 50\nshot 130 menu.png\n", o, error)) << error;
    ASSERT_EQ(o.taps.size(), 1u);
    EXPECT_FLOAT_EQ(o.taps[0].y, 50);
    ASSERT_EQ(o.shots.size(), 1u);
    EXPECT_EQ(o.shots[0].frame, 130);
    EXPECT_FALSE(readScript("tap 1 2\n", o, error));
    EXPECT_NE(error.find("line 1"), std::string::npos);
}

TEST(CommandLine, DragAndHoldLines) {
    DesktopOptions o;
    std::string error;
    EXPECT_TRUE(readScript("drag 3 10 20 110 40 0.5\nhold 1 50 60 2\n", o, error)) << error;
    // readScript() keeps the order of the lines, so the drag at 3 seconds comes before the hold at
    // 1. Sorting shows only after parseCommandLine(), as DragsInTimeOrder checks.
    ASSERT_EQ(o.drags.size(), 2u);
    const DragAt& drag = o.drags[0];
    EXPECT_FLOAT_EQ(drag.seconds, 3);
    EXPECT_FLOAT_EQ(drag.toX, 110);
    EXPECT_FLOAT_EQ(drag.toY, 40);
    EXPECT_FLOAT_EQ(drag.duration, 0.5f);
    // A hold is stored as a drag that ends where it starts, with its last number as the duration.
    const DragAt& hold = o.drags[1];
    EXPECT_FLOAT_EQ(hold.toX, hold.x);
    EXPECT_FLOAT_EQ(hold.toY, 60);
    EXPECT_FLOAT_EQ(hold.duration, 2);
    // A drag needs exactly six numbers and a hold four. Negative times or durations, words and
    // infinity are refused, and a refused line must leave no drag behind.
    for (const char* bad :
         {"drag 1 2 3 4 5\n", "drag 1 2 3 4 5 6 7\n", "hold 1 2 3\n", "hold 1 2 3 -1\n",
          "drag -1 2 3 4 5 6\n", "hold 1 2 x 4\n", "hold 1 2 3 inf\n"}) {
        DesktopOptions none;
        EXPECT_FALSE(readScript(bad, none, error)) << bad;
        EXPECT_TRUE(none.drags.empty()) << bad;
    }
}

TEST(CommandLine, KeyLines) {
    DesktopOptions o;
    std::string error;
    ASSERT_TRUE(
        readScript("key 2 Return\nkey 1 Shift+Tab\nkey 1.5 p\nkey 3 Alt+Return\n"
                   "key 4 F1\nkey 5 Space\n",
                   o, error))
        << error;
    ASSERT_EQ(o.keys.size(), 6u);
    // Still in the order of the lines: the key at 2 seconds was written first.
    EXPECT_EQ(o.keys[0].keycode, SDLK_RETURN);
    EXPECT_EQ(o.keys[1].keycode, SDLK_TAB);
    // Shift is tested against the mask of both sides, whereas Alt below must come out as the left
    // key exactly.
    EXPECT_NE(o.keys[1].modifiers & KMOD_SHIFT, 0);
    EXPECT_EQ(o.keys[2].keycode, SDLK_p);
    EXPECT_EQ(o.keys[3].modifiers & KMOD_ALT, KMOD_LALT);
    EXPECT_EQ(o.keys[4].keycode, SDLK_F1);
    EXPECT_EQ(o.keys[5].keycode, SDLK_SPACE);
    // 4e7 is 40,000,000 seconds, past the same limit as for taps; a modifier without a key and two
    // keys on one line fail too.
    for (const char* bad : {"key 1 NoSuchKey\n", "key 1\n", "key x Tab\n", "key -1 Tab\n",
                            "key 1 Shift+\n", "key 1 Tab Tab\n", "key 4e7 Tab\n"}) {
        DesktopOptions none;
        EXPECT_FALSE(readScript(bad, none, error)) << bad;
        EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    }
    // In time order after the command line is read, as the run presses them.
    const ScratchDirectory scratch("baccarat-key-order");
    const std::string script = scratch.path() + "keys.txt";
    std::ofstream(script) << "key 2 Return\nkey 1 Tab\n";
    const ParsedCommandLine parsed = parse({"--headless", "--script", script.c_str()});
    ASSERT_EQ(parsed.options.keys.size(), 2u);
    EXPECT_EQ(parsed.options.keys[0].keycode, SDLK_TAB);
}

TEST(CommandLine, DragsInTimeOrder) {
    const ScratchDirectory scratch("baccarat-drag-order");
    const std::string script = scratch.path() + "script.txt";
    // Holds and drags share one list, so the drag at 2 seconds must move ahead of the hold at 5.
    std::ofstream(script) << "hold 5 1 1 1\ndrag 2 1 1 2 2 1\n";
    const ParsedCommandLine parsed = parse({"--headless", "--script", script.c_str()});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    ASSERT_EQ(parsed.options.drags.size(), 2u);
    EXPECT_FLOAT_EQ(parsed.options.drags[0].seconds, 2);
}

TEST(CommandLine, HelpMentionsEveryOption) {
    const std::string help = usageText();
    for (const char* option :
         {"--size", "--lang", "--data-dir", "--resources", "--help", "--version", "--headless",
          "--frames", "--screenshot", "--tap", "--audio-record"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

}  // namespace
