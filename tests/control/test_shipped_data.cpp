// The controller on the game's own config.dat from the build's bundle: every
// level begins, seats its computer players and plays to the end of its shoe.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "ControlFixture.h"
#include "control/GameClock.h"
#include "scratch/ScratchDirectory.h"
#include "stage/base/DeviceLanguage.h"
#include "stage/base/FileUtils.h"
#include "storage/GameData.h"
#include "storage/fileOperation.h"

namespace {

// Each case runs against the real config.dat but keeps its saved data in a scratch directory.
// FileUtils, the device language and the document caches are shared by the whole process, so SetUp
// points them at this run before a controller exists.
class ShippedDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string bundle = BACCARAT_BINARY_DIR "/Resources/";
        // Without a config.dat in the build's bundle the cases are skipped, not failed. GTEST_SKIP
        // returns from SetUp, so nothing below it is configured, yet TearDown still runs.
        if (!std::filesystem::exists(bundle + gamedata::kConfigFile)) {
            GTEST_SKIP() << "no config.dat in " << bundle;
        }
        scratch = ScratchDirectory("baccarat-shipped");
        home = scratch.path();
        ASSERT_FALSE(home.empty());
        stage::FileUtils::shared().setBundleRoot(bundle);
        stage::FileUtils::shared().setSearchResolutionsOrder({});
        stage::FileUtils::shared().setWritablePath(home);
        // Forgotten after the paths change, so that documents cached by an earlier test do not
        // stand in for the ones under these roots.
        DocumentCaches::forget();
    }
    void TearDown() override {
        DocumentCaches::forget();
        stage::setDeviceLanguage("");
        scratch = ScratchDirectory();
    }

    static int maxLevel() {
        int level = 0;
        fileOperation::readAppConfig(gamedata::System::kSection, gamedata::System::kCurrentMaxLevel,
                                     &level, gamedata::kConfigFile, gamedata::passphrase());
        return level;
    }

    ScratchDirectory scratch;
    std::string home;  // scratch.path()
};

TEST_F(ShippedDataTest, EveryLevelSeatsItsPlayersAndPlaysToTheEnd) {
    for (const char* language : {"zh", "en"}) {
        stage::setDeviceLanguage(language);
        BaccaratControl control;
        control.init();
        control.addMoney(1'000'000'000);
        ASSERT_GE(maxLevel(), 1);
        // One controller plays the levels in ascending order, so money and records carry over from
        // level to level within a language.
        for (int level = 1; level <= maxLevel(); ++level) {
            ASSERT_TRUE(control.beginNewMatch(level)) << level;
            std::set<std::string> names;
            for (int seat = 1; seat <= control.getPlayerNum(); ++seat) {
                const BaccaratUser user = control.readUserInfo(seat);
                EXPECT_FALSE(user.userName.empty()) << level << " seat " << seat;
                names.insert(user.guserID);
            }
            // The set drops duplicates: three computer seats with the ids a, b, a give size 2
            // against 3 and fail.
            EXPECT_EQ(static_cast<int>(names.size()), control.getPlayerNum()) << level;
            int rounds = 0;
            // The loop has no round limit of its own; it relies on the shoe running out.
            while (!control.isMatchEnd()) {
                control.clearBet(false);
                control.computerBet();
                control.betJetton(BaccaratBanker, 0);
                control.executeRound();
                ++rounds;
            }
            EXPECT_GT(rounds, 0) << level;
        }
    }
}

// Bets are read back in 32 bits: all six seats at the ceiling on one area must fit.
TEST_F(ShippedDataTest, StakesOfEveryLevelFitThirtyTwoBits) {
    const Json::Value levels = fileOperation::readAppSection(
        gamedata::BaseScore::kSection, "", gamedata::kConfigFile, gamedata::passphrase());
    for (int level = 1; level <= maxLevel(); ++level) {
        // Kept in 64 bits so that the product itself cannot wrap. With six seats a ceiling of
        // 300,000,000 gives 1,800,000,000 and fits, while 400,000,000 gives 2,400,000,000, above
        // INT_MAX (2,147,483,647).
        const long long ceiling = levels[level][gamedata::BaseScore::kHighestPay].asInt64();
        EXPECT_LT(kBaccaratSeatNum * ceiling, INT_MAX) << level;
    }
}

}  // namespace
