/*
 * Turns amounts of money into text. The signed formats take the magnitude as an unsigned number
 * first, so the digit helpers never meet a sign, and put the sign in front themselves. Shortening
 * picks a unit by size and divides by it, dropping the remainder.
 */
#include "control/MoneyFormat.h"

#include <cstdio>

namespace moneyFormat {
namespace {

constexpr long long thousand = 1000;
constexpr long long million = 1000 * thousand;
constexpr long long milliard = 1000 * million;
// Long-scale names: a milliard is 10^9 and a billion 10^12.
constexpr long long billion = 1000 * milliard;

// |value| without overflow on the most negative value.
unsigned long long magnitude(long long value) {
    return value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                     : static_cast<unsigned long long>(value);
}

// Cuts three digits at a time off the right: 1234567 gives ",567", then ",234" in front of it,
// then the leading "1". The zero padding keeps 1005 as "1,005".
std::string groupedDigits(unsigned long long rest) {
    std::string groups;
    while (rest > 999) {
        char group[8];
        std::snprintf(group, sizeof group, ",%03llu", rest % 1000);
        groups.insert(0, group);
        rest /= 1000;
    }
    return std::to_string(rest) + groups;
}

// A unit is used only from 1,000 of it upwards: 999,999 stays whole, 1,234,567 becomes "1,234K"
// and 1,000,000,000 becomes "1,000M".
std::string shortDigits(unsigned long long a) {
    if (a > billion - 1) return groupedDigits(a / milliard) + "G";
    if (a > milliard - 1) return groupedDigits(a / million) + "M";
    if (a > million - 1) return groupedDigits(a / thousand) + "K";
    return groupedDigits(a);
}

}  // namespace

std::string grouped(long long value) {
    std::string text = value < 0 ? "-" : "";
    text += groupedDigits(magnitude(value));
    return text;
}

std::string shortened(long long value) {
    std::string text = value < 0 ? "-" : "";
    text += shortDigits(magnitude(value));
    return text;
}

std::string signedChange(long long value, bool shorten) {
    const unsigned long long a = magnitude(value);
    std::string text = value > 0 ? "+" : value < 0 ? kMinusSign : "";
    text += "$";
    text += shorten ? shortDigits(a) : groupedDigits(a);
    return text;
}

// Here a unit starts at one of it, so 1,000 gives "1K" and 2,500 gives "2K"; a negative value is
// printed whole.
std::string chipValue(int value) {
    char text[16];
    if (value > milliard - 1) {
        std::snprintf(text, sizeof text, "%dG", static_cast<int>(value / milliard));
    } else if (value > million - 1) {
        std::snprintf(text, sizeof text, "%dM", static_cast<int>(value / million));
    } else if (value > thousand - 1) {
        std::snprintf(text, sizeof text, "%dK", static_cast<int>(value / thousand));
    } else {
        std::snprintf(text, sizeof text, "%d", value);
    }
    return text;
}

}  // namespace moneyFormat
