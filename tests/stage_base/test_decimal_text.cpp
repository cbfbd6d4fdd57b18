// Numbers in text are read in one plain decimal form on every platform: the
// whole text, finite, no sign but '-', no spaces, no hexadecimal.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "stage/base/DecimalText.h"

namespace {

TEST(DecimalText, ReadsThePlainDecimalFormAndNothingElse) {
    struct Case {
        std::string text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"0", 0.0},
        {"42", 42.0},
        {"-3.5", -3.5},
        {".25", 0.25},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"-2.5E-1", -0.25},
        {"", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1e", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e999", std::nullopt},
        {"12px", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stage::parseDecimal(c.text), c.value) << '"' << c.text << '"';
    }
}

}  // namespace
