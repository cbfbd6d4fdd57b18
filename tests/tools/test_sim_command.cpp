// baccarat-sim as a designer runs it: help, refused arguments, the JSON and
// CSV reports, and a run that is the same for the same seed.
#include <gtest/gtest.h>

#include <string>

#include "SimBundle.h"
#include "ToolRun.h"

namespace {

// Starts the simulator as a separate process on game data from a SimBundle and reads its exit code
// and output. Each test that plays keeps its own bundle alive until the tool has finished. Exit
// code 2 stands for refused arguments and 1 for game data that cannot be found.
ToolRun runSim(const std::string& arguments) {
    return runTool("tools/sim/baccarat-sim", arguments);
}

// Counts newline characters, so a last line without one would not be counted.
int lineCount(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

}  // namespace

TEST(SimCommand, HelpNamesEveryChoice) {
    ToolRun help = runSim("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"Usage: baccarat-sim", "--matches K", "--level L", "--strategy S",
                               "--area A", "--seed S", "--json", "--csv", "--resources DIR"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
}

TEST(SimCommand, RefusedArgumentsPlayNothing) {
    SimBundle bundle;
    // Valid game data goes with every case, so a refusal can only come from the argument under
    // test.
    const std::string resources = " --resources " + bundle.root();
    const struct {
        const char* arguments;
        int exitCode;
    } cases[] = {
        {"--matches 0", 2}, {"--strategy martingale", 2}, {"--area dragon", 2},
        {"--chips 31", 2},  {"--json --csv", 2},          {"--level 100", 2},
        {"--courage 0", 2}, {"--level 1 --money 99", 2},  {"--frobnicate", 2},
    };
    for (const auto& c : cases) {
        ToolRun run = runSim(std::string(c.arguments) + resources);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments;
        EXPECT_TRUE(run.out.empty()) << c.arguments;
    }
    // The arguments are well formed here and only the directory is absent, hence 1 instead of 2.
    EXPECT_EQ(runSim("--resources " + bundle.root() + "nowhere").exitCode, 1);
}

TEST(SimCommand, JsonReportOfARun) {
    SimBundle bundle;
    ToolRun run = runSim(
        "--json --matches 2 --level 2 --seed 3 --strategy flat --area player "
        "--chips 2 --resources " +
        bundle.root());
    ASSERT_EQ(run.exitCode, 0);
    Json::Value root = parseJson(run.out);
    EXPECT_EQ(root["matchesPlayed"].asInt(), 2);
    EXPECT_EQ(root["seed"].asInt64(), 3);
    EXPECT_EQ(root["unbalancedRounds"].asInt64(), 0);
    EXPECT_EQ(root["humanSeat"]["area"].asString(), "player");
    // A fixed --level keeps both matches on one level, so its round count must equal that of the
    // whole run.
    ASSERT_EQ(root["levels"].size(), 1u);
    const Json::Value& level = root["levels"][0];
    EXPECT_EQ(level["decks"].asInt(), 8);
    EXPECT_EQ(level["rounds"].asInt64(), root["rounds"].asInt64());
    for (const char* area : {"player", "banker", "tie", "playerPair", "bankerPair"}) {
        const Json::Value& outcome = level["outcomes"][area];
        ASSERT_TRUE(outcome["rounds"].isInt64()) << area;
        // The low and high bounds must enclose the measured frequency; the test does not ask that
        // they enclose the expected value, which chance could break.
        EXPECT_LE(outcome["low"].asDouble(), outcome["frequency"].asDouble()) << area;
        EXPECT_GE(outcome["high"].asDouble(), outcome["frequency"].asDouble()) << area;
        EXPECT_TRUE(outcome["expected"].isDouble()) << area;
        EXPECT_TRUE(root["returns"]["human"][area]["staked"].isInt64()) << area;
        EXPECT_TRUE(root["returns"]["computers"][area]["expected"].isDouble()) << area;
    }
    // Every accepted chip lies on Player and is worth 100, so the two counts must match: 10
    // accepted chips would mean 1000 staked.
    EXPECT_EQ(root["returns"]["human"]["player"]["staked"].asInt64(),
              root["humanChips"]["accepted"].asInt64() * 100);
    // Level 2 re-deals 3 % of the Player's first wins: its expected win rate drops below the plain
    // odds.
    EXPECT_LT(level["outcomes"]["player"]["expected"].asDouble(),
              level["outcomes"]["player"]["exact"].asDouble());
}

TEST(SimCommand, CsvHasARowPerMatchAndReplaysBySeed) {
    SimBundle bundle;
    // Kept in one string so that both runs get identical arguments, the seed included.
    const std::string arguments =
        "--csv --matches 4 --strategy bettor --seed 12 --resources " + bundle.root();
    ToolRun first = runSim(arguments);
    ASSERT_EQ(first.exitCode, 0);
    // rfind from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(first.out.rfind("match,level,decks,rounds,redeals,stars,", 0), 0u);
    // One header line and four matches.
    EXPECT_EQ(lineCount(first.out), 5);
    EXPECT_EQ(runSim(arguments).out, first.out);
}

TEST(SimCommand, TextReportSaysMoneyBalanced) {
    SimBundle bundle;
    ToolRun run = runSim("--matches 1 --level 1 --seed 2 --resources " + bundle.root());
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("money balanced in every round"), std::string::npos);
    // Level 1 is played with one deck, where level 2 above uses eight.
    EXPECT_NE(run.out.find("Outcomes at level 1 (1 deck)"), std::string::npos);
}
