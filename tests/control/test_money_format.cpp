// The three money formats, text for text.
#include <gtest/gtest.h>

#include <climits>

#include "control/BaccaratControl.h"
#include "control/MoneyFormat.h"

namespace {

// The value is a long long so that the table can hold both ends of the range.
struct FormatCase {
    long long value;
    const char* text;
};

TEST(MoneyFormat, CommaGroupsOfThree) {
    // clang-format off
    const FormatCase cases[] = {
        {0, "0"},           {999, "999"},           {1000, "1,000"},
        {1005, "1,005"},    {1234567, "1,234,567"}, {-1234567, "-1,234,567"},
        {-999, "-999"},     {1000000, "1,000,000"},
        {LLONG_MIN, "-9,223,372,036,854,775,808"},
    };
    // clang-format on
    for (const FormatCase& c : cases) {
        // Inner groups keep their zeros, as in 1,005, and a minus is not counted as a digit: -999
        // gets no comma. LLONG_MIN has no positive counterpart in its type, so it cannot simply be
        // negated first.
        EXPECT_EQ(BaccaratControl::longlongToCommaStr(c.value), c.text) << c.value;
    }
}

TEST(MoneyFormat, ShortensLargeAmountsWithoutRounding) {
    // clang-format off
    const FormatCase cases[] = {
        {999999, "999,999"},           {1000000, "1,000K"},
        {1234567, "1,234K"},           {-1234567, "-1,234K"},
        {999999999, "999,999K"},       {1000000000, "1,000M"},
        {999999999999, "999,999M"},    {1000000000000, "1,000G"},
        {2500000000000, "2,500G"},     {-999999, "-999,999"},
        {LLONG_MAX, "9,223,372,036G"},
    };
    // clang-format on
    for (const FormatCase& c : cases) {
        // Shortening starts at a million, and a larger unit is taken once a thousand of it are
        // reached: 999,999,999 is still 999,999K, one more is 1,000M. The remainder is cut off,
        // also below zero. G is the largest unit, so LLONG_MAX keeps its commas before it.
        EXPECT_EQ(BaccaratControl::longlongToStr(c.value), c.text) << c.value;
    }
}

TEST(MoneyFormat, ChipValuesAreCompact) {
    // clang-format off
    const FormatCase cases[] = {
        {100, "100"},   {999, "999"},         {1000, "1K"},          {1500, "1K"},
        {25000, "25K"}, {999999, "999K"},     {1000000, "1M"},       {2500000, "2M"},
        {1000000000, "1G"}, {-5000, "-5000"}, {0, "0"},              {INT_MAX, "2G"},
    };
    // clang-format on
    for (const FormatCase& c : cases) {
        // Here a unit is used from 1 upwards and the rest is cut off: 1500 shows as 1K. Negative
        // values are left in full. The cast loses nothing, as the largest case is INT_MAX.
        EXPECT_EQ(BaccaratControl::intToShort(static_cast<int>(c.value)), c.text) << c.value;
    }
}

// Every change of money carries its sign, a true minus for a loss, never "$-".
TEST(MoneyFormat, ChangesCarryTheirSignBeforeTheDollar) {
    struct SignedCase {
        long long value;
        // True gives the K, M and G form, false the full number with commas.
        bool shorten;
        const char* text;
    };
    // clang-format off
    const SignedCase cases[] = {
        {300, false, "+$300"},           {-300, false, "\u2212$300"},   {0, false, "$0"},
        {1234567, false, "+$1,234,567"}, {-1234567, true, "\u2212$1,234K"},
        {LLONG_MIN, true, "\u2212$9,223,372,036G"}, {LLONG_MAX, false, "+$9,223,372,036,854,775,807"},
    };
    // clang-format on
    for (const SignedCase& c : cases) {
        // Zero has no sign, and the extremes must pass in both forms.
        EXPECT_EQ(moneyFormat::signedChange(c.value, c.shorten), c.text) << c.value;
    }
}

}  // namespace
