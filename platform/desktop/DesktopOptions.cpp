/*
 * Turns the command line and script files into one DesktopOptions. parseCommandLine walks the
 * given options in order and sends those with a value to applyValueOption, which checks each
 * through the small parsers; a script goes line by line through readScriptLine into the same lists
 * of taps, drags, keys and shots. The first refusal stops the reading with an error text. Only
 * when everything has been read does finish() settle the frame count, because shots and durations
 * may be given in either order.
 */
#include "DesktopOptions.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "stage/base/CommandLine.h"
#include "stage/base/FileUtils.h"

namespace desktop {
namespace {

// The whole text has to be the number: from_chars stops at the first character it cannot use, so
// "12a" ends before `end` and is refused, as are an empty text, a leading space or plus sign, and
// a value too large for int. `out` may already be changed when this returns false, as with "12a",
// so callers must go by the result.
bool parseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Read as a double so that a time just past the longest run is not rounded into it.
bool parseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars also reads "inf" and "nan", which the last test refuses.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool fitsAFloat(double number) {
    // Converting a double beyond float's range is undefined behaviour, so this has to be asked
    // before every narrowing cast of a coordinate.
    return std::abs(number) <= std::numeric_limits<float>::max();
}

bool parseFloat(const std::string& text, float& out) {
    double number = 0;
    if (!parseNumber(text, number) || !fitsAFloat(number)) return false;
    out = static_cast<float>(number);
    return true;
}

// A time from the start of a headless run that its frame counter reaches.
bool withinTheRun(double seconds) {
    return seconds >= 0 && seconds <= kLongestRunSeconds;
}

// A time as given to --seconds, --tap or a script line.
bool parseTime(const std::string& text, float& out) {
    double seconds = 0;
    if (!parseNumber(text, seconds) || !withinTheRun(seconds)) return false;
    out = static_cast<float>(seconds);
    return true;
}

// What a refused time means, added to the error of an option or line that takes one.
std::string timesHint() {
    std::ostringstream out;
    out << " (times from 0 to " << static_cast<long>(kLongestRunSeconds) << " seconds)";
    return out.str();
}

bool parseSize(const std::string& text, int& width, int& height) {
    // "800x480" splits into 800 and 480. In "800x480x2" the second part is "480x2", which parseInt
    // refuses.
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
    return parts.size() == 3 && parseTime(parts[0], tap.seconds) && parseFloat(parts[1], tap.x) &&
           parseFloat(parts[2], tap.y);
}

// "N:FILE" as given to --shot.
bool parseShot(const std::string& text, ShotAt& shot) {
    // Split at the first colon, so the file name may hold others: "12:a:b.png" is frame 12 into
    // "a:b.png".
    const auto colon = text.find(':');
    if (colon == std::string::npos) return false;
    shot.file = text.substr(colon + 1);
    // Frame 0 is refused because ShotAt uses it to mark the last frame, as --screenshot does.
    return parseInt(text.substr(0, colon), shot.frame) && shot.frame >= 1 && !shot.file.empty();
}

// The numbers of "drag" (six) or "hold" (four) after the verb.
bool parseDrag(const std::vector<std::string>& words, DragAt& drag) {
    std::vector<double> n(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!parseNumber(words[i], n[i])) return false;
    }
    // A hold is a drag that ends where it began: 2 100 50 1.5 becomes 2 100 50 100 50 1.5, so the
    // rest of the program needs only one kind of gesture.
    if (n.size() == 4) n = {n[0], n[1], n[2], n[1], n[2], n[3]};
    // Start, length and their sum must each lie within the run, so a gesture that starts in time
    // but would end too late is refused.
    if (n.size() != 6 || !withinTheRun(n[0]) || !withinTheRun(n[5]) || !withinTheRun(n[0] + n[5]))
        return false;
    // Covers the four coordinates only; the first and last numbers are times, already bounded
    // above.
    if (!std::all_of(n.begin() + 1, n.end() - 1, fitsAFloat)) return false;
    drag = {static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
            static_cast<float>(n[3]), static_cast<float>(n[4]), static_cast<float>(n[5])};
    return true;
}

// A "tap", "drag", "hold" or "key" line: one that gives a time.
bool givesATime(const std::string& line) {
    // Asked only about a refused line, to decide whether the hint about times belongs in its
    // error.
    std::string verb;
    std::istringstream(line) >> verb;
    return verb == "tap" || verb == "drag" || verb == "hold" || verb == "key";
}

bool readScriptLine(const std::string& line, DesktopOptions& options) {
    std::istringstream words(line);
    std::string verb;
    // Blank lines and lines starting with # count as understood and add nothing.
    if (!(words >> verb) || verb[0] == '#') return true;
    if (verb == "drag" || verb == "hold") {
        std::vector<std::string> numbers;
        for (std::string word; words >> word;) numbers.push_back(word);
        DragAt drag;
        // The count is tied to the verb here because parseDrag accepts either length: a "drag"
        // with four numbers would otherwise pass as a hold.
        if (numbers.size() != (verb == "drag" ? 6u : 4u) || !parseDrag(numbers, drag)) return false;
        options.drags.push_back(drag);
        return true;
    }
    std::string a, b, c, rest;
    // Reading one word more has to fail, so a line with something after its last value falls
    // through to the refusal at the end.
    if (verb == "tap" && (words >> a >> b >> c) && !(words >> rest)) {
        TapAt tap;
        // Joined into the form --tap takes so both share one parser. A word with a comma in it
        // does not slip through: "tap 1 2 3,4" becomes four parts and is refused.
        if (!parseTap(a + "," + b + "," + c, tap)) return false;
        options.taps.push_back(tap);
        return true;
    }
    if (verb == "key" && (words >> a >> b) && !(words >> rest)) {
        KeyAt key;
        if (!parseTime(a, key.seconds) || !parseKeyName(b, key)) return false;
        options.keys.push_back(key);
        return true;
    }
    if (verb == "shot" && (words >> a >> b) && !(words >> rest)) {
        ShotAt shot;
        if (!parseShot(a + ":" + b, shot)) return false;
        options.shots.push_back(shot);
        return true;
    }
    return false;
}

// Applies one option that takes a value; false when the value is not understood.
bool applyValueOption(const std::string& name, const std::string& value, DesktopOptions& options,
                      std::string& error, float& seconds) {
    if (name == "--size") {
        options.sizeGiven = true;
        return parseSize(value, options.width, options.height);
    }
    if (name == "--lang") {
        options.language = value;
        // Like the other cases here, this stores the value first and judges it afterwards, so
        // after a false result the options may hold the refused value.
        return value == "zh" || value == "en";
    }
    if (name == "--data-dir") return !(options.dataDir = value).empty();
    if (name == "--resources") return !(options.resourcesDir = value).empty();
    if (name == "--frames") return parseInt(value, options.frames) && options.frames >= 1;
    // Only noted here; finish() turns it into frames. Zero is refused because there it means that
    // no duration was given.
    if (name == "--seconds") return parseTime(value, seconds) && seconds > 0;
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
            // Setting the error here, as readScript does for a bad line, keeps the caller from
            // replacing it with its general "bad value" text.
            error = "cannot read the script " + value;
            return false;
        }
        return readScript(*text, options, error);
    }
    error = "unknown option " + name;
    return false;
}

