/*
 * Draws a road in two steps: bigRoadText and derivedText turn its marks into a sparse grid of
 * fixed-width cells, and drawGrid prints that grid in bands that fit the line. Colour codes are
 * put around a cell only while printing, so they don't count towards its width. roadsText puts the
 * totals, the four grids and the ask lines together.
 */
#include "roads/RoadsText.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <utility>

namespace {

constexpr int kLineWidth = 80;
const char* const kRed = "\x1b[31m";
const char* const kBlue = "\x1b[34m";
const char* const kPlain = "\x1b[0m";

struct TextCell {
    std::string text;  // exactly the road's cell width
    bool red = false;
};

using TextGrid = std::map<std::pair<int, int>, TextCell>;  // by (col, row)

// The grid in bands of whole columns, each band six lines, a dot for an empty
// cell where a mark's letter would be.
std::string drawGrid(const TextGrid& grid, int columns, int cellWidth, bool colour) {
    std::ostringstream out;
    // Whole cells per line: 80 / 4 gives 20 Big Road columns, 80 / 2 gives 40 derived ones. The
    // minimum of 1 keeps the band loop moving if a cell were wider than the line.
    const int perBand = std::max(1, kLineWidth / cellWidth);
    // The loop would print nothing for a road without columns, leaving its title with no body.
    if (columns == 0) return "  (empty)\n";
    for (int first = 0; first < columns; first += perBand) {
        const int last = std::min(columns, first + perBand);
        for (int row = 0; row < RoadGrid::kRows; ++row) {
            std::string line;
            for (int col = first; col < last; ++col) {
                auto found = grid.find({col, row});
                if (found == grid.end()) {
                    // The dot takes the second character, then blanks fill the cell: two at width
                    // 4, none at width 2. The width must be at least 2, or the count would wrap to
                    // a huge size.
                    line += " ." + std::string(static_cast<size_t>(cellWidth - 2), ' ');
                } else if (colour) {
                    // Each cell ends with the reset code, so its colour doesn't run into the dots
                    // that follow. The trimming below then stops at that code and leaves the
                    // cell's own blanks.
                    line += (found->second.red ? kRed : kBlue) + found->second.text + kPlain;
                } else {
                    line += found->second.text;
                }
            }
            while (!line.empty() && line.back() == ' ') line.pop_back();
            out << line << "\n";
        }
        // A blank line separates bands but doesn't follow the last: 45 Big Road columns make bands
        // of 20, 20 and 5 with two blank lines.
        if (last < columns) out << "\n";
    }
    return out.str();
}

// A Big Road cell: " B", then the tie count (+ for ten or more), then the pairs.
std::string bigRoadCell(const BigRoadEntry& entry) {
    std::string text = entry.banker ? " B" : " P";
    // Ties and pairs take one character each even when there is nothing to show, which keeps the
    // cell at the 4 characters drawGrid counts on. A Banker win with 2 ties and a Player pair
    // gives " B2p".
    text += entry.ties == 0 ? ' ' : entry.ties < 10 ? static_cast<char>('0' + entry.ties) : '+';
    text += entry.playerPair && entry.bankerPair ? '*'
            : entry.playerPair                   ? 'p'
            : entry.bankerPair                   ? 'b'
                                                 : ' ';
    return text;
}

std::string bigRoadText(const BigRoad& road, bool colour) {
    TextGrid grid;
    for (const BigRoadEntry& entry : road.entries())
        grid[{entry.cell.col, entry.cell.row}] = {bigRoadCell(entry), entry.banker};
    return drawGrid(grid, road.columnCount(), 4, colour);
}

std::string derivedText(const DerivedRoad& road, bool colour) {
    TextGrid grid;
    for (const DerivedMark& mark : road.marks()) {
        const bool red = mark.colour == RoadColour::Red;
        grid[{mark.cell.col, mark.cell.row}] = {red ? " r" : " b", red};
    }
    return drawGrid(grid, road.columnCount(), 2, colour);
}

// In the order of AskRoad's derived marks, which is also the road kind's value minus 1.
const char* const kDerivedTitles[] = {"Big Eye Boy", "Small Road", "Cockroach Pig"};

std::string askText(const ShoeRoads& roads) {
    std::ostringstream out;
    for (bool banker : {true, false}) {
        const AskRoad answer = roads.ask(banker);
        out << (banker ? "If Banker wins next: " : "If Player wins next: ");
        for (int i = 0; i < 3; ++i) {
            const auto& mark = answer.derived[i];
            // The comma goes before each item but the first, and a dash stands for no mark: "Big
            // Eye Boy red, Small Road -, Cockroach Pig blue".
            out << (i ? ", " : "") << kDerivedTitles[i] << " "
                << (!mark                             ? "-"
                    : mark->colour == RoadColour::Red ? "red"
                                                      : "blue");
        }
        out << "\n";
    }
    return out.str();
}

}  // namespace

std::string roadsText(const ShoeRoads& roads, bool colour) {
    int banker = 0;
    int player = 0;
    // Ties that no entry holds are kept by the road as pending, so the total starts from them;
    // starting from 0 would drop them from the heading.
    int ties = roads.bigRoad().pendingTies();
    for (const BigRoadEntry& entry : roads.bigRoad().entries()) {
        (entry.banker ? banker : player) += 1;
        ties += entry.ties;
    }
    std::ostringstream out;
    out << roads.roundCount() << " rounds: Banker " << banker << ", Player " << player << ", Tie "
        << ties << "\n\n";
    out << "Big Road (B Banker, P Player; a digit: the ties counted on the entry;\n"
           "          p Player pair, b Banker pair, * both)\n"
        << bigRoadText(roads.bigRoad(), colour);
    for (DerivedRoadKind kind : kDerivedRoadKinds) {
        const int i = static_cast<int>(kind) - 1;
        out << "\n"
            << kDerivedTitles[i] << (i == 0 ? " (r red, b blue)" : "") << "\n"
            << derivedText(roads.derived(kind), colour);
    }
    out << "\n" << askText(roads);
    return out.str();
}
