/*
 * Turns argv into a DesktopOptions, or into an error text at the first argument that is not
 * understood. parseCommandLine handles the plain flags itself and passes each option with a value
 * to applyValueOption, which uses the small parse functions or, for a script, readScript. Script
 * lines are rebuilt into the form the options use, so both routes share the same checks and append
 * to the same lists. finish must run last, since it settles the frame count, fills in the shots of
 * the last frame and sorts the gestures by time.
 */
#include "CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "stage/base/FileUtils.h"

namespace desktop {
namespace {

// The whole text has to be the number: from_chars stops at the first character it cannot use, so
// "12px" leaves ptr short of the end and fails, as does empty text. By then out may already hold
// 12, so callers must not use it after false.
bool parseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// from_chars also accepts "inf" and "nan"; the isfinite test turns them away, so later comparisons
// and the frame computation work on real numbers.
bool parseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Splits at the first x, so "1136x640" gives 1136 and 640, while "800x600x2" fails because "600x2"
// is no whole number. Both sides must lie between 16 and 8192, limits included.
bool parseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return parseInt(text.substr(0, x), width) && parseInt(text.substr(x + 1), height) &&
           width >= 16 && height >= 16 && width <= 8192 && height <= 8192;
}

// "T,X,Y" as given to --tap.
bool parseTap(const std::string& text, TapAt& tap) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, ',')) parts.push_back(part);
    return parts.size() == 3 && parseFloat(parts[0], tap.seconds) && tap.seconds >= 0 &&
           parseFloat(parts[1], tap.x) && parseFloat(parts[2], tap.y);
}

// "N:FILE" as given to --shot.
bool parseShot(const std::string& text, ShotAt& shot) {
    // The first colon ends the frame number, so the file name may hold more of them: "3:a:b.png"
    // is frame 3 and file "a:b.png". Frames start at 1 here, which keeps 0 free as the mark for
    // the last frame.
    const auto colon = text.find(':');
    if (colon == std::string::npos) return false;
    shot.file = text.substr(colon + 1);
    return parseInt(text.substr(0, colon), shot.frame) && shot.frame >= 1 && !shot.file.empty();
}

// The numbers of "drag" (six) or "hold" (four) after the verb.
bool parseDrag(const std::vector<std::string>& words, DragAt& drag) {
    std::vector<float> n(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!parseFloat(words[i], n[i])) return false;
    }
    // A hold becomes a drag whose end is its start: "1 200 300 0.5" turns into 1, 200, 300, 200,
    // 300, 0.5.
    if (n.size() == 4) n = {n[0], n[1], n[2], n[1], n[2], n[3]};
    if (n.size() != 6) return false;
    drag = {n[0], n[1], n[2], n[3], n[4], n[5]};
    return drag.seconds >= 0 && drag.duration >= 0;
}

// Blank lines and comment lines count as understood and change nothing. The verb picks the list to
// append to, and nothing is appended unless the whole line parses.
bool readScriptLine(const std::string& line, DesktopOptions& options) {
    std::istringstream words(line);
    std::string verb;
    if (!(words >> verb) || verb[0] == '#') return true;
    if (verb == "drag" || verb == "hold") {
        std::vector<std::string> numbers;
        for (std::string word; words >> word;) numbers.push_back(word);
        DragAt drag;
        // The count is checked against the verb because parseDrag takes either length; without
        // this, a drag with four numbers would pass as a hold.
        if (numbers.size() != (verb == "drag" ? 6u : 4u) || !parseDrag(numbers, drag)) return false;
        options.drags.push_back(drag);
        return true;
    }
    std::string a, b, c, rest;
    // Reading one more word has to fail, so a line with surplus words is rejected rather than cut
    // short.
    if (verb == "tap" && (words >> a >> b >> c) && !(words >> rest)) {
        TapAt tap;
        if (!parseTap(a + "," + b + "," + c, tap)) return false;
        options.taps.push_back(tap);
        return true;
    }
    if (verb == "shot" && (words >> a >> b) && !(words >> rest)) {
        ShotAt shot;
        // Joined with a colon to reuse parseShot: "shot 5 a.png" is checked as "5:a.png". Words
        // are split at white space, so a file name in a script cannot contain any.
        if (!parseShot(a + ":" + b, shot)) return false;
        options.shots.push_back(shot);
        return true;
    }
    return false;
}

