/*
 * Converts between a shoe's text and its rounds in both directions. Parsing stops at the first bad
 * mark and returns no partial list; writing puts p before b, so "Bbp" comes back as "Bpb".
 */
#include "roads/RoundSequence.h"

namespace {

std::optional<RoadWinner> winnerOf(char letter) {
    switch (letter) {
        case 'B':
            return RoadWinner::Banker;
        case 'P':
            return RoadWinner::Player;
        case 'T':
            return RoadWinner::Tie;
        default:
            return std::nullopt;
    }
}

std::string at(size_t index) {
    // Positions are counted from 1 for the reader.
    return " at character " + std::to_string(index + 1);
}

}  // namespace

std::optional<std::vector<RoadRound>> parseRoundSequence(std::string_view text,
                                                         std::string& error) {
    std::vector<RoadRound> rounds;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (std::optional<RoadWinner> winner = winnerOf(c)) {
            rounds.push_back({*winner, false, false});
            continue;
        }
        if (c != 'p' && c != 'b') {
            error = std::string("unknown mark '") + c + "'" + at(i) +
                    " (rounds are B, P, T; pairs p, b)";
            return std::nullopt;
        }
        // Guards the back() calls below, which need at least one round.
        if (rounds.empty()) {
            error = std::string("pair mark '") + c + "'" + at(i) + " before any round";
            return std::nullopt;
        }
        // A reference into the latest round, so the test and the assignment reach the same flag.
        // In "Bpp" the second p finds it set and fails at character 3.
        bool& flag = c == 'p' ? rounds.back().playerPair : rounds.back().bankerPair;
        if (flag) {
            error = std::string("pair mark '") + c + "' twice on one round" + at(i);
            return std::nullopt;
        }
        flag = true;
    }
    return rounds;
}

std::string roundSequenceText(const std::vector<RoadRound>& rounds) {
    std::string text;
    for (const RoadRound& round : rounds) {
        // The letters stand in the order of RoadWinner's values, 0 to 2, and must change with
        // them.
        text += "PBT"[static_cast<int>(round.winner)];
        if (round.playerPair) text += 'p';
        if (round.bankerPair) text += 'b';
    }
    return text;
}
