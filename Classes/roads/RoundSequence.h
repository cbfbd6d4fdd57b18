// A shoe's rounds written as text, one upper-case letter per round (B
// Banker, P Player, T Tie), each followed by its pair marks in lower case
// (p Player pair, b Banker pair): "TBpPPbT".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "roads/RoadRound.h"

// The rounds of `text`, or nothing with `error` saying what is wrong and where.
std::optional<std::vector<RoadRound>> parseRoundSequence(std::string_view text, std::string& error);

// The text of `rounds` in the same notation (pair marks in the order p, b).
std::string roundSequenceText(const std::vector<RoadRound>& rounds);