// Applies one option that takes a value; false when the value is not understood.
bool applyValueOption(const std::string& name, const std::string& value, DesktopOptions& options,
                      std::string& error, float& seconds) {
    if (name == "--size") return parseSize(value, options.width, options.height);
    if (name == "--lang") {
        options.language = value;
        return value == "zh" || value == "en";
    }
    // The value is stored first and then tested, so a rejected empty value has already replaced
    // the old one; the caller stops parsing on false.
    if (name == "--data-dir") return !(options.dataDir = value).empty();
    if (name == "--resources") return !(options.resourcesDir = value).empty();
    if (name == "--frames") return parseInt(value, options.frames) && options.frames >= 1;
    // Kept apart from options until finish, because --frames may still follow and takes
    // precedence.
    if (name == "--seconds") return parseFloat(value, seconds) && seconds > 0;
    if (name == "--audio-record") return !(options.audioRecordFile = value).empty();
    if (name == "--screenshot") {
        options.shots.push_back({0, value});  // frame 0: the last one, fixed in finish()
        return !value.empty();
    }
    if (name == "--shot") {
        ShotAt shot;
        if (!parseShot(value, shot)) return false;
        options.shots.push_back(shot);
        return true;
    }
    if (name == "--tap") {
        TapAt tap;
        if (!parseTap(value, tap)) return false;
        options.taps.push_back(tap);
        return true;
    }
    if (name == "--script") {
        const auto text = stage::FileUtils::readWholeFile(value);
        if (!text) {
            error = "cannot read the script " + value;
            return false;
        }
        // Taps, drags and shots of the script join those given as options. On failure readScript
        // has set error, and the caller keeps that more exact message.
        return readScript(*text, options, error);
    }
    error = "unknown option " + name;
    return false;
}

// Frame count from --seconds, shots of the last frame, taps in time order.
void finish(DesktopOptions& options, float seconds) {
    // An explicit --frames wins over --seconds. Part of a frame counts as a whole one: 0.51
    // seconds times 60 is 30.6, so 31 frames run.
    if (seconds > 0 && options.frames == 0) {
        options.frames = static_cast<int>(std::ceil(seconds * kFramesPerSecond));
    }
    // With neither option given, the run lasts until the latest numbered shot: shots at frames 5
    // and 12 give 12 frames. A shot still marked 0 does not raise the count.
    if (options.frames == 0) {
        options.frames = 1;
        for (const ShotAt& shot : options.shots)
            options.frames = std::max(options.frames, shot.frame);
    }
    // This has to wait until the frame count is final, since the mark 0 is replaced by that count.
    for (ShotAt& shot : options.shots) {
        if (shot.frame == 0) shot.frame = options.frames;
    }
    // The stable sort keeps taps with equal times in the order they were given; the drags below
    // are treated alike.
    std::stable_sort(options.taps.begin(), options.taps.end(),
                     [](const TapAt& a, const TapAt& b) { return a.seconds < b.seconds; });
    std::stable_sort(options.drags.begin(), options.drags.end(),
                     [](const DragAt& a, const DragAt& b) { return a.seconds < b.seconds; });
}

}  // namespace

bool readScript(const std::string& text, DesktopOptions& options, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so the number in the message matches the line in
    // the script. Entries from earlier lines stay in options after a failure.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!readScriptLine(line, options)) {
            error = "script line " + std::to_string(number) + " not understood: " + line;
            return false;
        }
    }
    return true;
}

ParsedCommandLine parseCommandLine(int argc, const char* const* argv) {
    ParsedCommandLine result;
    DesktopOptions& options = result.options;
    float seconds = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--headless") {
            options.headless = true;
        } else if (name == "--mute") {
            options.mute = true;
        } else if (name.rfind("--", 0) != 0) {
            // Whatever does not begin with two dashes ends up here, a stray word included, before
            // a following argument could be taken as its value.
            result.error = "unknown option " + name;
        } else if (i + 1 >= argc) {
            result.error = name + " needs a value";
        } else if (!applyValueOption(name, argv[++i], options, result.error, seconds) &&
                   result.error.empty()) {
            // The index has already moved on to the value, so argv[i] is the rejected text. This
            // general message is used only when applyValueOption left none of its own.
            result.error = "bad value for " + name + ": " + argv[i];
        }
        if (!result.error.empty()) return result;
    }
    finish(options, seconds);
    return result;
}

// Written by hand apart from the parser: a new option needs its own line here, and the default
// size repeats the initial width and height of DesktopOptions.
std::string usageText() {
    return "Usage: baccarat [options]\n"
           "  --size WxH          window size in pixels (default 1136x640), any device's screen\n"
           "  --lang zh|en        language of the texts (default: from LC_ALL, LC_MESSAGES, LANG)\n"
           "  --data-dir DIR      where the player's records are kept\n"
           "  --resources DIR     the game's bundle (default: the installed one, else the build's)\n"
           "  --mute              no sound\n"
           "  --help              this text\n"
           "Keys: Esc goes back (closes a pop-up, asks before leaving), F11 or Alt+Enter\n"
           "toggles full screen.\n"
           "Headless (no window, fixed 1/60 s frames, software drawing):\n"
           "  --headless          run without a window\n"
           "  --frames N          frames to run (or --seconds T)\n"
           "  --screenshot FILE   PNG of the last frame\n"
           "  --shot N:FILE       PNG of frame N (repeatable)\n"
           "  --tap T,X,Y         tap at design point (X, Y) T seconds after the start "
           "(repeatable)\n"
           "  --script FILE       lines 'tap T X Y', 'drag T X Y TOX TOY SECONDS',\n"
           "                      'hold T X Y SECONDS' and 'shot N FILE'\n"
           "  --audio-record FILE the sounds asked for, one line each\n";
}

}  // namespace desktop
