// Every program of the project answers its command line alike: --version
// with the project's version, --help on standard output, and a bad option or
// value refused in one line that names it, with exit status 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "ToolRun.h"
#include "stage/base/FileUtils.h"

namespace {

struct Program {
    const char* path;  // under the build directory
    const char* name;
    const char* badValue;  // a known option with a value it refuses
    const char* named;     // what the refusal names
};

const Program kPrograms[] = {
    {"platform/desktop/baccarat", "baccarat", "--size 12x9", "--size"},
    {"tools/data/baccarat-data", "baccarat-data", "decode x --passphrase", "--passphrase"},
    {"tools/odds/baccarat-odds", "baccarat-odds", "--decks 9", "--decks"},
    {"tools/sim/baccarat-sim", "baccarat-sim", "--matches many", "--matches"},
    {"tools/roads/baccarat-roads", "baccarat-roads", "BXP", "X"},
};

// The version the top CMakeLists.txt gives the project.
std::string projectVersion() {
    const std::string top =
        stage::FileUtils::readWholeFile(std::string(BACCARAT_SOURCE_DIR) + "/CMakeLists.txt")
            .value_or("");
    std::smatch match;
    EXPECT_TRUE(std::regex_search(top, match, std::regex(R"(project\(\w+ VERSION ([0-9.]+))")));
    return match.size() > 1 ? match[1].str() : "";
}

bool isOneLine(const std::string& text) {
    return std::count(text.begin(), text.end(), '\n') == 1 && text.back() == '\n';
}

TEST(ProgramOptions, VersionIsTheProjectsOnStandardOutput) {
    const std::string version = projectVersion();
    ASSERT_FALSE(version.empty());
    for (const Program& p : kPrograms) {
        const ToolRun run = runTool(p.path, "--version");
        EXPECT_EQ(run.exitCode, 0) << p.name;
        EXPECT_EQ(run.out, std::string(p.name) + " " + version + "\n");
        EXPECT_EQ(run.err, "") << p.name;
    }
}

TEST(ProgramOptions, HelpOnStandardOutputWithExitZero) {
    for (const Program& p : kPrograms) {
        for (const char* asked : {"--help", "-h"}) {
            const ToolRun run = runTool(p.path, asked);
            EXPECT_EQ(run.exitCode, 0) << p.name << " " << asked;
            EXPECT_EQ(run.out.rfind(std::string("Usage: ") + p.name, 0), 0u) << run.out;
            EXPECT_NE(run.out.find("--version"), std::string::npos) << p.name;
            EXPECT_EQ(run.err, "") << p.name;
        }
    }
}

TEST(ProgramOptions, ABadOptionOrValueIsOneLineNamingIt) {
    for (const Program& p : kPrograms) {
        const struct {
            std::string arguments;
            std::string named;
        } refused[] = {{"--no-such-option", "--no-such-option"}, {p.badValue, p.named}};
        for (const auto& r : refused) {
            SCOPED_TRACE(std::string(p.name) + " " + r.arguments);
            const ToolRun run = runTool(p.path, r.arguments);
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_TRUE(isOneLine(run.err)) << run.err;
            EXPECT_EQ(run.err.rfind(std::string(p.name) + ": ", 0), 0u) << run.err;
            EXPECT_NE(run.err.find(r.named), std::string::npos) << run.err;
            EXPECT_NE(run.err.find("Try --help"), std::string::npos) << run.err;
        }
    }
}

}  // namespace