// Frame count from --seconds, shots of the last frame, taps in time order;
// an error when a shot comes after the last frame asked for.
std::string finish(DesktopOptions& options, float seconds) {
    // An explicit --frames wins over --seconds. Rounding up makes the run last at least the time
    // asked for: at 60 frames a second, 0.51 s is 30.6 and gives 31 frames.
    if (seconds > 0 && options.frames == 0) {
        options.frames = static_cast<int>(std::ceil(seconds * kFramesPerSecond));
    }
    for (const ShotAt& shot : options.shots) {
        // Zero frames still means that no length was given, so there is nothing to compare with.
        // Shots marked 0 pass this test whatever the length.
        if (options.frames != 0 && shot.frame > options.frames)
            return "the shot of frame " + std::to_string(shot.frame) + " (" + shot.file +
                   ") comes after the last frame, " + std::to_string(options.frames);
    }
    // Without a length the run goes just as far as its latest numbered shot: shots of frames 5 and
    // 12 give 12 frames, and a lone --screenshot gives 1.
    if (options.frames == 0) {
        options.frames = 1;
        for (const ShotAt& shot : options.shots)
            options.frames = std::max(options.frames, shot.frame);
    }
    // Has to follow the steps above, since the last frame is known only now.
    for (ShotAt& shot : options.shots) {
        if (shot.frame == 0) shot.frame = options.frames;
    }
    // The stable sort keeps events of the same time in the order they were given. Taps, drags and
    // keys are sorted apart, so no order between the three kinds is recorded.
    std::stable_sort(options.taps.begin(), options.taps.end(),
                     [](const TapAt& a, const TapAt& b) { return a.seconds < b.seconds; });
    std::stable_sort(options.drags.begin(), options.drags.end(),
                     [](const DragAt& a, const DragAt& b) { return a.seconds < b.seconds; });
    std::stable_sort(options.keys.begin(), options.keys.end(),
                     [](const KeyAt& a, const KeyAt& b) { return a.seconds < b.seconds; });
    return "";
}

