// baccarat-roads as a player or designer runs it: the JSON of a small shoe
// checked member by member, the terminal view, and refused sequences.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "ToolRun.h"
#include "scratch/ScratchDirectory.h"

namespace {

ToolRun runRoads(const std::string& arguments) {
    return runTool("tools/roads/baccarat-roads", arguments);
}

TEST(RoadsCommand, JsonOfAShoe) {
    // T B(p) P P(b) T: the leading tie and the last one go on the entries
    // beside them; Big Eye Boy starts at the second Player win.
    ToolRun run = runRoads("--json TBpPPbT");
    ASSERT_EQ(run.exitCode, 0);
    Json::Value root = parseJson(run.out);
    EXPECT_EQ(memberNames(root), (std::set<std::string>{"rounds", "bigRoad", "bigEyeBoy",
                                                        "smallRoad", "cockroachPig", "ask"}));
    EXPECT_EQ(root["rounds"].asInt(), 5);
    const Json::Value& big = root["bigRoad"];
    ASSERT_EQ(big.size(), 3u);
    struct Entry {
        int col, row;
        const char* winner;
        int ties;
        bool playerPair, bankerPair;
    };
    const Entry entries[] = {
        {0, 0, "B", 1, true, false}, {1, 0, "P", 0, false, false}, {1, 1, "P", 1, false, true}};
    for (Json::ArrayIndex i = 0; i < 3; ++i) {
        EXPECT_EQ(memberNames(big[i]), (std::set<std::string>{"col", "row", "winner", "ties",
                                                              "playerPair", "bankerPair"}));
        EXPECT_EQ(big[i]["col"].asInt(), entries[i].col) << i;
        EXPECT_EQ(big[i]["row"].asInt(), entries[i].row) << i;
        EXPECT_EQ(big[i]["winner"].asString(), entries[i].winner) << i;
        EXPECT_EQ(big[i]["ties"].asInt(), entries[i].ties) << i;
        EXPECT_EQ(big[i]["playerPair"].asBool(), entries[i].playerPair) << i;
        EXPECT_EQ(big[i]["bankerPair"].asBool(), entries[i].bankerPair) << i;
    }
    ASSERT_EQ(root["bigEyeBoy"].size(), 1u);
    EXPECT_EQ(memberNames(root["bigEyeBoy"][0]), (std::set<std::string>{"col", "row", "colour"}));
    EXPECT_EQ(root["bigEyeBoy"][0]["colour"].asString(), "blue");
    EXPECT_TRUE(root["smallRoad"].isArray());
    EXPECT_EQ(root["smallRoad"].size(), 0u);
    EXPECT_TRUE(root["cockroachPig"].isArray());
    // Banker next would start a streak after a two-long one that followed a
    // one-long one (blue on Big Eye Boy); Player next would go down past the
    // end of the streak beside (red). The other roads have not started: null.
    const Json::Value& ask = root["ask"];
    EXPECT_EQ(memberNames(ask), (std::set<std::string>{"banker", "player"}));
    for (const char* side : {"banker", "player"}) {
        EXPECT_EQ(memberNames(ask[side]),
                  (std::set<std::string>{"bigEyeBoy", "smallRoad", "cockroachPig"}));
        EXPECT_TRUE(ask[side]["smallRoad"].isNull()) << side;
        EXPECT_TRUE(ask[side]["cockroachPig"].isNull()) << side;
    }
    EXPECT_EQ(ask["banker"]["bigEyeBoy"].asString(), "blue");
    EXPECT_EQ(ask["player"]["bigEyeBoy"].asString(), "red");
}

TEST(RoadsCommand, JsonOfTheDerivedRoadsCellByCell) {
    ToolRun run = runRoads("--json BBPBBBPPB");
    ASSERT_EQ(run.exitCode, 0);
    Json::Value root = parseJson(run.out);
    const Json::Value& small = root["smallRoad"];
    ASSERT_EQ(small.size(), 5u);
    const int cells[][2] = {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}};
    for (Json::ArrayIndex i = 0; i < 5; ++i) {
        EXPECT_EQ(small[i]["col"].asInt(), cells[i][0]) << i;
        EXPECT_EQ(small[i]["row"].asInt(), cells[i][1]) << i;
        EXPECT_EQ(small[i]["colour"].asString(), i == 0 ? "red" : "blue") << i;
    }
    EXPECT_EQ(root["cockroachPig"].size(), 2u);
    EXPECT_EQ(root["ask"]["banker"]["cockroachPig"].asString(), "blue");
    EXPECT_EQ(root["ask"]["player"]["cockroachPig"].asString(), "red");
}

