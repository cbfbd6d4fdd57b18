#include "DesktopOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "stage/base/CommandLine.h"
#include "stage/base/FileUtils.h"

namespace desktop {
namespace {

bool parseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool parseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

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
    if (n.size() == 4) n = {n[0], n[1], n[2], n[1], n[2], n[3]};
    if (n.size() != 6) return false;
    drag = {n[0], n[1], n[2], n[3], n[4], n[5]};
    return drag.seconds >= 0 && drag.duration >= 0;
}

bool readScriptLine(const std::string& line, DesktopOptions& options) {
    std::istringstream words(line);
    std::string verb;
    if (!(words >> verb) || verb[0] == '#') return true;
    if (verb == "drag" || verb == "hold") {
        std::vector<std::string> numbers;
        for (std::string word; words >> word;) numbers.push_back(word);
        DragAt drag;
        if (numbers.size() != (verb == "drag" ? 6u : 4u) || !parseDrag(numbers, drag)) return false;
        options.drags.push_back(drag);
        return true;
    }
    std::string a, b, c, rest;
    if (verb == "tap" && (words >> a >> b >> c) && !(words >> rest)) {
        TapAt tap;
        if (!parseTap(a + "," + b + "," + c, tap)) return false;
        options.taps.push_back(tap);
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
    if (name == "--size") return parseSize(value, options.width, options.height);
    if (name == "--lang") {
        options.language = value;
        return value == "zh" || value == "en";
    }
    if (name == "--data-dir") return !(options.dataDir = value).empty();
    if (name == "--resources") return !(options.resourcesDir = value).empty();
    if (name == "--frames") return parseInt(value, options.frames) && options.frames >= 1;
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
        return readScript(*text, options, error);
    }
    error = "unknown option " + name;
    return false;
}

// Frame count from --seconds, shots of the last frame, taps in time order.
void finish(DesktopOptions& options, float seconds) {
    if (seconds > 0 && options.frames == 0) {
        options.frames = static_cast<int>(std::ceil(seconds * kFramesPerSecond));
    }
    if (options.frames == 0) {
        options.frames = 1;
        for (const ShotAt& shot : options.shots)
            options.frames = std::max(options.frames, shot.frame);
    }
    for (ShotAt& shot : options.shots) {
        if (shot.frame == 0) shot.frame = options.frames;
    }
    std::stable_sort(options.taps.begin(), options.taps.end(),
                     [](const TapAt& a, const TapAt& b) { return a.seconds < b.seconds; });
    std::stable_sort(options.drags.begin(), options.drags.end(),
                     [](const DragAt& a, const DragAt& b) { return a.seconds < b.seconds; });
}

// Every option of the program with its help line.
stage::CommandLine declaredCommandLine() {
    stage::CommandLine line(
        "baccarat [options]",
        "The Baccarat game, in a window or headless for tests and screenshots.");
    line.addAlias("-h", "help");
    line.addOption("size", "WxH", "window size in pixels (default 1136x640), any device's screen");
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
                   "lines 'tap T X Y', 'drag T X Y TOX TOY SECONDS', 'hold T X Y SECONDS' and "
                   "'shot N FILE'");
    line.addOption("audio-record", "FILE", "the sounds asked for, one line each");
    line.addFlag("sound",
                 "open the sound device and run frames at real time (with "
                 "SDL_AUDIODRIVER=disk the mix goes to SDL_DISKAUDIOFILE)");
    return line;
}

}  // namespace

bool readScript(const std::string& text, DesktopOptions& options, std::string& error) {
    std::istringstream lines(text);
    std::string line;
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
    stage::CommandLine line = declaredCommandLine();
    if (!line.parse(argc, argv)) {
        result.error = line.error();
        return result;
    }
    float seconds = 0;
    for (const stage::CommandLine::Given& given : line.givenInOrder()) {
        const std::string name = "--" + given.name;
        if (given.name == "help") {
            options.help = true;
        } else if (given.name == "headless") {
            options.headless = true;
        } else if (given.name == "mute") {
            options.mute = true;
        } else if (given.name == "sound") {
            options.sound = true;
        } else if (!applyValueOption(name, given.value, options, result.error, seconds) &&
                   result.error.empty()) {
            result.error = "bad value for " + name + ": " + given.value;
        }
        if (!result.error.empty()) return result;
    }
    finish(options, seconds);
    return result;
}

std::string usageText() {
    return declaredCommandLine().helpText();
}

}  // namespace desktop
