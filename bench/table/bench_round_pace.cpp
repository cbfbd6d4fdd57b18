// DEAL to betting open, in seconds of the game's clock, by the cards dealt
// (2+2, one third card, 3+3): rounds on seeded shoes played headless at
// 800x480 with one chip on Player, at normal pace, with three skip taps
// (0.1 s apart from 0.1 s after DEAL), and with fast play. Prints min, mean
// and max of each; docs/round-pace.md keeps the last figures.
//
// Usage: bench_round_pace [ROUNDS_PER_MODE] (default 60)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "RoundTimes.h"
#include "control/BaccaratControl.h"

using namespace gametest;

namespace {

struct Mode {
    const char* name;
    int skipTaps;
    bool fast;
};

const Mode kModes[] = {{"normal", 0, false}, {"3 skip taps", 3, false}, {"fast play", 0, true}};
const char* const kDeals[] = {"2+2", "one third card", "3+3"};
constexpr int kRoundsPerShoe = 15;

// Seconds to betting open, by the number of third cards.
using Times = std::vector<float>[3];

void playShoe(long seed, const Mode& mode, int rounds, Times& times) {
    TableRun run(800, 480, "en", 1000000, 1, seed);
    RoundTimes clock(run);
    run.open();
    BaccaratControl::shared().setFastPlay(mode.fast);
    for (int round = 0; round < rounds; ++round) {
        if (!playRound(run, clock, mode.skipTaps)) break;
        const auto [player, banker] = cardsDealt();
        times[player + banker - 4].push_back(clock.at("bets-open"));
    }
    BaccaratControl::shared().setFastPlay(false);
}

void report(const Mode& mode, const Times& times) {
    for (int thirds = 0; thirds < 3; ++thirds) {
        const std::vector<float>& t = times[thirds];
        if (t.empty()) continue;
        float sum = 0;
        for (float seconds : t) sum += seconds;
        std::printf("| %-11s | %-14s | %3zu | %5.2f | %5.2f | %5.2f |\n", mode.name, kDeals[thirds],
                    t.size(), *std::min_element(t.begin(), t.end()),
                    sum / static_cast<float>(t.size()), *std::max_element(t.begin(), t.end()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 60;
    if (rounds <= 0) {
        std::fprintf(stderr, "usage: bench_round_pace [ROUNDS_PER_MODE]\n");
        return 2;
    }
    std::printf("| Mode        | Cards          |   n |   min |  mean |   max |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Mode& mode : kModes) {
        Times times;
        for (int played = 0, seed = 1; played < rounds; played += kRoundsPerShoe, ++seed)
            playShoe(seed, mode, std::min(kRoundsPerShoe, rounds - played), times);
        report(mode, times);
    }
    return 0;
}