TEST(RoadsCommand, EmptyShoe) {
    Json::Value root = parseJson(runRoads("--json ''").out);
    EXPECT_EQ(root["rounds"].asInt(), 0);
    EXPECT_EQ(root["bigRoad"].size(), 0u);
    EXPECT_TRUE(root["ask"]["banker"]["bigEyeBoy"].isNull());
}

TEST(RoadsCommand, TerminalViewDrawsEveryRoad) {
    ToolRun run = runRoads("BBBBBBBPPTBpb");
    ASSERT_EQ(run.exitCode, 0);
    for (const char* part :
         {"11 rounds: Banker 8, Player 2, Tie 1", "Big Road", "Big Eye Boy", "Small Road",
          "Cockroach Pig", "If Banker wins next:", "If Player wins next:"}) {
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
    }
    // Seven Banker wins: the seventh on the bottom row beside the sixth, and
    // the tie after the second Player win counted on it.
    EXPECT_NE(run.out.find("\n B   B   .\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" P1 "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" B *"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("\x1b["), std::string::npos) << "no colours into a pipe";
}

// A shoe too long for a command line comes from a file or standard input,
// written over lines; both give what the same rounds as SEQ give.
TEST(RoadsCommand, ReadsTheRoundsFromAFileOrStandardInput) {
    const ScratchDirectory scratch("baccarat-roads-file");
    const std::string file = scratch.path() + "shoe.txt";
    std::ofstream(file) << "BBPB\nBBPPB\n";
    const std::string expected = runRoads("--json BBPBBBPPB").out;
    ASSERT_FALSE(expected.empty());
    for (const std::string& arguments :
         {"--json --file " + file, "--json --file=" + file, "--json - < " + file}) {
        const ToolRun run = runRoads(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments << run.err;
        EXPECT_EQ(run.out, expected) << arguments;
    }
    std::string manyRounds;
    for (int i = 0; i < 10'000; ++i) manyRounds += "BPpT\n";
    std::ofstream(file) << manyRounds;
    const ToolRun many = runRoads("--json --file " + file);
    EXPECT_EQ(parseJson(many.out)["rounds"].asInt(), 30'000);

    const struct {
        std::string arguments;
        const char* named;
    } refused[] = {
        {"--file " + scratch.path() + "missing.txt", "missing.txt"},
        {"--file " + scratch.path(), "cannot read"},
        {"BBP --file " + file, "not both"},
        {"- < /dev/null --json", ""},
        {"--file", "--file"},
    };
    std::ofstream(file) << "BB\nXP\n";
    const ToolRun malformed = runRoads("--file " + file);
    EXPECT_EQ(malformed.exitCode, 2);
    EXPECT_NE(malformed.err.find("X"), std::string::npos) << malformed.err;
    for (const auto& r : refused) {
        const ToolRun run = runRoads(r.arguments);
        if (*r.named == '\0') {
            EXPECT_EQ(run.exitCode, 0) << "an empty shoe from standard input";
            continue;
        }
        EXPECT_EQ(run.exitCode, 2) << r.arguments;
        EXPECT_NE(run.err.find(r.named), std::string::npos) << run.err;
    }
}

TEST(RoadsCommand, RefusesAMalformedSequence) {
    for (const char* refused : {"--json BXP", "--json pB", "--json Bpp", "--json", "bbp", "BP PB",
                                "--json BP --decks 8"}) {
        ToolRun run = runRoads(refused);
        EXPECT_EQ(run.exitCode, 2) << refused;
        EXPECT_TRUE(run.out.empty()) << refused;
    }
    ToolRun help = runRoads("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: baccarat-roads"), std::string::npos);
    EXPECT_NE(help.out.find("SEQ"), std::string::npos);
}

}  // namespace
