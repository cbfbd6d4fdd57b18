// What the desktop host keeps beside the player records in custom.dat: the
// board of this device's players and the players offered at sign-in.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "bridge/LocalLeaderboard.h"
#include "bridge/LocalPlayers.h"
#include "scratch/ScratchDirectory.h"
#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"
#include "storage/DocumentFormat.h"
#include "storage/GameData.h"
#include "storage/fileOperation.h"

namespace {

// The paths, the log sink and the cached documents belong to the process, not to this object, so
// what a test puts there reaches past its end unless TearDown or the next SetUp replaces it.
class LocalRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage::FileUtils& files = stage::FileUtils::shared();
        files.setBundleRoot(bundle.path());
        files.setSearchResolutionsOrder({});
        files.setWritablePath(home.path());
        store(bundle.path() + gamedata::kConfigFile,
              R"({"system": {"defaultUserID": "guest", "defaultUserName": "游客"}})");
        // Set after config.dat is stored, so that lines logged while the caches are dropped do not
        // land in `logged`. The sink captures this fixture and must be taken out before the
        // fixture is destroyed.
        stage::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override {
        stage::setLogSink(nullptr);
        jsonAppRoot("no-such-app-file", "");
        jsonDocRoot("no-such-document", "");
    }

    // `text` stored enciphered at `path`, read afresh by the next access.
    static void store(const std::string& path, const std::string& text) {
        const auto stored =
            documentFormat::encipher(documentFormat::bytesOf(text), gamedata::passphrase());
        // The stream is a temporary, closed at the end of this statement, so the whole file is
        // written before the caches are dropped.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(stored.data()),
                   static_cast<std::streamsize>(stored.size()));
        jsonAppRoot("no-such-app-file", "");
        jsonDocRoot("no-such-document", "");
    }
    void storeCustom(const std::string& text) const {
        store(home.path() + gamedata::kCustomFile, text);
    }
    static Json::Value board() {
        return fileOperation::readDocSection(kHostBoardSection, "", gamedata::kCustomFile,
                                             gamedata::passphrase());
    }

    ScratchDirectory bundle{"local-records-bundle"};
    ScratchDirectory home{"local-records-home"};
    std::vector<std::string> logged;
};

TEST_F(LocalRecordsTest, ABoardOfAnotherTypeStartsAfreshAndReportsWorkAgain) {
    for (const char* stored : {"[1, 2]", "\"board\"", "17"}) {
        storeCustom(std::string(R"({"userInfo": {"ann": {"totalScore": 5}}, "hostBoard": )") +
                    stored + "}");
        // Storing the file asks for missing documents, which the store logs; clearing here leaves
        // just the lines of the two board calls.
        logged.clear();
        boardSubmitScore("ann", "Ann", kMaxScoreBoard, 500);
        boardReportAchievement("ann", "Ann", "grp.baccarat.Achievement.FirstWin");
        const std::vector<BoardEntry> ranking = boardRanking();
        ASSERT_EQ(ranking.size(), 1u) << stored;
        EXPECT_EQ(ranking[0].maxScore, 500) << stored;
        EXPECT_EQ(ranking[0].achievements, 1) << stored;
        // Two calls but one line: the first replaces the value of the wrong type, and the second
        // then finds a proper board.
        EXPECT_EQ(logged.size(), 1u) << stored;
        EXPECT_EQ(fileOperation::readDocSection("userInfo", "ann", gamedata::kCustomFile,
                                                gamedata::passphrase())["totalScore"],
                  5);
    }
}

// A board of many players keeps the best hundred of each board and the one
// who plays, so that a save costs what a small board's does.
TEST_F(LocalRecordsTest, ABoardKeepsTheBestHundredOfEachBoard) {
    Json::Value document;
    for (int n = 0; n < 20'000; ++n) {
        std::string id = "p";
        id += std::to_string(n);
        Json::Value& entry = document[kHostBoardSection][id];
        // Opposite signs keep the two rankings apart: the best hundred are p19900 to p19999 on one
        // board and p0 to p99 on the other.
        entry["scores"][kMaxScoreBoard] = Json::Int64(n);
        entry["scores"][kMatchScoreBoard] = Json::Int64(-n);
    }
    storeCustom(documentFormat::styledText(document));
    boardSubmitScore("newcomer", "New", kMaxScoreBoard, 1);
    const Json::Value kept = board();
    // 100 + 100 + the newcomer, whose score of 1 is far from the best hundred and who stays as the
    // one now playing.
    EXPECT_EQ(kept.size(), 201u);
    for (const char* id : {"newcomer", "p19999", "p19900", "p0", "p99"}) {
        EXPECT_TRUE(kept.isMember(id)) << id;
    }
    // p19899 and p100 each rank 101st on one board, just past the cut; p10000 is near the top of
    // neither.
    for (const char* id : {"p19899", "p100", "p10000"}) {
        EXPECT_FALSE(kept.isMember(id)) << id;
    }
    boardSubmitScore("newcomer", "New", kMaxScoreBoard, 2);
    EXPECT_EQ(board().size(), 201u);
}

TEST_F(LocalRecordsTest, ThePlayersOfTheDeviceShowMoneyBeyond32Bits) {
    storeCustom(R"({"userInfo": {"lastUserID": "ann", "ann": {"userName": "Ann",
        "totalScore": 5000000000}, "guest": {"totalScore": -3000000000}}})");
    const std::vector<LocalPlayer> players = localPlayers();
    // lastUserID lies among the records but is no player, hence two entries. The configured
    // default user comes first, although lastUserID names ann.
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].id, "guest");
    EXPECT_EQ(players[0].money, -3'000'000'000);
    EXPECT_EQ(players[1].money, 5'000'000'000);
}

}  // namespace
