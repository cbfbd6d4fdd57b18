/*
 * Draws the bar on standard error by rewriting one line with carriage returns; the last drawn
 * width and step count decide whether an update prints and whether finish has a line to clear.
 */
#include "sim/ProgressBar.h"

#include <unistd.h>

#include <cstdio>
#include <utility>

namespace {
constexpr int kBarWidth = 40;
}

ProgressBar::ProgressBar(int steps, std::string unitName, bool on)
    : total(steps), unit(std::move(unitName)), enabled(on && steps > 0) {}

bool ProgressBar::terminalAttached() {
    return isatty(STDERR_FILENO) == 1;
}

void ProgressBar::update(int done) {
    if (!enabled) return;
    const int filled = static_cast<int>(static_cast<long long>(done) * kBarWidth / total);
    // With 1000 steps, going from 9 to 10 redraws: both fill 0 cells, but the percentage moves
    // from 0 to 1.
    if (filled == drawnWidth && done * 100LL / total == drawnDone * 100LL / total) return;
    drawnWidth = filled;
    drawnDone = done;
    std::fprintf(stderr, "\r[%s%s] %d/%d %s", std::string(filled, '#').c_str(),
                 std::string(kBarWidth - filled, '.').c_str(), done, total, unit.c_str());
    std::fflush(stderr);
}

void ProgressBar::finish() {
    if (!enabled || drawnWidth < 0) return;
    std::fprintf(stderr, "\r%*s\r", kBarWidth + 40, "");
    std::fflush(stderr);
}
