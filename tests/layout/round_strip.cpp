// Film-strip frames of rounds as the table plays them: rounds on a seeded
// shoe (one chip on Player each), a picture every 0.25 s from DEAL to
// betting open, and the moments the table tells.
//
// Usage: round_strip OUT_DIR WIDTHxHEIGHT en|zh ROUNDS
// Writes OUT_DIR/rNN-TTTT.png (round NN, TTTT hundredths of a second since
// DEAL) and OUT_DIR/timeline.txt, one line per event:
// "<round> <seconds since DEAL> <event>".
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "RoundTimes.h"
#include "ScreenWalk.h"

using namespace gametest;

namespace {

// This shoe deals 2+2, 2+3, 3+2 and 3+3 within its first six rounds.
constexpr long kShoeSeed = 3;
constexpr int kFramesPerPicture = 15;  // 0.25 s

int usage() {
    std::fprintf(stderr, "usage: round_strip OUT_DIR WIDTHxHEIGHT en|zh ROUNDS\n");
    return 2;
}

std::string pictureName(const std::string& folder, int round, int frame) {
    char name[64];
    std::snprintf(name, sizeof name, "/r%02d-%04d.png", round, frame * 100 / 60);
    return folder + name;
}

}  // namespace

int main(int argc, char** argv) {
    ScreenSize size{};
    int rounds = 0;
    if (argc != 5 || std::sscanf(argv[2], "%dx%d", &size.width, &size.height) != 2 ||
        size.width <= 0 || size.height <= 0 || std::sscanf(argv[4], "%d", &rounds) != 1 ||
        rounds <= 0)
        return usage();
    const std::string language = argv[3];
    if (language != "en" && language != "zh") return usage();
    const std::string folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream timeline(folder + "/timeline.txt");

    TableRun run(size.width, size.height, language, 100000, 1, kShoeSeed);
    RoundTimes times(run);
    run.open();
    run.wait(5.5f);  // the welcome has gone
    for (int round = 1; round <= rounds; ++round) {
        int frame = 0;
        bool saved = run.game().driver().savePng(pictureName(folder, round, 0));
        const bool played = playRound(run, times, 0, [&](float) {
            if (++frame % kFramesPerPicture == 0)
                saved = run.game().driver().savePng(pictureName(folder, round, frame)) && saved;
        });
        // The moment betting opened, drawn.
        run.game().frames(1);
        saved = run.game().driver().savePng(pictureName(folder, round, frame + 1)) && saved;
        if (!played || !saved) {
            std::fprintf(stderr, "round %d did not play through\n", round);
            return 1;
        }
        const auto [player, banker] = cardsDealt();
        std::printf("round %d: %d+%d cards, betting open after %.2f s\n", round, player, banker,
                    times.at("bets-open"));
        for (const auto& [event, seconds] : times.events())
            timeline << round << ' ' << std::round(seconds * 100) / 100 << ' ' << event << '\n';
        // The last round's cards stay dimmed a moment before the next chip.
        run.wait(1);
    }
    return 0;
}
