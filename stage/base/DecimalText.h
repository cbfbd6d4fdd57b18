// Numbers written as text (scene files, command lines), read alike on every
// platform: the whole text in std::from_chars's plain decimal form (an
// optional '-', digits with an optional '.', an optional exponent), finite.
#pragma once

#include <optional>
#include <string_view>

namespace stage {

// The number `text` spells, or nothing when it spells none, not all of it
// does, or it is out of a double's range.
std::optional<double> parseDecimal(std::string_view text);

}  // namespace stage
