// baccarat-odds as a designer runs it: the JSON members and exact integers,
// the help, and refused arguments.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ToolRun.h"
#include "odds/ExactOdds.h"

namespace {

// Runs the built tool through runTool and judges it by exit code and captured output. For JSON,
// the parsed numbers are held against computeExactOdds called in-process, so tool and library must
// agree; the tables are searched for known fragments. Refused arguments must give exit code 2.
ToolRun runOdds(const std::string& arguments) {
    return runTool("tools/odds/baccarat-odds", arguments);
}

// Compared as a set with memberNames, so a missing or an extra member fails while order does not
// matter.
const std::set<std::string> areaNames = {"player", "banker", "tie", "playerPair", "bankerPair"};

}  // namespace

TEST(OddsCommand, JsonHoldsExactlyTheMembersWithExactIntegers) {
    // The total is the same with and without the natural rule: it counts card orders,
    // 416*415*414*413*412*411, not outcomes.
    for (bool natural : {false, true}) {
        ToolRun run = runOdds(std::string("--json --decks 8") + (natural ? " --natural" : ""));
        ASSERT_EQ(run.exitCode, 0);
        Json::Value root = parseJson(run.out);
        EXPECT_EQ(memberNames(root), (std::set<std::string>{"decks", "natural", "total", "counts",
                                                            "probabilities", "returns"}));
        EXPECT_EQ(root["decks"].asInt(), 8);
        EXPECT_EQ(root["natural"].asBool(), natural);
        ASSERT_TRUE(root["total"].isUInt64());
        EXPECT_EQ(root["total"].asUInt64(), 4998398275503360u);
        // A real number with an integral value also passes isUInt64, so the raw text is searched
        // to rule out exponent form.
        EXPECT_NE(run.out.find("4998398275503360"), std::string::npos) << "total not in digits";
        ExactOdds odds = computeExactOdds(8, natural);
        // Indexed by area below, so the order must match that of odds.counts; the sorted set above
        // cannot serve for this.
        const char* const keys[] = {"player", "banker", "tie", "playerPair", "bankerPair"};
        for (const char* section : {"counts", "probabilities", "returns"}) {
            EXPECT_EQ(memberNames(root[section]), areaNames) << section;
        }
        for (int area = 0; area < kBaccaratAreaNum; ++area) {
            const Json::Value& count = root["counts"][keys[area]];
            ASSERT_TRUE(count.isUInt64()) << keys[area];
            EXPECT_EQ(count.asUInt64(), odds.counts[area]) << keys[area];
            EXPECT_NE(run.out.find(std::to_string(odds.counts[area])), std::string::npos);
            EXPECT_DOUBLE_EQ(root["probabilities"][keys[area]].asDouble(), odds.probability(area));
        }
    }
}

TEST(OddsCommand, TableNamesRulesAndBets) {
    ToolRun run = runOdds("--decks 1");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("1 deck,"), std::string::npos);
    EXPECT_NE(run.out.find("no natural rule"), std::string::npos);
    // Six cards in order from one deck: 52*51*50*49*48*47.
    EXPECT_NE(run.out.find("14658134400"), std::string::npos);
    EXPECT_NE(run.out.find("Banker pair"), std::string::npos);
}

TEST(OddsCommand, RedealTableGoesLevelByLevel) {
    ToolRun run = runOdds("--redeal 10");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("against the re-deal rule, 8 decks"), std::string::npos);
    // Level 10 re-deals 11 % of the main side's first wins.
    EXPECT_NE(run.out.find("   10    11 %"), std::string::npos);
    // Level n re-deals n + 1 %, so this would be the row after the level asked for; the table must
    // stop at 10.
    EXPECT_EQ(run.out.find("   11    12 %"), std::string::npos);
    for (const char* refused : {"--redeal 3 --json", "--redeal 3 --natural", "--redeal 0"}) {
        EXPECT_EQ(runOdds(refused).exitCode, 2) << refused;
    }
}

TEST(OddsCommand, HelpAndRefusedArguments) {
    ToolRun help = runOdds("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: baccarat-odds"), std::string::npos);
    EXPECT_NE(help.out.find("--natural"), std::string::npos);
    // 0 and 9 lie just outside the accepted 1 to 8; the rest are a word for a number, a missing
    // value, an unknown option and a stray argument.
    for (const char* refused :
         {"--decks 0", "--decks 9", "--decks eight", "--decks", "--shoe 8", "8"}) {
        ToolRun run = runOdds(refused);
        EXPECT_EQ(run.exitCode, 2) << refused;
        EXPECT_TRUE(run.out.empty()) << refused;
    }
}
