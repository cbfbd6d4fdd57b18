// The desktop program's command line: window size, language, data and
// resource directories, and the headless run (frame count, taps at design
// coordinates, screenshots of chosen frames, the audio record), read with the
// programs' shared reader (stage/base/CommandLine.h). Parsing is pure so that
// tests can check it without a display.
#pragma once

#include <limits>
#include <string>
#include <vector>

namespace desktop {

// A tap at design coordinates: pressed at `seconds` after the start, released
// one frame later.
struct TapAt {
    float seconds = 0;
    float x = 0;
    float y = 0;
};

// A finger pressed at design point (x, y) at `seconds` after the start, moved
// in a straight line to (toX, toY) over `duration` seconds, then lifted. A hold
// is a drag that stays where it pressed.
struct DragAt {
    float seconds = 0;
    float x = 0;
    float y = 0;
    float toX = 0;
    float toY = 0;
    float duration = 0;
};

// A key pressed at `seconds` after the start, as SDL names it ("Tab",
// "Return", "Space", "P", "1", "F1", "Escape"), with "Shift+" or "Alt+" before it.
struct KeyAt {
    float seconds = 0;
    int keycode = 0;    // SDL's key code
    int modifiers = 0;  // SDL's modifier bits
    std::string name;   // as given
};

// Reads "Shift+Tab" and the like into `key`; false for a key SDL does not name.
bool parseKeyName(const std::string& name, KeyAt& key);

// A PNG of the picture after frame `frame` (1 is the first frame drawn).
struct ShotAt {
    int frame = 0;
    std::string file;
};

struct DesktopOptions {
    int width = 1136;  // window (or off-screen picture) size in pixels
    int height = 640;
    bool sizeGiven = false;    // --size: the game is drawn at that size
    std::string language;      // "zh", "en", or empty: the environment's
    std::string dataDir;       // empty: the default writable directory
    std::string resourcesDir;  // empty: the Resources folder beside the build
    bool help = false;
    bool version = false;
    bool headless = false;
    bool mute = false;            // no sound device opened
    bool sound = false;           // headless: the sound device opened, frames at real time
    int frames = 0;               // headless: frames to run; 0 with --seconds unset: 1
    std::vector<TapAt> taps;      // headless: taps in time order
    std::vector<DragAt> drags;    // headless: drags and holds in time order
    std::vector<KeyAt> keys;      // headless: keys in time order
    std::vector<ShotAt> shots;    // headless: screenshots
    std::string audioRecordFile;  // headless: where the audio record goes, empty: nowhere
};

struct ParsedCommandLine {
    DesktopOptions options;
    std::string error;  // empty when the command line was understood
};

// Frames of the fixed headless step.
inline constexpr int kFramesPerSecond = 60;
// The latest time a headless run reaches: its frame number, and the one
// after it, still fit the frame counter.
inline constexpr float kLongestRunSeconds = 35'000'000.0f;
static_assert(kLongestRunSeconds * kFramesPerSecond < float(std::numeric_limits<int>::max() - 2));

// Reads argv (argv[0] is the program). "--screenshot FILE" shoots the last
// frame; "--script FILE" reads lines "tap SECONDS X Y", "drag SECONDS X Y TOX
// TOY DURATION", "hold SECONDS X Y DURATION", "key SECONDS NAME", "shot FRAME FILE" and
// "# comments" from a file. Errors name the option at fault; times beyond
// kLongestRunSeconds and shots after the last frame of --frames or --seconds
// are refused.
ParsedCommandLine parseCommandLine(int argc, const char* const* argv);

// Reads the lines of a headless script into `options`; false with `error` set
// on the first line that is not understood.
bool readScript(const std::string& text, DesktopOptions& options, std::string& error);

// The --help text.
std::string usageText();

}  // namespace desktop
