// The shipped game data makes a playable ladder: levels, chips and ceilings
// that rise, enough distinct computer players per level, every achievement,
// default settings; and no reachable stake or match result overflows a 32-bit
// field (bet ceiling, a seat total over six seats, a match result).
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <set>

#include "StoreFixture.h"
#include "storage/GameData.h"
#include "storage/fileOperation.h"

namespace {

using namespace gamedata;

// A missing or unreadable file becomes an empty text, which is no document, so the caller gets a
// null tree rather than an exception. SystemConstants asserts an object first to make that case
// plain.
Json::Value shippedConfig() {
    const std::string path = std::string(BACCARAT_SOURCE_DIR) + "/assets/data/config.json";
    return documentFormat::parseDocument(stage::FileUtils::readWholeFile(path).value_or(""))
        .value_or(Json::Value());
}

class GameDataTest : public ::testing::Test {
protected:
    // Must stay the first member: members are initialised in order of declaration, and `system`
    // and `levels` are references into this tree. Being const, it also keeps operator[] from
    // inserting a member when a key is missing.
    const Json::Value config = shippedConfig();
    const Json::Value& system = config[System::kSection];
    const int maxLevel = system[System::kCurrentMaxLevel].asInt();
    const Json::Value& levels = config[BaseScore::kSection];

