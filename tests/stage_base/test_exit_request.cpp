// The exit request: handed to the director's handler, or kept until one exists.
#include <gtest/gtest.h>

#include "stage/base/ExitRequest.h"

namespace {

TEST(ExitRequest, KeptUntilAHandlerIsInstalledThenHandedOverOnce) {
    stage::setExitHandler(nullptr);
    stage::requestExit();
    EXPECT_TRUE(stage::isExitPending());

    int calls = 0;
    stage::setExitHandler([&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(stage::isExitPending());

    stage::requestExit();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(stage::isExitPending());
    stage::setExitHandler(nullptr);
}

}  // namespace
