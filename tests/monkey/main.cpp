// baccarat-monkey: one monkey run of the game (Monkey.h), one line of figures
// on standard output, and the faults found, if any, on standard error (exit 1).
//
//   baccarat-monkey --seed N --gestures N --lang en|zh --size WxH [--record fresh|rich|broke]
//                   --data-dir DIR [--replay FILE] [--keep-record] [--clock SECONDS]
//                   [--day-per-round] [--log-rounds]
//
// DIR is made afresh (the records of a run before are removed from it)
// unless --keep-record continues the record found there. See Monkey.h for
// the rest.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "Monkey.h"

namespace {

template <typename Number>
bool parseNumber(const char* text, Number& out) {
    const char* end = text + std::strlen(text);
    const auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end && out >= 0;
}

bool recordKind(const std::string& name, monkey::StartRecord& kind) {
    for (const auto k :
         {monkey::StartRecord::Fresh, monkey::StartRecord::Rich, monkey::StartRecord::Broke}) {
        if (name == monkey::recordName(k)) {
            kind = k;
            return true;
        }
    }
    return false;
}

bool parseArguments(int argc, char** argv, monkey::MonkeyOptions& o, bool& keepRecord) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--keep-record" || name == "--day-per-round" || name == "--log-rounds") {
            keepRecord = keepRecord || name == "--keep-record";
            o.dayPerRound = o.dayPerRound || name == "--day-per-round";
            o.logRounds = o.logRounds || name == "--log-rounds";
            continue;
        }
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        int n = 0;
        if (name == "--seed" && parseNumber(value, n)) {
            o.seed = static_cast<unsigned>(n);
        } else if (name == "--gestures" && parseNumber(value, n)) {
            o.gestures = n;
        } else if (name == "--lang" &&
                   (std::strcmp(value, "en") == 0 || std::strcmp(value, "zh") == 0)) {
            o.language = value;
        } else if (name == "--size" && std::sscanf(value, "%dx%d", &o.width, &o.height) == 2) {
        } else if (name == "--clock" && parseNumber(value, o.clockStart)) {
        } else if (name == "--record" && recordKind(value, o.record)) {
        } else if (name == "--data-dir") {
            o.dataDir = value;
        } else if (name == "--replay") {
            o.replayScript = value;
        } else {
            return false;
        }
    }
    return !o.dataDir.empty();
}

// Clears the records a run before left in `dir` (nothing else is touched);
// false when the directory holds anything else.
bool freshDataDir(const std::string& dir) {
    std::error_code error;
    if (!std::filesystem::exists(dir, error)) return true;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        if (entry.path().filename().string().rfind("custom.dat", 0) != 0) return false;
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        std::filesystem::remove(entry, error);
    return !error;
}

std::string joined(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        if (name.empty()) continue;
        text += (text.empty() ? "" : ",") + name;
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    monkey::MonkeyOptions options;
    bool keepRecord = false;
    if (!parseArguments(argc, argv, options, keepRecord)) {
        std::fputs(
            "usage: baccarat-monkey --seed N --gestures N --lang en|zh --size WxH [--record "
            "fresh|rich|broke] "
            "--data-dir DIR [--replay FILE] [--keep-record] [--clock SECONDS] [--day-per-round] "
            "[--log-rounds]\n",
            stderr);
        return 2;
    }
    if (!keepRecord && !freshDataDir(options.dataDir)) {
        std::fprintf(stderr, "baccarat-monkey: %s holds other files than records\n",
                     options.dataDir.c_str());
        return 2;
    }
    const monkey::MonkeySummary s = monkey::runMonkey(options);
    const monkey::Reached& r = s.reached;
    std::printf(
        "seed %u %s %dx%d %s: taps %d drags %d holds %d frames %d clock-jumps %d rounds %d "
        "matches %d highest-level %d gifts %d days %d highest-stake %lld quit %d faults %zu "
        "screens %s\n",
        options.seed, options.language.c_str(), options.width, options.height,
        monkey::recordName(options.record), s.taps, s.drags, s.holds, s.frames, s.clockJumps,
        r.rounds, r.matches, r.highestLevel, r.moneyGifts, r.daysCounted,
        static_cast<long long>(r.highestStake), s.quit ? 1 : 0, s.faults.size(),
        joined(s.screens).c_str());
    for (const std::string& fault : s.faults)
        std::fprintf(stderr, "seed %u: %s\n", options.seed, fault.c_str());
    return s.faults.empty() ? 0 : 1;
}
