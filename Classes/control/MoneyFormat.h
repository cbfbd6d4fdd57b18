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
// A change of money with its sign before the dollar: "+$300", "−$300" (a
// true minus sign, U+2212), "$0"; grouped, or shortened when `shorten`.
std::string signedChange(long long value, bool shorten);
inline constexpr char kMinusSign[] = "\u2212";
// Chip values: "%dG", "%dM", "%dK" or "%d", no grouping.
std::string chipValue(int value);

}  // namespace moneyFormat
