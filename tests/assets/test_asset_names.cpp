// Every picture, frame and sound the game asks for by name is shipped, in
// both resolutions: the fixed names of the screens, the names the game data
// derives (chips, portraits, achievement badges), and the names scene files use.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "AssetBundle.h"
#include "control/BaccaratControl.h"

namespace {

// Directory names inside the bundle. A picture has to be found under both to pass.
const char* const kResolutions[] = {"HD", "SD"};

// Built on first use and then shared by the tests here. References into it, such as the sheets,
// stay usable for the whole run.
AssetBundle& bundle() {
    static AssetBundle b(BACCARAT_SOURCE_DIR "/assets/Resources");
    return b;
}

// `pattern` must hold exactly one int conversion, which the compiler cannot check here. Text
// beyond 127 characters would be cut off.
std::string format(const char* pattern, int value) {
    char text[128];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Both ends are included: numbered("rank%d.png", 0, 31) gives 32 names.
std::vector<std::string> numbered(const char* pattern, int first, int last) {
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n) names.push_back(format(pattern, n));
    return names;
}

// Uses EXPECT, so one run reports each missing name in either resolution instead of stopping at
// the first.
void expectPictures(const std::vector<std::string>& names, const std::string& what) {
    for (const char* res : kResolutions) {
        for (const std::string& name : names) {
            EXPECT_TRUE(bundle().hasPicture(res, name)) << what << ": " << res << "/" << name;
        }
    }
}

// Reads the source data, not the bundle. When the file is missing or malformed the failure is
// recorded here and the caller still gets a value, so callers check that the lists they draw from
// it are not empty.
Json::Value config() {
    std::ifstream in(BACCARAT_SOURCE_DIR "/assets/data/config.json");
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    Json::Value root;
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(builder, in, &root, &errors)) << errors;
    return root;
}

TEST(AssetNames, FixedPicturesOfTheScreens) {
    struct Group {
        const char* what;
        std::vector<std::string> names;
    };
    std::vector<std::string> cards;
    // Four categories of thirteen values give 52 names, from "0-1.png" to "3-13.png". The name is
    // joined from two calls because format() takes a single number.
    for (int category = 0; category <= 3; ++category) {
        for (int value = 1; value <= 13; ++value)
            cards.push_back(format("%d-", category) + format("%d.png", value));
    }
    // Units 1 to 9 and then whole tens up to 60, fifteen pictures in all; there is no "year11.png"
    // in the list.
    std::vector<std::string> days = numbered("year%d.png", 1, 9);
    for (int tens = 10; tens <= 60; tens += 10) days.push_back(format("year%d.png", tens));
    // Frame lists can stand beside pictures in these groups because hasPicture accepts any file of
    // the directory as well as a frame of one of its sheets.
    const Group groups[] = {
        {"card sheet", {"iphonePoker.png", "iphonePoker.plist", "cardBack.png"}},
        {"card faces", cards},
        {"table", {"desktop.png"}},
        {"level titles", numbered("level%dTitle.png", 1, 10)},
        {"won-level pictures", numbered("achieve-%d.png", 1, 10)},
        {"match buttons", numbered("choose%d.png", 1, 10)},
        {"star strips", numbered("%dstar.png", 0, 3)},
        {"lock", {"lock.png"}},
        {"rank sheet", {"rank.plist"}},
        {"ranks", numbered("rank%d.png", 0, 31)},
        {"days", days},
        {"bead road",
         {"playerChip_zh.png", "playerChip_en.png", "bannkerChip_zh.png", "bannkerChip_en.png",
          "tieChip_zh.png", "tieChip_en.png"}},
        {"settings", {"checkBoxChecked.png", "checkBoxUnchecked.png"}},
        {"score table", {"tableRow.png"}},
        {"achievements", {"achieveEmpty.png"}},
    };
    for (const Group& group : groups) expectPictures(group.names, group.what);
}

// The fixed-picture test is content with a day picture found anywhere in the directory. Here the
// first and last day must be frames of "rank.plist" itself.
TEST(AssetNames, DayFramesLieInTheRankSheet) {
    for (const char* res : kResolutions) {
        const Sheet* rank = nullptr;
        for (const Sheet& sheet : bundle().sheets(res)) {
            // The pointer outlives the loop because sheets() returns a reference to a stored list,
            // not a temporary.
            if (sheet.listFile == "rank.plist") rank = &sheet;
        }
        // Must be an ASSERT, since the next line dereferences the pointer.
        ASSERT_NE(rank, nullptr) << res;
        EXPECT_TRUE(rank->frames.count("year1.png") && rank->frames.count("year60.png")) << res;
    }
}

