// The three money formats of the game; pure functions of their argument. The
// controller offers them under its own names (longlongToCommaStr and so on).
#pragma once

#include <string>

namespace moneyFormat {

// Groups of three digits separated by ",".
std::string grouped(long long value);
// Grouped, and cut to thousands ("K"), millions ("M") or thousand millions
// ("G") when large; never rounded.
std::string shortened(long long value);
// Chip values: "%dG", "%dM", "%dK" or "%d", no grouping.
std::string chipValue(int value);

}  // namespace moneyFormat
