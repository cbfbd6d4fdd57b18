// The JNI helper without a virtual machine: every call is skipped and logged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/base/JniHelper.h"
#include "stage/base/Log.h"

namespace {

TEST(JniHelper, CallsWithoutAVirtualMachineAreSkippedAndLogged) {
    std::vector<std::string> lines;
    // The sink refers to the local `lines`, so it has to be removed before the test returns.
    stage::setLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
    stage::JniHelper::setJavaVM(nullptr);
    EXPECT_EQ(stage::JniHelper::getEnv(), nullptr);
    stage::JniMethodInfo info;
    EXPECT_FALSE(stage::JniHelper::getStaticMethodInfo(info, "com/example/Host", "show", "()V"));
    // The signature's J is a 64-bit Java long, matched by the `long long` argument.
    stage::JniHelper::callStaticVoidMethod("com/example/Host", "submit", "(Ljava/lang/String;J)V",
                                           std::string("id"), 5LL);
    EXPECT_EQ(stage::JniHelper::newStringUtf8(nullptr, "text"), nullptr);
    EXPECT_EQ(stage::JniHelper::stringToUtf8(nullptr, nullptr), "");
    stage::setLogSink(nullptr);
    // Exactly two lines, the second from the "submit" call: the string helpers after it log
    // nothing, and a skipped call is logged once. The assertion also guards the index below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("com/example/Host.submit(Ljava/lang/String;J)V"), std::string::npos);
}

}  // namespace
