/*
 * Checks where a formatted log line goes: to the installed sink, to standard error without one,
 * and to each open LogCapture as well. The fixture's sink collects lines in a vector and is
 * removed after each test, because it is process-wide and points into the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/base/Log.h"

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage::setLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override { stage::setLogSink(nullptr); }
    std::vector<std::string> lines;
};

TEST_F(LogTest, SinkReceivesEachFormattedLine) {
    stage::log("packageName: %s", "com.example");
    stage::log("%d and %d", 1, 2);
    EXPECT_EQ(lines, (std::vector<std::string>{"packageName: com.example", "1 and 2"}));
}

TEST_F(LogTest, OverlongLineIsCutNotOverrun) {
    // The exact limit is left open: the cut line must keep over 1000 of the 100000 characters.
    const std::string huge(100000, 'x');
    stage::log("%s", huge.c_str());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_GT(lines[0].size(), 1000u);
    EXPECT_LT(lines[0].size(), huge.size());
}

TEST(Log, WithoutSinkGoesToStandardError) {
    ::testing::internal::CaptureStderr();
    // This test avoids the fixture so that no sink is installed. The line feed is added on this
    // route only; a sink gets the bare line.
    stage::log("wrong frame type");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "wrong frame type\n");
}

TEST_F(LogTest, ACaptureKeepsTheLinesWhileTheyStillGoToTheSink) {
    stage::log("before");
    {
        const stage::LogCapture outer;
        stage::log("one %d", 1);
        {
            // Captures nest: "two" reaches both, but the inner one starts empty and so lacks "one
            // 1". "before" and "after" fall outside both and reach the sink alone.
            const stage::LogCapture inner;
            stage::log("two");
            EXPECT_EQ(inner.getLines(), std::vector<std::string>{"two"});
        }
        stage::log("three");
        EXPECT_EQ(outer.getLines(), (std::vector<std::string>{"one 1", "two", "three"}));
    }
    stage::log("after");
    EXPECT_EQ(lines, (std::vector<std::string>{"before", "one 1", "two", "three", "after"}));
}

}  // namespace