// Every option of the program with its help line.
stage::CommandLine declaredCommandLine() {
    // These names, with "--" put in front for the options that take a value, must match the ones
    // tested in parseCommandLine and applyValueOption. One declared here without a branch there is
    // accepted by the parser and then reported as an unknown option.
    stage::CommandLine line(
        "baccarat [options]",
        "The Baccarat game, in a window or headless for tests and screenshots.");
    line.addOption("size", "WxH",
                   "the game's size in pixels, any device's screen (default: the largest window "
                   "that fits the screen, or the last one; headless 1136x640)");
    line.addOption("lang", "zh|en",
                   "language of the texts (default: from LC_ALL, LC_MESSAGES, LANG)");
    line.addOption("data-dir", "DIR", "where the player's records are kept");
    line.addOption("resources", "DIR",
                   "the game's bundle (default: the installed one, else the build's)");
    line.addFlag("mute", "no sound");
    line.addSection("Headless (no window, fixed 1/60 s frames, software drawing)");
    line.addFlag("headless", "run without a window");
    line.addOption("frames", "N", "frames to run");
    line.addOption("seconds", "T", "seconds to run, instead of --frames");
    line.addOption("screenshot", "FILE", "PNG of the last frame");
    line.addOption("shot", "N:FILE", "PNG of frame N (repeatable)");
    line.addOption("tap", "T,X,Y",
                   "tap at design point (X, Y) T seconds after the start (repeatable)");
    line.addOption("script", "FILE",
                   "lines 'tap T X Y', 'drag T X Y TOX TOY SECONDS', 'hold T X Y SECONDS', "
                   "'key T NAME' (Tab, Shift+Tab, Return, Space, P, Shift+P, 1, F1, Escape...) "
                   "and 'shot N FILE'");
    line.addOption("audio-record", "FILE", "the sounds asked for, one line each");
    return line;
}

}  // namespace

bool parseKeyName(const std::string& name, KeyAt& key) {
    key.name = name;
    key.modifiers = KMOD_NONE;
    std::string rest = name;
    // Each prefix is tried once, Shift before Alt. "Shift+Alt+P" gives both modifiers and the key
    // P, but "Alt+Shift+P" loses only its Alt and leaves "Shift+P", which SDL does not know as a
    // key.
    for (const auto& [prefix, modifier] : {std::pair{"Shift+", KMOD_LSHIFT}, {"Alt+", KMOD_LALT}}) {
        if (rest.rfind(prefix, 0) == 0) {
            key.modifiers |= modifier;
            rest.erase(0, std::string(prefix).size());
        }
    }
    // A prefix with nothing after it, such as "Shift+", leaves an empty name and is refused.
    key.keycode = rest.empty() ? SDLK_UNKNOWN : SDL_GetKeyFromName(rest.c_str());
    return key.keycode != SDLK_UNKNOWN;
}

bool readScript(const std::string& text, DesktopOptions& options, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    // Numbered from 1 with blank and comment lines counted, so the error matches what an editor
    // shows. Entries from the lines before a refused one stay in `options`.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!readScriptLine(line, options)) {
            error = "script line " + std::to_string(number) + " not understood: " + line +
                    (givesATime(line) ? timesHint() : "");
            return false;
        }
    }
    return true;
}

ParsedCommandLine parseCommandLine(int argc, const char* const* argv) {
    ParsedCommandLine result;
    DesktopOptions& options = result.options;
    stage::CommandLine line = declaredCommandLine();
    if (!line.parse(argc, argv)) {
        result.error = line.error();
        return result;
    }
    float seconds = 0;
    // Because the order given is kept, the last of a repeated single-value option such as --lang
    // wins, while taps, shots and scripts add to the lists.
    for (const stage::CommandLine::Given& given : line.givenInOrder()) {
        const std::string name = "--" + given.name;
        if (given.name == "help") {
            options.help = true;
        } else if (given.name == "version") {
            options.version = true;
        } else if (given.name == "headless") {
            options.headless = true;
        } else if (given.name == "mute") {
            options.mute = true;
        } else if (!applyValueOption(name, given.value, options, result.error, seconds) &&
                   result.error.empty()) {
            // The general message is used only when applyValueOption left no error of its own; the
            // two options that take a time also get the allowed range.
            const bool timed = name == "--seconds" || name == "--tap";
            result.error =
                "bad value for " + name + ": " + given.value + (timed ? timesHint() : "");
        }
        // Stops at the first error, so finish() does not run on half-read options.
        if (!result.error.empty()) return result;
    }
    result.error = finish(options, seconds);
    return result;
}

std::string usageText() {
    // Built from the same declaration the parser uses, so the help lists the options that parsing
    // accepts.
    return declaredCommandLine().helpText();
}

}  // namespace desktop