TEST(AssetNames, ChipsPortraitsAndBadgesOfTheGameData) {
    const Json::Value data = config();
    std::vector<std::string> chips;
    for (const Json::Value& level : data["baseScore"]) {
        for (const char* key : {"jetton1", "jetton2", "jetton3"}) {
            // isObject() comes first because looking up a key in a JSON value that is neither an
            // object nor null is an error in JsonCpp. Amounts of zero or less name no chip and are
            // skipped.
            if (level.isObject() && level[key].asInt() > 0) {
                chips.push_back("sjeton-" + BaccaratControl::intToShort(level[key].asInt()) +
                                ".png");
            }
        }
    }
    std::vector<std::string> portraits;
    for (const Json::Value& profile : data["computerUser"])
        portraits.push_back(format("girl-%d.jpg", profile["id"].asInt()));
    std::vector<std::string> badges;
    for (const Json::Value& achievement : data["achievement"])
        badges.push_back(achievement["pic"].asString());

    // expectPictures passes on an empty list, so without these checks a renamed or emptied section
    // of the data would go unnoticed. The badge count is exact and has to change together with the
    // achievements in the data.
    EXPECT_FALSE(chips.empty());
    EXPECT_FALSE(portraits.empty());
    EXPECT_EQ(badges.size(), 22u);
    expectPictures(chips, "chip");
    expectPictures(portraits, "portrait");
    expectPictures(badges, "achievement badge");
}

TEST(AssetNames, SoundsAreOggFiles) {
    const char* const sounds[] = {
        "clickButton.ogg",  "selectJetton.ogg", "jettonBet.ogg",    "block.ogg",
        "jettonsMove.ogg",  "win_0.ogg",        "fail.ogg",         "gameOver.ogg",
        "dealCard.ogg",     "pleaseBet_zh.ogg", "pleaseBet_en.ogg", "playerWin_zh.ogg",
        "playerWin_en.ogg", "bankerWin_zh.ogg", "bankerWin_en.ogg", "tieWin_zh.ogg",
        "tieWin_en.ogg",    "music1.ogg",       "music2.ogg",       "music3.ogg",
        "music4.ogg",       "music5.ogg",       "music6.ogg",
    };
    for (const char* sound : sounds) {
        std::ifstream in(bundle().path("androidSound", sound), std::ios::binary);
        // Zeroed so that a missing or too short file compares unequal to "OggS", the four bytes
        // that open an Ogg stream.
        char magic[4] = {};
        in.read(magic, sizeof magic);
        // The length is passed because the buffer has no terminating zero.
        EXPECT_EQ(std::string(magic, 4), "OggS") << sound;
    }
}

// Collects every string of a scene file that names a picture, a sheet or a sound.
void collectAssetNames(const Json::Value& value, std::vector<std::string>& names) {
    if (value.isString()) {
        const std::string s = value.asString();
        for (const char* ending : {".png", ".jpg", ".plist", ".ogg"}) {
            const std::string e = ending;
            // The strict comparison leaves out a string that is nothing but an ending, such as
            // ".png". A string can match only one of the endings, so it is added once per
            // occurrence.
            if (s.size() > e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0)
                names.push_back(s);
        }
    }
    // Iterating a JSON object visits its member values, not its keys, so a name used as a key is
    // not collected. Strings and numbers have no children, which ends the recursion.
    for (const Json::Value& child : value) collectAssetNames(child, names);
}

TEST(AssetNames, EveryNameASceneFileUsesIsShipped) {
    for (const std::string& file : bundle().fileNames("interfaceiPhone")) {
        // The length test guards the subtraction: for a name under five characters size() - 5
        // would wrap round and compare() would throw.
        if (file.size() < 5 || file.compare(file.size() - 5, 5, ".ccbi") != 0) continue;
        std::ifstream in(bundle().path("interfaceiPhone", file));
        Json::CharReaderBuilder builder;
        builder["allowComments"] = true;
        Json::Value scene;
        std::string errors;
        // An unparsable scene ends the whole test, so files after it in the list are not examined
        // in that run.
        ASSERT_TRUE(Json::parseFromStream(builder, in, &scene, &errors)) << file << ": " << errors;
        std::vector<std::string> names;
        collectAssetNames(scene, names);
        for (const std::string& name : names) {
            // Sounds live in one directory shared by both resolutions, while pictures are needed
            // in each.
            if (name.ends_with(".ogg")) {
                EXPECT_TRUE(bundle().hasFile("androidSound", name)) << file << " plays " << name;
            } else {
                for (const char* res : kResolutions) {
                    EXPECT_TRUE(bundle().hasPicture(res, name))
                        << file << " shows " << res << "/" << name;
                }
            }
        }
    }
}

}  // namespace
