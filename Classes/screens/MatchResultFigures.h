// The numbers on a match result, built as labels into two nodes of the result
// scene: the figures (the defeat reason on a lost match, the net, the rounds,
// the best round, money before and after, the computer players ranked by
// their nets) and the star rules (each with a filled or hollow star and a
// tick or cross, so colour is never the only cue).
#pragma once

#include <string>
#include <vector>

#include "control/MatchSummary.h"
#include "stage/nodes/Node.h"

namespace matchResultFigures {

// The lines of the figures, top first; `reason` first when not empty.
struct Line {
    std::string text;
    int64_t change = 0;  // inked as a win or a loss when `inked`
    bool inked = false;
    bool large = false;
    bool dim = false;  // a star rule missed
};
std::vector<Line> figureLines(const MatchSummary& summary, const std::string& reason);
// One text per star rule: "★ Beat every rival ✓" or "☆ ... ✕".
std::vector<Line> ruleLines(const MatchSummary& summary);
// Why a lost match was lost: out of money, or the shoe ran out before a win.
std::string defeatReason(const MatchSummary& summary);

// Stacks `lines` into `box` as labels, top down, wrapped in its width.
void show(const std::vector<Line>& lines, stage::Node* box);

}  // namespace matchResultFigures
