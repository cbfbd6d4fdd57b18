// Line breaking of label text: explicit line feeds always break; with a width
// limit a line breaks after the last space that fits, or between any two
// characters when a word (or a run of Chinese text) is wider than the limit.
// A line does not begin with closing punctuation (，。！？」… , . ! ? ) and the
// like) nor end with opening punctuation (（「《 ( and the like): the character
// before the break goes down to the next line with it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

// Width of a piece of UTF-8 text in whatever unit the limit uses.
using TextMeasure = std::function<float(std::string_view)>;

// The lines of `text`; `maxWidth` 0 or less means no limit. Spaces at a break
// are dropped. The measures asked for add up to a few times the text's length.
std::vector<std::string> breakTextIntoLines(std::string_view text, float maxWidth,
                                            const TextMeasure& measure);

// `text` when it is one line no wider than `maxWidth`; otherwise as many
// whole characters of its first line as fit before an ellipsis ("…"), which
// ends it; empty when not even the ellipsis fits.
std::string cutToWidth(std::string_view text, float maxWidth, const TextMeasure& measure);

}  // namespace stage
