// The ink of a change of money: green for a win and red for a loss in
// English, the other way round in Chinese; an even result plain white.
#include <gtest/gtest.h>

#include "stage/base/DeviceLanguage.h"
#include "widgets/MoneyInk.h"

namespace {

TEST(MoneyInk, WinsAndLossesByLanguage) {
    struct Case {
        const char* language;
        long long amount;
        bool red;
    };
    const Case cases[] = {
        {"en", 300, false}, {"en", -300, true},  {"en", 1, false},
        {"zh", 300, true},  {"zh", -300, false}, {"zh", -1, false},
    };
    for (const Case& c : cases) {
        stage::setDeviceLanguage(c.language);
        const stage::Color3B ink = moneyChangeInk(c.amount);
        EXPECT_EQ(ink.r > ink.g, c.red) << c.language << " " << c.amount;
    }
    for (const char* language : {"en", "zh"}) {
        stage::setDeviceLanguage(language);
        EXPECT_EQ(moneyChangeInk(0), (stage::Color3B{255, 255, 255})) << language;
    }
    stage::setDeviceLanguage("");
}

}  // namespace
