/*
 * Checks how the device language is chosen: the flag set by the program first, then LC_ALL,
 * LC_MESSAGES and LANG. A table of cases runs through one parameterized test that puts the three
 * variables and the flag in place before it asks for the language. The flag is process-wide state,
 * so the fixture clears it after each case. Two further tests fix the language codes and show that
 * a changed environment is noticed.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "ScopedEnvironment.h"
#include "stage/base/DeviceLanguage.h"

using stage::LanguageType;

namespace {

// A null variable is unset and "" is set but empty. Both are passed over: with LC_ALL and
// LC_MESSAGES "" and LANG "zh_HK.UTF-8" the answer is Chinese.
struct LanguageCase {
    const char* flag;  // what the program set; "" for none
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    LanguageType expected;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of LanguageCase. Streaming a null `const char*` is undefined, hence `shown`;
// `flag` is streamed directly and must not be null.
void PrintTo(const LanguageCase& c, std::ostream* out) {
    auto shown = [](const char* value) { return value != nullptr ? value : "(unset)"; };
    *out << "flag '" << c.flag << "', LC_ALL " << shown(c.lcAll) << ", LC_MESSAGES "
         << shown(c.lcMessages) << ", LANG " << shown(c.lang);
}

class DeviceLanguageTest : public ::testing::TestWithParam<LanguageCase> {
protected:
    // A flag left at "zh" would outrank the environment in AskedAfreshOnEveryCall, which sets no
    // flag of its own.
    void TearDown() override { stage::setDeviceLanguage(""); }
};

TEST_P(DeviceLanguageTest, FlagWinsThenLocaleVariablesInOrder) {
    const LanguageCase& c = GetParam();
    ScopedEnvironment all("LC_ALL", c.lcAll);
    ScopedEnvironment messages("LC_MESSAGES", c.lcMessages);
    ScopedEnvironment lang("LANG", c.lang);
    stage::setDeviceLanguage(c.flag);
    EXPECT_EQ(stage::getCurrentLanguage(), c.expected);
}

// The first variable with a value decides alone: LC_ALL "en_GB" gives English although both later
// ones name Chinese. "xzh" shows that "zh" counts only at the start of the value.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceLanguageTest,
    ::testing::Values(LanguageCase{"", nullptr, nullptr, nullptr, LanguageType::English},
                      LanguageCase{"", nullptr, nullptr, "zh_CN.UTF-8", LanguageType::Chinese},
                      LanguageCase{"", nullptr, nullptr, "en_US.UTF-8", LanguageType::English},
                      LanguageCase{"", nullptr, nullptr, "C", LanguageType::English},
                      LanguageCase{"", nullptr, "zh_TW", "en_US", LanguageType::Chinese},
                      LanguageCase{"", "en_GB", "zh_TW", "zh_CN", LanguageType::English},
                      LanguageCase{"", "", "", "zh_HK.UTF-8", LanguageType::Chinese},
                      LanguageCase{"en", "zh_CN", "zh_CN", "zh_CN", LanguageType::English},
                      LanguageCase{"zh", "en_US", nullptr, nullptr, LanguageType::Chinese},
                      LanguageCase{"", nullptr, nullptr, "xzh", LanguageType::English}));

TEST(DeviceLanguage, ChineseIsLanguageCodeOne) {
    EXPECT_EQ(static_cast<int>(LanguageType::Chinese), 1);
    EXPECT_EQ(stage::languageFromCode("zh"), LanguageType::Chinese);
    EXPECT_EQ(stage::languageFromCode(""), LanguageType::English);
}

TEST(DeviceLanguage, AskedAfreshOnEveryCall) {
    // LC_ALL and LC_MESSAGES must be unset here, as either would outrank the LANG value under
    // test.
    ScopedEnvironment all("LC_ALL", nullptr);
    ScopedEnvironment messages("LC_MESSAGES", nullptr);
    ScopedEnvironment lang("LANG", "zh_CN.UTF-8");
    EXPECT_EQ(stage::getCurrentLanguage(), LanguageType::Chinese);
    ::setenv("LANG", "de_DE.UTF-8", 1);
    // An answer remembered from the first call would still be Chinese.
    EXPECT_EQ(stage::getCurrentLanguage(), LanguageType::English);
}

}  // namespace