    // Read as 64 bits so that the products formed from it in the range checks cannot overflow
    // before they are compared with INT32_MAX.
    std::int64_t chip(int level, const char* key) const { return levels[level][key].asInt64(); }
};

// The most rounds a shoe of `decks` can give: four cards at least per round,
// dealt while more than five cards remain.
std::int64_t mostRounds(std::int64_t decks) {
    // A further round starts while at least 6 cards remain, hence the 6 and the added 1. One deck:
    // (52 - 6) / 4 + 1 = 12, since 11 rounds of 4 cards leave 8 and a twelfth is dealt. Eight
    // decks: 410 / 4 + 1 = 103.
    return (52 * decks - 6) / 4 + 1;
}

// Chips of the computer bettor's greedy split of `stake`, largest chip first.
std::int64_t greedyChips(std::int64_t stake, const std::int64_t (&chips)[3]) {
    // Chips must be positive and rise with the index, because the loop takes the last one first.
    // With chips 10, 20 and 50 a stake of 80 takes one of each, so 3. A remainder below the
    // smallest chip would go uncounted; the caller passes multiples of that chip.
    std::int64_t count = 0;
    for (int k = 2; k >= 0; --k) {
        count += stake / chips[k];
        stake %= chips[k];
    }
    return count;
}

// A chip label through the unit letters must show the value exactly.
bool readsExactlyWithUnit(std::int64_t v) {
    // The largest unit that fits decides, so the tests run from the top down: 2000 passes, 1500
    // fails with 500 left over, and 1500000 fails although it is a whole number of thousands.
    // Values up to 999 carry no unit and pass.
    if (v > 999999999) return v % 1000000000 == 0;
    if (v > 999999) return v % 1000000 == 0;
    if (v > 999) return v % 1000 == 0;
    return true;
}

TEST_F(GameDataTest, SystemConstants) {
    ASSERT_TRUE(config.isObject());
    EXPECT_FALSE(system[System::kDefaultUserName].asString().empty());
    EXPECT_FALSE(system[System::kDefaultUserID].asString().empty());
    EXPECT_GT(system[System::kGiftInit].asInt64(), 100);
    EXPECT_GT(system[System::kGiftWait].asInt(), 0);
    EXPECT_GT(system[System::kGiftEach].asInt(), 100);
    // The stored base is judged by the value effectiveStar3Base makes of it, not by the raw
    // number.
    EXPECT_EQ(effectiveStar3Base(system[System::kStar3Base].asInt()), 4);
    EXPECT_EQ(maxLevel, 10);
    EXPECT_EQ(system[System::kPlayerNum].asInt(), 4);
}

TEST_F(GameDataTest, LevelsRiseAndFitThirtyTwoBits) {
    // Levels are used as indexes from 1, so ten levels need eleven entries. Entry 0 has to exist
    // but is not examined.
    ASSERT_GE(static_cast<int>(levels.size()), maxLevel + 1);
    EXPECT_LE(chip(1, BaseScore::kSuitNum), 3);
    EXPECT_EQ(chip(maxLevel, BaseScore::kSuitNum), 8);
    for (int level = 1; level <= maxLevel; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const std::int64_t chips[3] = {chip(level, BaseScore::kJetton1),
                                       chip(level, BaseScore::kJetton2),
                                       chip(level, BaseScore::kJetton3)};
        const std::int64_t ceiling = chip(level, BaseScore::kHighestPay);
        const std::int64_t decks = chip(level, BaseScore::kSuitNum);
        EXPECT_TRUE(0 < chips[0] && chips[0] < chips[1] && chips[1] < chips[2]);
        for (std::int64_t value : chips) EXPECT_TRUE(readsExactlyWithUnit(value)) << value;
        EXPECT_GE(ceiling, 2 * chips[2]);
        EXPECT_TRUE(decks >= 1 && decks <= 8);
        if (level > 1) {
            // The smallest chip and the number of decks may stay the same from one level to the
            // next; the largest chip and the bet ceiling must grow.
            EXPECT_GE(chips[0], chip(level - 1, BaseScore::kJetton1));
            EXPECT_GT(chips[2], chip(level - 1, BaseScore::kJetton3));
            EXPECT_GT(ceiling, chip(level - 1, BaseScore::kHighestPay));
            EXPECT_GE(decks, chip(level - 1, BaseScore::kSuitNum));
        }
        // The bet ceiling narrowed for the bettor, the six seats' total on one
        // area, and a match won at 11 to 1 on the whole ceiling every round.
        EXPECT_LE(ceiling, INT32_MAX);
        // All three products are formed in 64 bits. The last is the strictest, as even one deck
        // gives 12 * 11 = 132 ceilings against 6 here. With eight decks it is 103 * 11 = 1133, so
        // a ceiling there may not exceed 1895395.
        EXPECT_LE(6 * ceiling, INT32_MAX);
        EXPECT_LE(mostRounds(decks) * 11 * ceiling, INT32_MAX);
        // Every stake the bettor can draw fits its 30 chip records.
        const std::int64_t units = (ceiling - chips[0]) / chips[0];
        // The upper end is exclusive: with a smallest chip of 10 and a ceiling of 1000, units is
        // 99 and the stakes run from 10 to 980. The max keeps one stake in the loop when units is
        // below 2. The assert inside ends the test at the first stake that fails, instead of
        // reporting a long row of them.
        for (std::int64_t u = 1; u < std::max<std::int64_t>(units, 2); ++u)
            ASSERT_LE(greedyChips(u * chips[0], chips), 30) << "stake " << u * chips[0];
    }
}

TEST_F(GameDataTest, ComputerPlayersSortedDistinctAndEnoughPerLevel) {
    const Json::Value& profiles = config[ComputerUser::kSection];
    std::set<std::string> names, enNames;
    std::set<int> ids;
    // Per level, the distinct mixtures of courage and betting weights. Two profiles that differ in
    // name but bet alike count once.
    std::map<int, std::set<std::string>> temperaments;
    int previousLevel = 0;
    for (const Json::Value& profile : profiles) {
        const int level = profile[ComputerUser::kLevel].asInt();
        EXPECT_GE(level, previousLevel) << "sorted by level";
        EXPECT_TRUE(level >= 1 && level <= maxLevel);
        previousLevel = level;
        // insert reports false in `second` when the value was already there, so a duplicate fails
        // at the profile that repeats it.
        EXPECT_TRUE(names.insert(profile[ComputerUser::kName].asString()).second);
        EXPECT_TRUE(enNames.insert(profile[ComputerUser::kEnName].asString()).second);
        EXPECT_TRUE(ids.insert(profile[ComputerUser::kId].asInt()).second);
        EXPECT_GT(profile[ComputerUser::kCourage].asDouble(), 0.0);
        // to_string keeps six decimals, so values that differ beyond those count as the same
        // temperament.
        std::string temperament = std::to_string(profile[ComputerUser::kCourage].asDouble());
        for (const char* weight :
             {ComputerUser::kPlayerValue, ComputerUser::kBankerValue, ComputerUser::kTieValue,
              ComputerUser::kPlayerPairValue, ComputerUser::kBankerPairValue}) {
            EXPECT_GE(profile[weight].asDouble(), 0.0);
            temperament.append("/").append(std::to_string(profile[weight].asDouble()));
        }
        temperaments[level].insert(temperament);
    }
    // Looking up a level without profiles creates an empty set, so such a level fails with a count
    // of 0.
    for (int level = 1; level <= maxLevel; ++level)
        EXPECT_GE(temperaments[level].size(), 4u) << "level " << level;
    EXPECT_EQ(*ids.begin(), 1);
    // With distinct numbers starting at 1, a largest one equal to the count leaves no gap: 1, 2, 4
    // would be three numbers with a largest of 4.
    EXPECT_EQ(*ids.rbegin(), static_cast<int>(ids.size())) << "portrait numbers 1 to n";
}

TEST_F(GameDataTest, EveryAchievementOnce) {
    // Written out here rather than taken from the data: 5 single names, 7 for "Win3" to "Win9" and
    // 10 for the matches make 22.
    std::set<std::string> expected = {"FirstWin", "WinTie", "WinBankerPair", "WinPlayerPair",
                                      "Fail"};
    for (int n = 3; n <= 9; ++n) expected.insert("Win" + std::to_string(n));
    for (int level = 1; level <= 10; ++level)
        expected.insert("Match" + std::to_string(level) + "Great");
    std::set<std::string> names, pictures;
    const Json::Value& achievements = config[Achievement::kSection];
    // Counted apart from the names, because a name that occurs twice would disappear in the set
    // below.
    EXPECT_EQ(static_cast<int>(achievements.size()), Achievement::kMaxCount);
    for (const Json::Value& achievement : achievements) {
        const std::string name = achievement[Achievement::kName].asString();
        // An assert, since the next line cuts the prefix off by its length and would give nonsense
        // for a name without it.
        ASSERT_TRUE(name.starts_with("grp.baccarat.Achievement.")) << name;
        names.insert(name.substr(std::string("grp.baccarat.Achievement.").size()));
        EXPECT_TRUE(pictures.insert(achievement[Achievement::kPic].asString()).second);
        EXPECT_FALSE(achievement[Achievement::kZh].asString().empty());
        EXPECT_FALSE(achievement[Achievement::kEn].asString().empty());
        const int hide = achievement[Achievement::kIsHide].asInt();
        EXPECT_TRUE(hide == 0 || hide == Achievement::kHidden);
    }
    EXPECT_EQ(names, expected);
}

TEST_F(GameDataTest, DefaultSettings) {
    const Json::Value& setting = config[Setting::kSection];
    for (const char* key : {Setting::kMusicVolume, Setting::kEffectVolume, Setting::kVoiceVolume}) {
        // A missing volume would read as 0.0 and pass the range check, so the type is tested
        // first.
        ASSERT_TRUE(setting[key].isDouble()) << key;
        EXPECT_TRUE(setting[key].asDouble() >= 0.0 && setting[key].asDouble() <= 1.0) << key;
    }
    const double voice = setting[Setting::kVoiceVolume].asDouble();
    // The voice volume serves as a switch, on or off. Both values are exact in a double, so == is
    // sound here.
    EXPECT_TRUE(voice == 0.0 || voice == 1.0);
}

class BuiltBundleTest : public StoreFixture {};

// Reads the data the build produced and compares it with the source JSON as a whole, so a value
// lost or changed on the way into the bundle fails here even if no other test looks at it.
TEST_F(BuiltBundleTest, ConfigDatReadsBackAsConfigJsonWithTheGamePassphrase) {
    files().setBundleRoot(std::string(BACCARAT_BINARY_DIR) + "/Resources");
    // Asserted first, because a missing app file leaves the cached tree unchanged and the
    // comparison below would then judge some other file.
    ASSERT_TRUE(fileOperation::appFileExists(kConfigFile));
    ASSERT_TRUE(fileOperation::appFileExists(kLanguageFile));
    EXPECT_EQ(fileOperation::readAppSection("", "", kConfigFile, passphrase()), shippedConfig());
    int maxLevel = 0;
    EXPECT_TRUE(fileOperation::readAppConfig(System::kSection, System::kCurrentMaxLevel, &maxLevel,
                                             kConfigFile, passphrase()));
    EXPECT_EQ(maxLevel, 10);
}

}  // namespace
