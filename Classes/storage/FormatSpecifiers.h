// The conversion specifiers of a printf-style format, in order, as far as
// they decide which arguments are read: length modifier and conversion ("d",
// "lld", "s"), "*" for a width or precision taken from the arguments, and
// "?" followed by the character for a '%' that starts no valid specifier.
// "%%" reads nothing and is left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> conversionSpecifiers(std::string_view format);

// Whether two formats read the same arguments in the same order.
bool sameConversionSpecifiers(std::string_view first, std::string_view second);

// Whether a text taken from a file (a scene file's label) may be filled as a
// format with arguments of the conversions `given`: it reads no more of them,
// each of its kind, in order. Logs the text when it may not.
bool readsAtMost(std::string_view format, const std::vector<std::string>& given);
