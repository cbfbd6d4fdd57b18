// The player's record: first run, saving, switching players; match rating;
// gift, days played and sign-in on the set clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ControlAccess.h"
#include "ControlFixture.h"
#include "control/GameClock.h"
#include "stage/base/Log.h"
#include "storage/DocumentFormat.h"
#include "storage/GameData.h"
#include "storage/fileOperation.h"

namespace {

using RecordsTest = ControlFixture;

// Seconds in a day. The clock counts seconds, and dividing by this gives the day number stored in
// the markers.
constexpr long long day = 86400;

TEST_F(RecordsTest, FirstRunCreatesTheSettingsAndAGuest) {
    // clang-format off
    const struct {
        // The guest's name depends on the language: a Chinese start uses the fixture's guest name,
        // an English one shows the identifier itself.
        const char* language;
        const char* name;
    } cases[] = {{"zh", fixtureGuestName}, {"en", fixtureGuestID}};
    // clang-format on
    for (const auto& c : cases) {
        // The second language needs a first run as well, so both the file and the cached document
        // of the first are removed.
        std::filesystem::remove(writableDir + gamedata::kCustomFile);
        forgetCachedDocuments();
        auto control = startController(c.language);
        const BaccaratUser guest = control->readUserInfo(0);
        EXPECT_EQ(guest.userName, c.name);
        EXPECT_EQ(guest.guserID, fixtureGuestID);
        EXPECT_EQ(guest.totalScore, fixtureGiftInit);
        EXPECT_EQ(guest.level, 0);
        EXPECT_EQ(guest.prestige, 0);
        // A first-run guest has -1 for each level, while a guest whose progress was handed over
        // has 0. Code that reads the stars has to take both as no stars.
        for (int32_t star : guest.userStar) EXPECT_EQ(star, -1);
        EXPECT_FALSE(control->isUserLogin());

        const Json::Value document = customDocument();
        // The defaults come from the configuration's own "setting" section and are copied whole
        // into the player's document.
        EXPECT_EQ(document["setting"], fixtureConfig(0)["setting"]);
        EXPECT_EQ(document["userInfo"]["lastUserID"].asString(), fixtureGuestID);
        const Json::Value& record = document["userInfo"][fixtureGuestID];
        EXPECT_EQ(record["totalScore"].asInt64(), fixtureGiftInit);
        EXPECT_EQ(record["userStar"].size(), 40u);
    }
}

// A damaged custom.dat is kept aside when it is loaded; the run then starts as
// a first run, default settings included, rather than with no settings at all.
TEST_F(RecordsTest, ADamagedDocumentStartsAFreshOneWithTheDefaultSettings) {
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before the controller reads it.
    std::ofstream(writableDir + gamedata::kCustomFile, std::ios::binary) << "not a document";
    forgetCachedDocuments();
    // An empty sink keeps the expected warnings out of the test output; it is taken off again
    // after the start.
    stage::setLogSink([](std::string_view) {});
    auto control = startController("en");
    stage::setLogSink(nullptr);
    EXPECT_EQ(control->readUserInfo(0).guserID, fixtureGuestID);
    const Json::Value document = customDocument();
    EXPECT_EQ(document["setting"], fixtureConfig(0)["setting"]);
    EXPECT_EQ(document["userInfo"]["lastUserID"].asString(), fixtureGuestID);
    int keptAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(writableDir)) {
        // The comparison adds 1 for a match and 0 otherwise. Just the start of the name is
        // compared, since the rest is chosen when the file is set aside.
        keptAside += entry.path().filename().string().starts_with("custom.dat.damaged-");
    }
    EXPECT_EQ(keptAside, 1);
}

// A custom.dat that parses but that the game cannot save into is handled
// like a damaged one: kept aside whole, the player told once where, and a
// fresh record started that saves.
TEST_F(RecordsTest, ADocumentOfTheWrongShapeIsKeptAsideLikeADamagedOne) {
    const char* const documents[] = {
        R"({"userInfo": 5})",
        R"({"userInfo": [1, 2]})",
        R"({"setting": "loud", "userInfo": {}})",
    };
    stage::setLogSink([](std::string_view) {});
    for (const char* text : documents) {
        // The whole folder is emptied, so no file set aside for an earlier document is left to be
        // mistaken for this one's.
        std::filesystem::remove_all(writableDir);
        std::filesystem::create_directories(writableDir);
        // Enciphered with the game's own passphrase, so the text is read and parsed without
        // trouble and its shape alone is wrong.
        const auto stored =
            documentFormat::encipher(documentFormat::bytesOf(text), gamedata::passphrase());
        std::ofstream(writableDir + gamedata::kCustomFile, std::ios::binary)
            .write(reinterpret_cast<const char*>(stored.data()),
                   static_cast<std::streamsize>(stored.size()));
        forgetCachedDocuments();
        // Empties the list of files set aside, so that the count of 1 below belongs to this start
        // alone.
        fileOperation::takeDocumentsKeptAside();
        auto control = startController("en");
        EXPECT_EQ(control->readUserInfo(0).guserID, fixtureGuestID) << text;
        const std::vector<std::string> aside = fileOperation::takeDocumentsKeptAside();
        ASSERT_EQ(aside.size(), 1u) << text;
        EXPECT_TRUE(aside[0].starts_with(writableDir + "custom.dat.damaged-")) << aside[0];
        std::ifstream kept(aside[0], std::ios::binary);
        // Compared byte for byte with what was written: the file set aside must be the original,
        // not a version saved again.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}),
                  std::string(stored.begin(), stored.end()))
            << text;
        // Taking the list empties it, which is how the player comes to be told once.
        EXPECT_TRUE(fileOperation::takeDocumentsKeptAside().empty()) << text;
        // Adding money saves the record, which shows that the new document has a shape the game
        // can write into.
        control->addMoney(250);
        const Json::Value document = customDocument();
        EXPECT_EQ(document["setting"], fixtureConfig(0)["setting"]) << text;
        EXPECT_EQ(document["userInfo"][fixtureGuestID]["totalScore"].asInt64(),
                  fixtureGiftInit + 250)
            << text;
    }
    stage::setLogSink(nullptr);
}

// The scenes' door to the settings and to the damaged-record notice.
TEST_F(RecordsTest, SettingsAndRecordsKeptAsideThroughTheController) {
    auto control = startController("en");
    // Nothing has been written yet, so this is the default that the first run copied from the
    // configuration.
    EXPECT_DOUBLE_EQ(BaccaratControl::readSetting(gamedata::Setting::kEffectVolume), 0.7);
    // An unknown name reads as 0 and does not fail.
    EXPECT_DOUBLE_EQ(BaccaratControl::readSetting("noSuchSetting"), 0);
    BaccaratControl::writeSetting(gamedata::Setting::kMusicVolume, 0.25);
    // The cached document is dropped so that the next read shows what was written to the file.
    forgetCachedDocuments();
    const Json::Value setting = customDocument()["setting"];
    EXPECT_DOUBLE_EQ(setting["musicVolume"].asDouble(), 0.25);
    // Writing one setting leaves the others at their defaults.
    EXPECT_DOUBLE_EQ(setting["voiceVolume"].asDouble(), 1.0);
    EXPECT_DOUBLE_EQ(BaccaratControl::readSetting(gamedata::Setting::kMusicVolume), 0.25);
    EXPECT_EQ(control->getGiftEach(), kFixtureGiftEach);

    std::ofstream(writableDir + gamedata::kCustomFile, std::ios::binary) << "not a document";
    forgetCachedDocuments();
    stage::setLogSink([](std::string_view) {});
    control = startController("en");
    stage::setLogSink(nullptr);
    const std::vector<std::string> aside = control->takeRecordsKeptAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(aside[0].starts_with(writableDir + "custom.dat.damaged-")) << aside[0];
    // The list is handed over once: a scene that asks again gets nothing and shows no second
    // notice.
    EXPECT_TRUE(control->takeRecordsKeptAside().empty());
}

// A "lastUserID" that names no record to load goes back to the guest alone:
// the guest's record is loaded, and every other record, the settings, the
// markers and unknown sections stay; nothing is kept aside.
TEST_F(RecordsTest, ALastUserIDThatNamesNoPlayerGoesBackToTheGuestAlone) {
    // JSON texts pasted into the document: values that are no string, the name of a marker, a
    // member that is no object, and a name with a NUL inside. A list that holds an existing
    // player's identifier does not count as naming that player.
    const char* const lastUserIDs[] = {
        "7", "\"\"", "\"giftTime\"", "\"bob\"", "\"bo\\u0000b\"", "[\"Anna\"]", "{}",
    };
    for (const char* last : lastUserIDs) {
        const std::string text = std::string(R"({"setting": {"musicVolume": 0.25},
            "extra": {"kept": true},
            "userInfo": {"giftTime": 17, "playDate": 19000, "bob": 5,
                         "guest": {"userName": "Gus", "totalScore": 777, "level": 2},
                         "Anna": {"userName": "Anna", "totalScore": 9},
                         "lastUserID": )") +
                                 last + "}}";
        writeCustomText(text);
        auto control = startController("en");
        EXPECT_EQ(control->readUserInfo(0).guserID, fixtureGuestID) << last;
        // 777 is the stored guest's money. A new guest would have fixtureGiftInit, so this shows
        // the record was loaded and not started again.
        EXPECT_EQ(control->readUserInfo(0).totalScore, 777) << last;
        EXPECT_TRUE(fileOperation::takeDocumentsKeptAside().empty()) << last;
        EXPECT_TRUE(fileOperation::takeDocumentsCopiedAside().empty()) << last;
        // Forces a save, so the checks below show what a save does to the rest of the document:
        // the guest goes from 777 to 778, and the other members must come through unchanged.
        control->addMoney(1);
        const Json::Value document = customDocument();
        EXPECT_EQ(document["userInfo"]["lastUserID"], fixtureGuestID) << last;
        EXPECT_EQ(document["userInfo"]["guest"]["totalScore"], 778) << last;
        EXPECT_EQ(document["userInfo"]["guest"]["level"], 2) << last;
        EXPECT_EQ(document["userInfo"]["Anna"]["totalScore"], 9) << last;
        EXPECT_EQ(document["userInfo"]["bob"], 5) << last;
        EXPECT_EQ(document["userInfo"]["giftTime"], 17) << last;
        EXPECT_EQ(document["userInfo"]["playDate"], 19000) << last;
        EXPECT_EQ(document["setting"]["musicVolume"], 0.25) << last;
        EXPECT_EQ(document["extra"]["kept"], true) << last;
    }
}

// A whole number stored as its decimal text is that number; any other value
// the type cannot hold is never overwritten unseen: before the first save, the
// file as it was is copied aside, and the player is told once.
TEST_F(RecordsTest, WrongTypedNumbersAreReadOrTheFileIsCopiedAsideBeforeTheFirstSave) {
    const struct {
        const char* members;  // of the player's record, or of "userInfo" after "|"
        long long money;
        int level;
        // Copied aside differs from kept aside: the run goes on with the same document, and a copy
        // of the file as it was is put beside it.
        bool copied;
    } cases[] = {
        {R"("totalScore": "5085", "level": "3")", 5085, 3, false},
        {R"("totalScore": "-20", "level": 2.0)", -20, 2, false},
        {R"("totalScore": 1e30)", 0, 0, true},
        {R"("totalScore": "5 085")", 0, 0, true},
        {R"("totalScore": "99999999999999999999")", 0, 0, true},
        {R"("level": "3.5", "totalScore": 7)", 7, 0, true},
        {R"("prestige": [], "totalScore": 7)", 7, 0, true},
        {R"("userName": 5, "totalScore": 7)", 7, 0, true},
        {R"("userStar": "3", "totalScore": 7)", 7, 0, true},
        {R"("totalScore": 7}, "giftTime": "soon", "x": {)", 7, 0, true},
    };
    for (const auto& c : cases) {
        // Three braces close the text after the members. The last case therefore ends the player's
        // object itself, places "giftTime" in "userInfo" and opens an object "x" for those braces
        // to close.
        const std::string text =
            std::string(R"({"userInfo": {"lastUserID": "ann", "ann": {)") + c.members + "}}}";
        writeCustomText(text);
        // The same text enciphered again, for comparing the copy byte for byte with the file as it
        // was before the saves.
        const auto stored =
            documentFormat::encipher(documentFormat::bytesOf(text), gamedata::passphrase());
        stage::setLogSink([](std::string_view) {});
        auto control = startController("en");
        const BaccaratUser player = control->readUserInfo(0);
        // A wrong-typed member costs that member alone: the player is still loaded, with 0 in
        // place of the number that could not be read.
        EXPECT_EQ(player.guserID, "ann") << c.members;
        EXPECT_EQ(player.totalScore, c.money) << c.members;
        EXPECT_EQ(player.level, c.level) << c.members;
        // Too rich for the gift: reading its marker writes nothing.
        ControlAccess::user(*control, 0).totalScore = 1000;
        EXPECT_EQ(control->giftTimeLeft(), -1);
        // Loading and reading lose nothing in the file, so no copy may exist yet.
        EXPECT_TRUE(fileOperation::takeDocumentsCopiedAside().empty()) << "only a save copies";
        // Saved twice because the copy belongs to the first save alone; a copy per save would make
        // the count below 2.
        control->saveUserInfo();
        control->saveUserInfo();
        stage::setLogSink(nullptr);
        // The document was usable apart from single values, so it must not be set aside whole and
        // replaced.
        EXPECT_TRUE(fileOperation::takeDocumentsKeptAside().empty()) << c.members;
        const std::vector<std::string> aside = fileOperation::takeDocumentsCopiedAside();
        ASSERT_EQ(aside.size(), c.copied ? 1u : 0u) << c.members;
        if (c.copied) {
            std::ifstream kept(aside[0], std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}),
                      std::string(stored.begin(), stored.end()))
                << c.members;
        }
        // After the save the level is stored as a number: the text "3" has become 3, and "3.5",
        // which is no whole number, has become 0.
        EXPECT_EQ(customDocument()["userInfo"]["ann"]["level"], c.level) << c.members;
    }
}

// Comments that end in a space once had the next save put "lastUserID" on the
// comment's line: it left "userInfo", and the guest's record was lost.
TEST_F(RecordsTest, AHandEditedRecordWithCommentsSurvivesItsSaves) {
    writeCustomText(
        "{\"setting\": {\"musicVolume\": 0.25}, // quiet \n"
        " \"userInfo\": {\"guest\": {\"totalScore\": 9000, \"level\": 3 // cleared \n},\n"
        "   \"lastUserID\": \"guest\" // me \n}}");
    // Two passes are needed because the comments do their harm on the way out: the second pass
    // loads the file that the first one saved.
    for (int round = 1; round <= 2; ++round) {
        forgetCachedDocuments();
        auto control = startController();
        // The first pass finds 9000 and adds 1, so the second has to find 9001.
        EXPECT_EQ(control->readUserInfo(0).totalScore, 9000 + round - 1);
        EXPECT_EQ(control->readUserInfo(0).level, 3);
        control->addMoney(1);
        const Json::Value document = customDocument();
        // The identifier must still be a member of "userInfo"; it is what the next start uses to
        // find the player.
        EXPECT_EQ(document["userInfo"]["lastUserID"], fixtureGuestID);
        EXPECT_EQ(document["userInfo"][fixtureGuestID]["totalScore"], 9000 + round);
        EXPECT_EQ(document["setting"]["musicVolume"], 0.25);
    }
}

// A Java host hands characters beyond U+FFFF over as two surrogates (modified
// UTF-8); such a record loads whole, and is saved as the UTF-8 it means.
TEST_F(RecordsTest, ARecordInModifiedUtf8LoadsWhole) {
    // The six bytes are the surrogates D83C and DCA1, each written as three bytes. The four bytes
    // below are the same character in plain UTF-8.
    const std::string javaCard = "\xED\xA0\xBC\xED\xB2\xA1";  // U+1F0A1
    const std::string card = "\xF0\x9F\x82\xA1";
    // The character stands in the value of "lastUserID", in the member name it refers to and in
    // the user name. The first two must be converted alike, or the identifier would no longer find
    // its record.
    writeCustomText(R"({"setting": {"musicVolume": 0.25}, "userInfo": {"lastUserID": "G:)" +
                    javaCard + R"(", "G:)" + javaCard + R"(": {"userName": "Ace )" + javaCard +
                    R"(", "totalScore": 4321, "level": 2}}})");
    stage::setLogSink([](std::string_view) {});
    auto control = startController("en");
    stage::setLogSink(nullptr);
    const BaccaratUser player = control->readUserInfo(0);
    EXPECT_EQ(player.guserID, "G:" + card);
    EXPECT_EQ(player.userName, "Ace " + card);
    EXPECT_EQ(player.totalScore, 4321);
    // The save has to go to the record under the converted identifier, which the count of 4322
    // below confirms.
    control->addMoney(1);
    // The converted text is not a damaged document and holds no wrong-typed value, so the file is
    // neither set aside nor copied.
    EXPECT_TRUE(fileOperation::takeDocumentsKeptAside().empty());
    EXPECT_TRUE(fileOperation::takeDocumentsCopiedAside().empty());
    const Json::Value document = customDocument();
    EXPECT_EQ(document["userInfo"]["lastUserID"], "G:" + card);
    EXPECT_EQ(document["userInfo"]["G:" + card]["totalScore"], 4322);
    EXPECT_EQ(document["setting"]["musicVolume"], 0.25);
}

// A second init replaces the table (the sanitized suite sees the old one freed)
// and loads the same player.
TEST_F(RecordsTest, ASecondInitStartsAgainOnTheSameRecord) {
    auto control = startController();
    loadPlayer(*control, "again", 7000, 1);
    // Saving makes this player the "lastUserID" of the document, which the second init uses to
    // decide whom to load.
    control->saveUserInfo();
    control->init();
    EXPECT_EQ(control->readUserInfo(0).guserID, "again");
    EXPECT_EQ(control->readUserInfo(0).totalScore, 7000);
    // A match and a round show that the new table can be played on and that nothing still refers
    // to the old one.
    ASSERT_TRUE(control->beginNewMatch(2));
    control->executeRound();
}

TEST_F(RecordsTest, SavingKeepsMembersItDoesNotKnow) {
    auto control = startController();
    Json::Value record = fileOperation::readDocSection(
        "userInfo", fixtureGuestID, gamedata::kCustomFile, gamedata::passphrase());
    // A member that the player's record in memory has no field for. A save that wrote a new
    // record, and did not fill in the stored one, would lose it.
    record["grp.baccarat.Achievement.FirstWin"] = 1;
    fileOperation::writeDocConfig("userInfo", fixtureGuestID, record, gamedata::kCustomFile,
                                  gamedata::passphrase());
    // Saves the record, and the changed total below proves that the save took place.
    control->addMoney(250);
    const Json::Value saved = customDocument()["userInfo"][fixtureGuestID];
    EXPECT_EQ(saved["grp.baccarat.Achievement.FirstWin"].asInt(), 1);
    EXPECT_EQ(saved["totalScore"].asInt64(), fixtureGiftInit + 250);
}

// The stars are written into the stored array when it has the right length;
// any other stored shape is replaced by exactly the player's stars.
TEST_F(RecordsTest, SavingStoresExactlyTheStarsWhateverShapeWasStored) {
    Json::Value shortArray(Json::arrayValue);
    shortArray.append(3);
    Json::Value longArray(Json::arrayValue);
    // Five entries too many: a save that only set the known positions would leave the extra ones
    // behind.
    for (int l = 0; l < gamedata::PlayerRecord::kUserStarCount + 5; ++l) longArray.append(2);
    Json::Value object(Json::objectValue);
    // Keyed by text, so this is an object whose member merely looks like an index into a list.
    object["0"] = 3;
    const Json::Value stored[] = {shortArray, longArray, object, Json::Value("3")};
    for (const Json::Value& stars : stored) {
        auto control = startController();
        Json::Value record = fileOperation::readDocSection(
            "userInfo", fixtureGuestID, gamedata::kCustomFile, gamedata::passphrase());
        // Planted after the controller has loaded the player, so the stars in memory are still the
        // right ones and the save has to bring them back to the file.
        record["userStar"] = stars;
        fileOperation::writeDocConfig("userInfo", fixtureGuestID, record, gamedata::kCustomFile,
                                      gamedata::passphrase());
        control->addMoney(1);
        const BaccaratUser player = control->readUserInfo(0);
        const Json::Value saved = customDocument()["userInfo"][fixtureGuestID]["userStar"];
        ASSERT_TRUE(saved.isArray()) << stars.toStyledString();
        ASSERT_EQ(saved.size(),
                  static_cast<Json::ArrayIndex>(gamedata::PlayerRecord::kUserStarCount));
        // Compared with the player in memory, so a leftover 2 or 3 from the planted shapes would
        // show.
        for (Json::ArrayIndex l = 0; l < saved.size(); ++l)
            EXPECT_EQ(saved[l].asInt(), player.userStar[l]) << stars.toStyledString();
    }
}

// A "userInfo" that turned into something else than an object in the middle
// of a run is left as it is: the record is not saved into it.
TEST_F(RecordsTest, SavingIntoAUserInfoThatIsNoObjectChangesNothing) {
    auto control = startController();
    // Replaces the section that holds all records by a text, behind the back of the running
    // controller.
    fileOperation::writeDocConfig("userInfo", "", Json::Value("text"), gamedata::kCustomFile,
                                  gamedata::passphrase());
    stage::setLogSink([](std::string_view) {});
    // Changes the balance and tries to save it; the text must survive, as there is no object to
    // put the record into.
    control->addMoney(5);
    stage::setLogSink(nullptr);
    EXPECT_EQ(customDocument()["userInfo"], Json::Value("text"));
}

TEST_F(RecordsTest, AddMoneyForgivesADebtFirst) {
    auto control = startController();
    loadPlayer(*control, "debtor", -500, 0);
    // The debt is set to 0 before the amount is added: from -500 the result is 300 and not -200.
    EXPECT_EQ(control->addMoney(300), 300);
    // A negative amount is taken off as it is: 300 less 100 leaves 200.
    EXPECT_EQ(control->addMoney(-100), 200);
    EXPECT_EQ(customDocument()["userInfo"]["debtor"]["totalScore"].asInt64(), 200);
}

TEST_F(RecordsTest, AddedMoneyAndTheGiftStopAtTheTopOfTheRange) {
    auto control = startController();
    loadPlayer(*control, "rich", INT64_MAX - 1, 0);
    // One below the limit plus 10 would overflow, so the sum stops at INT64_MAX. The next line
    // starts from that limit, not from the sum that was cut.
    EXPECT_EQ(control->addMoney(10), INT64_MAX);
    EXPECT_EQ(control->addMoney(-10), INT64_MAX - 10);
    ControlAccess::user(*control, 0).totalScore = INT64_MAX - 1;
    // With the earliest possible start, subtracting it from the present time would overflow, so
    // the elapsed time cannot be worked out by a plain subtraction.
    fileOperation::writeDocConfig("userInfo", "giftTime", Json::Int64(INT64_MIN),
                                  gamedata::kCustomFile, gamedata::passphrase());
    // A countdown that is already running is paid out when due, even to a player too rich to start
    // one.
    EXPECT_EQ(control->giftTimeLeft(), 0);  // a start before all time: due long ago
    // The gift meets the same limit as added money, in memory and in the file.
    EXPECT_EQ(control->readUserInfo(0).totalScore, INT64_MAX);
    EXPECT_EQ(customDocument()["userInfo"]["rich"]["totalScore"].asInt64(), INT64_MAX);
}

TEST_F(RecordsTest, DaysPlayedStopAtTheTopOfTheRange) {
    auto control = startController();
    loadPlayer(*control, "tester", 100000, 0);
    // Set directly in memory, as no number of played days could bring it here. The day that is
    // counted next must leave it at the limit and not wrap round to a negative number.
    ControlAccess::user(*control, 0).prestige = INT64_MAX;
    control->judgeUserDays();
    EXPECT_EQ(control->readUserInfo(0).prestige, INT64_MAX);
}

TEST_F(RecordsTest, AGuestsProgressMovesToANewIdentity) {
    auto control = startController();
    // Tops the starting money up to exactly 5000, so that the guest's total differs from a new
    // player's.
    control->addMoney(5000 - fixtureGiftInit);
    ASSERT_TRUE(control->beginNewMatch(1));
    // The shoe is played out first, so the round settled next is the one that ends the match and
    // earns the stars.
    playOutShoe(*control);
    settleStake(*control, BaccaratPlayer, 50, BaccaratPlayer);  // a won match: a star for level 1
    const BaccaratUser guest = control->readUserInfo(0);
    ASSERT_EQ(guest.level, 1);
    // Checked first because the comparison after the move would prove nothing if both sides were
    // 0.
    ASSERT_GT(guest.userStar[1], 0);

    control->readSavedUser("qq:777", "Alice");
    const BaccaratUser signedIn = control->readUserInfo(0);
    EXPECT_EQ(signedIn.guserID, "qq:777");
    EXPECT_EQ(signedIn.userName, "Alice");
    EXPECT_EQ(signedIn.totalScore, guest.totalScore);
    EXPECT_EQ(signedIn.level, 1);
    EXPECT_EQ(signedIn.userStar[1], guest.userStar[1]);
    EXPECT_EQ(signedIn.prestige, guest.prestige);
    EXPECT_TRUE(control->isUserLogin());

    const Json::Value users = customDocument()["userInfo"];
    EXPECT_EQ(users["lastUserID"].asString(), "qq:777");
    // The guest is put back to the starting values, so the progress exists once: leaving the old
    // total here would double the money.
    EXPECT_EQ(users[fixtureGuestID]["totalScore"].asInt64(), fixtureGiftInit);
    EXPECT_EQ(users[fixtureGuestID]["level"].asInt(), 0);
    EXPECT_EQ(users[fixtureGuestID]["userStar"][1].asInt(), 0);
    EXPECT_EQ(users["qq:777"]["totalScore"].asInt64(), guest.totalScore);
}

TEST_F(RecordsTest, KnownAndNewIdentifiers) {
    auto control = startController();
    // Stores a player with 777 and level 2 that the later calls can come back to.
    loadPlayer(*control, "known", 777, 2);
    control->readSavedUser("stranger", "Bob");  // not the guest: a fresh record
    BaccaratUser player = control->readUserInfo(0);
    EXPECT_EQ(player.totalScore, fixtureGiftInit);
    EXPECT_EQ(player.level, 0);
    // The new record takes nothing over from the player before it, as that one was not the guest.
    EXPECT_EQ(player.userStar[3], 0);

    control->readSavedUser("known", "");
    // A known record is only read: the next save brings "lastUserID" up to date.
    EXPECT_EQ(customDocument()["userInfo"]["lastUserID"].asString(), "stranger");
    player = control->readUserInfo(0);
    EXPECT_EQ(player.userName, "known");  // the stored name
    EXPECT_EQ(player.totalScore, 777);
    EXPECT_EQ(player.level, 2);
    // A name that comes with a known identifier replaces the stored one, while the rest of the
    // record stays.
    control->readSavedUser("known", "Carol");
    EXPECT_EQ(control->readUserInfo(0).userName, "Carol");

    std::vector<std::string> logged;
    stage::setLogSink([&logged](std::string_view line) { logged.emplace_back(line); });
    // The length is given because a string built from the literal alone would end at the NUL.
    const std::string withNul("kno\0wn", 6);  // saved, its name would be cut at the NUL
    // The markers and "lastUserID" lie in "userInfo" beside the records. Taken as an identifier,
    // such a name would have a player's record written over the marker.
    for (const std::string& notAnIdentifier :
         {std::string(), std::string("lastUserID"), std::string("giftTime"),
          std::string("playDate"), std::string("signInDate"), withNul}) {
        control->readSavedUser(notAnIdentifier, "Nobody");
        // A refused identifier leaves the current player in place.
        EXPECT_EQ(control->readUserInfo(0).guserID, "known") << notAnIdentifier;
    }
    stage::setLogSink(nullptr);
    // Six names were refused, with one log line for each.
    EXPECT_EQ(logged.size(), 6u);
    // The save brings "lastUserID" up to date after the reads above and would also write a wrongly
    // accepted record, which the loop below looks for.
    control->addMoney(1);
    const Json::Value users = customDocument()["userInfo"];
    EXPECT_EQ(users["lastUserID"].asString(), "known");
    for (const char* marker : {"giftTime", "playDate", "signInDate"}) {
        EXPECT_FALSE(users[marker].isObject()) << marker;
    }
}

TEST_F(RecordsTest, TheLastPlayerIsLoadedAtStartUp) {
    {
        // The first controller is gone before the second starts, as after a restart.
        auto control = startController();
        control->readSavedUser("qq:1", "Dora");
        control->addMoney(1234);
    }
    forgetCachedDocuments();
    auto control = startController();
    const BaccaratUser player = control->readUserInfo(0);
    EXPECT_EQ(player.guserID, "qq:1");
    EXPECT_EQ(player.userName, "Dora");
    // The new identity took over the guest's starting money, and 1234 came on top before the
    // restart.
    EXPECT_EQ(player.totalScore, fixtureGiftInit + 1234);
}

TEST_F(RecordsTest, StarsOfAMatch) {
    const long long ceiling = kFixtureLevels[1].highestPay;
    // A star each for a positive result, for no seat having won more, and for winning more than
    // the base times the level's highestPay. A win of 30 against 31 gives one star and 30 against
    // 30 gives two; without a positive result the rating is -1.
    const struct {
        const char* what;
        // An absent base counts as 4.
        int star3Base;        // 0: absent
        long long playerWin;  // seat 0's match result
        long long rivalWin;   // seat 1's match result
                              // clang-format off
        int stars;
    } cases[] = {
        {"lost", 0, -10, 0, -1},
        {"even", 0, 0, 0, -1},
        {"won but beaten by a seat", 0, 30, 31, 1},
        {"won, beat everyone", 0, 30, 30, 2},
        {"absent base: 4 x ceiling is no third star", 0, 4 * ceiling, 4 * ceiling + 1, 1},
        {"absent base: one above gives it", 0, 4 * ceiling + 1, 4 * ceiling + 2, 2},
        {"all three", 0, 4 * ceiling + 1, 0, 3},
        {"base 2", 2, 2 * ceiling + 1, 2 * ceiling + 2, 2},
        {"base 2 border", 2, 2 * ceiling, 0, 2},
    };
                              // clang-format on
    for (const auto& c : cases) {
        // The configuration is written before the controller starts, because the base is read from
        // there.
        writeConfig(c.star3Base);
        auto control = startController();
        loadPlayer(*control, "tester", 100000, 0);
        ASSERT_TRUE(control->beginNewMatch(1));
        EXPECT_EQ(control->getStar(), -1) << c.what << ": match not ended";
        // With the shoe at its end, the one round staged below decides the whole match.
        playOutShoe(*control);
        control->clearBet(false);
        // The player side is made to win, so a stake on it wins its own amount and one on the
        // banker loses it: 30 on the player gives 30, 10 on the banker gives -10.
        place(*control, 0, c.playerWin >= 0 ? BaccaratPlayer : BaccaratBanker, 0,
              static_cast<int>(std::llabs(c.playerWin)));
        place(*control, 1, BaccaratPlayer, 0, static_cast<int>(c.rivalWin));
        control->countBetNum();
        stageOutcome(*control, BaccaratPlayer);
        control->settle();
        EXPECT_EQ(control->getStar(), c.stars) << c.what;
        const int stored = control->readUserInfo(0).userStar[1];
        // The -1 of a match without stars is a rating and is not stored; the level keeps its 0.
        EXPECT_EQ(stored, c.stars > 0 ? c.stars : 0) << c.what;
        // The first star of any kind clears the level; a lost or even match leaves it locked.
        EXPECT_EQ(control->readUserInfo(0).level, c.stars > 0 ? 1 : 0) << c.what;
    }
}

// A won match keeps the best stars of its level; only the level after the
// highest cleared one unlocks, and never beyond the last level.
TEST_F(RecordsTest, BestStarsKeptAndOnlyTheNextLevelUnlocks) {
    // clang-format off
    const struct {
        const char* what;
        int level;        // highest level cleared before the match
        int match;        // level played
        int storedStars;  // best stars of that level before
        bool beaten;      // a computer seat won more: one star, else two
        int levelAfter;
        int starsAfter;
    } cases[] = {
        {"the next level unlocks", 0, 1, 0, false, 1, 2},
        {"a better result replaces the stored one", 1, 1, 1, false, 1, 2},
        {"a worse result keeps the best", 1, 1, 3, true, 1, 3},
        {"a lower level unlocks nothing", 3, 1, 0, true, 3, 1},
        {"a level beyond the next unlocks nothing", 1, 3, 0, false, 1, 2},
        {"the last level unlocks from the one before", 3, 4, 0, true, 4, 1},
        {"a negative stored level reads as none cleared", -3, 1, 0, false, 1, 2},
        {"a stored level beyond the ladder stays", 99, 4, 1, false, 99, 2},
        {"nothing beyond the last level", kFixtureMaxLevel, 4, 1, false, kFixtureMaxLevel, 2},
    };
    // clang-format on
    for (const auto& c : cases) {
        auto control = startController();
        Json::Value record;
        // Enough money to enter each of the levels tried here, including those beyond the next
        // one.
        record["totalScore"] = Json::Int64(100'000'000);
        record["level"] = c.level;
        Json::Value& stars = record["userStar"] = Json::Value(Json::arrayValue);
        // The level to be played gets the earlier best and the others 0, so a star written to the
        // wrong place would show.
        for (int l = 0; l < gamedata::PlayerRecord::kUserStarCount; ++l)
            stars.append(l == c.match ? c.storedStars : 0);
        fileOperation::writeDocConfig("userInfo", "climber", record, gamedata::kCustomFile,
                                      gamedata::passphrase());
        control->readSavedUser("climber", "");
        ASSERT_TRUE(control->beginNewMatch(c.match)) << c.what;
        // Cards are dealt straight from the shoe until the table reports the end of the match. No
        // round is played, so the result rests on the one staged below.
        TBaccaratDestop* table = control->getBaccaratDesktop();
        while (!table->isMatchEnd()) table->shoe.deal();
        control->clearBet(false);
        // Seat 0 wins 1. Seat 1 wins 2 to beat it or 1 to draw level, which is not being beaten.
        // So small a win is far from the third star.
        place(*control, 0, BaccaratPlayer, 0, 1);
        place(*control, 1, BaccaratPlayer, 0, c.beaten ? 2 : 1);
        control->countBetNum();
        stageOutcome(*control, BaccaratPlayer);
        control->settle();

        EXPECT_EQ(control->getStar(), c.beaten ? 1 : 2) << c.what;
        const BaccaratUser player = control->readUserInfo(0);
        // The next level has to be exactly one above the stored one: with 1 cleared, playing 3
        // leaves the level at 1, yet the stars of 3 are still recorded below.
        EXPECT_EQ(player.level, c.levelAfter) << c.what;
        EXPECT_EQ(player.userStar[c.match], c.starsAfter) << c.what;
        // The same two values are checked in the file, since the end of the match has to save
        // them.
        const Json::Value saved = customDocument()["userInfo"]["climber"];
        EXPECT_EQ(saved["level"].asInt(), c.levelAfter) << c.what;
        EXPECT_EQ(saved["userStar"][c.match].asInt(), c.starsAfter) << c.what;
    }
}

TEST_F(RecordsTest, CrushingDefeatBorder) {
    // The factor is the value an absent "star3Base" counts as. The border itself is not yet a
    // crushing defeat; one more is.
    const long long line = 4 * kFixtureLevels[1].highestPay;
    const struct {
        long long lost;
        bool superFail;
    } cases[] = {{line, false}, {line + 1, true}, {0, false}};
    for (const auto& c : cases) {
        auto control = startController();
        loadPlayer(*control, "tester", 100000, 0);
        ASSERT_TRUE(control->beginNewMatch(1));
        // The banker loses, so the whole stake is the loss. In the case of 0 no round is settled
        // and the match stands even.
        if (c.lost > 0)
            settleStake(*control, BaccaratBanker, static_cast<int>(c.lost), BaccaratPlayer);
        EXPECT_EQ(control->isSuperFail(), c.superFail) << c.lost;
        EXPECT_FALSE(control->isMatchEnd());  // judged in mid-match as well
    }
}

// Constants missing from config.dat: no match begins without "currentMaxLevel",
// nobody is seated without "playerNum", new records start with no money
// without "giftInit", the gift is due at once without "giftWait", and a
// "star3Base" of 0 counts as 4.
TEST_F(RecordsTest, AbsentConstantsReadAsTheirDefaults) {
    // Writes the configuration less one constant, then removes the old record, so the controller
    // starts on a first run and the missing constant takes effect from the beginning.
    const auto without = [this](const char* key) {
        Json::Value config = fixtureConfig(0);
        config["system"].removeMember(key);
        writeConfig(config);
        std::filesystem::remove(writableDir + gamedata::kCustomFile);
        forgetCachedDocuments();
        return startController();
    };

    auto control = without("currentMaxLevel");
    loadPlayer(*control, "tester", 100000, 0);
    EXPECT_FALSE(control->beginNewMatch(1));
    // Refused with a named level and also when the controller picks the level itself.
    EXPECT_FALSE(control->beginNewMatch());

    control = without("playerNum");
    loadPlayer(*control, "tester", 100000, 0);
    ASSERT_TRUE(control->beginNewMatch(1));
    for (int seat = 1; seat < kBaccaratSeatNum; ++seat) {
        EXPECT_EQ(control->readUserInfo(seat).guserID, "") << seat;
    }

    control = without("giftInit");
    EXPECT_EQ(control->readUserInfo(0).totalScore, 0);
    // The player before is a guest without money, so the newcomer has nothing to take over and
    // gets no starting amount either.
    control->readSavedUser("newcomer", "Gus");
    EXPECT_EQ(control->readUserInfo(0).totalScore, 0);

    control = without("giftWait");
    loadPlayer(*control, "broke", 0, 0);
    EXPECT_EQ(control->giftTimeLeft(), 0);  // the countdown starts with nothing to wait
    EXPECT_EQ(control->giftTimeLeft(), 0);  // and pays on the next call
    EXPECT_EQ(control->readUserInfo(0).totalScore, kFixtureGiftEach);

    Json::Value config = fixtureConfig(0);
    // Here the base is present with the value 0; fixtureConfig(0) by itself leaves it out.
    config["system"]["star3Base"] = 0;
    writeConfig(config);
    control = startController();
    loadPlayer(*control, "tester", 100000, 0);
    ASSERT_TRUE(control->beginNewMatch(1));
    const int line = static_cast<int>(4 * kFixtureLevels[1].highestPay);
    settleStake(*control, BaccaratBanker, line, BaccaratPlayer);
    // A loss of exactly four times highestPay is not yet a crushing defeat.
    EXPECT_FALSE(control->isSuperFail());
    // One more is lost in a second round of the same match: the judgement goes by the match's
    // total, not by a single round.
    settleStake(*control, BaccaratBanker, 1, BaccaratPlayer);
    EXPECT_TRUE(control->isSuperFail());
}

TEST_F(RecordsTest, CasinoGiftCountdown) {
    auto control = startController();
    loadPlayer(*control, "rich", 101, 0);
    // -1 means that there is nothing to wait for. 101 is just too much, while the player with 100
    // further down still gets a countdown.
    EXPECT_EQ(control->giftTimeLeft(), -1);
    loadPlayer(*control, "broke", -40, 0);
    EXPECT_EQ(control->giftTimeLeft(), kFixtureGiftWait);
    // The stored marker is the time the countdown began and not the time it ends, so the time left
    // is worked out from the clock at each call.
    EXPECT_EQ(customDocument()["userInfo"]["giftTime"].asInt64(), fixtureStartTime);
    GameClock::advance(kFixtureGiftWait - 1);
    EXPECT_EQ(control->giftTimeLeft(), 1);
    GameClock::advance(1);
    // The call that finds the wait over also pays, so asking for the time left can change the
    // balance and save it.
    EXPECT_EQ(control->giftTimeLeft(), 0);
    EXPECT_EQ(control->getUserTotalScore(0), kFixtureGiftEach);  // the debt was forgiven
    EXPECT_EQ(customDocument()["userInfo"]["broke"]["totalScore"].asInt64(), kFixtureGiftEach);
    // Zero means that no countdown is running.
    EXPECT_EQ(customDocument()["userInfo"]["giftTime"].asInt64(), 0);
    EXPECT_EQ(control->giftTimeLeft(), -1);  // countdown over, too rich now

    loadPlayer(*control, "broke again", 100, 0);
    EXPECT_EQ(control->giftTimeLeft(), kFixtureGiftWait);
    // The start now lies 100 seconds in the future. Taken at face value the wait would be 100
    // seconds longer than a full one.
    GameClock::advance(-100);  // clock set back: the countdown starts again from it
    EXPECT_EQ(control->giftTimeLeft(), kFixtureGiftWait);
    // A full wait from the corrected start is enough, so the marker was moved when the time left
    // was asked for.
    GameClock::advance(kFixtureGiftWait);
    EXPECT_EQ(control->giftTimeLeft(), 0);
}

// Markers saved while the clock ran ten years ahead count as stamped now: the
// gift, the days played and the sign-in start again from the corrected clock.
TEST_F(RecordsTest, MarkersFromAClockThatRanAheadCountAsNow) {
    const long long ahead = 3650 * day;
    // Days are stored as whole day numbers, the gift's start in seconds, so the two kinds of
    // marker are built differently below.
    const long long today = fixtureStartTime / day;
    writeCustomText(R"({"userInfo": {"lastUserID": "broke", "broke": {"totalScore": 0},
        "giftTime": )" +
                    std::to_string(fixtureStartTime + ahead) + R"(, "playDate": )" +
                    std::to_string(today + 3650) + R"(, "signInDate": )" +
                    std::to_string(today + 3650) + "}}");
    auto control = startController();
    // The full wait and not ten years more: a start in the future counts as now.
    EXPECT_EQ(control->giftTimeLeft(), kFixtureGiftWait);
    // The sign-in counts as done today, so there is no second one on the same day.
    EXPECT_FALSE(control->signIn());
    control->judgeUserDays();
    // The day counts as already played and adds nothing.
    EXPECT_EQ(control->readUserInfo(0).prestige, 0);
    // The corrected markers have to be stored; left in the file, the old ones would hold
    // everything back for ten years.
    const Json::Value markers = customDocument()["userInfo"];
    EXPECT_EQ(markers["giftTime"].asInt64(), fixtureStartTime);
    EXPECT_EQ(markers["playDate"].asInt64(), today);
    EXPECT_EQ(markers["signInDate"].asInt64(), today);
    // From the next day on all three work as usual: the gift is paid, the sign-in is accepted and
    // the day is counted.
    GameClock::advance(day);
    EXPECT_EQ(control->giftTimeLeft(), 0);
    EXPECT_EQ(control->readUserInfo(0).totalScore, kFixtureGiftEach);
    EXPECT_TRUE(control->signIn());
    control->judgeUserDays();
    EXPECT_EQ(control->readUserInfo(0).prestige, 1);
}

TEST_F(RecordsTest, TheGiftCountdownSurvivesARestartAndIsSharedByPlayers) {
    {
        auto control = startController();
        loadPlayer(*control, "broke", 0, 0);
        EXPECT_EQ(control->giftTimeLeft(), kFixtureGiftWait);
    }
    // The second controller has to find the start of the countdown in the file, as the first one
    // is gone.
    forgetCachedDocuments();
    // The wait goes on while no game is running.
    GameClock::advance(200);
    auto control = startController();
    // Too rich to start a countdown, this player still sees the one that is running: its marker
    // belongs to "userInfo" and not to a single player.
    loadPlayer(*control, "other", 5000, 0);
    EXPECT_EQ(control->giftTimeLeft(), kFixtureGiftWait - 200);
}

TEST_F(RecordsTest, DaysPlayedCountOncePerUtcDay) {
    // Two seconds before the end of day 20000.
    GameClock::set(20000 * day + day - 2);
    auto control = startController();
    loadPlayer(*control, "tester", 100000, 0);
    ASSERT_TRUE(control->beginNewMatch(2));
    control->executeRound();
    // The second round falls on the same day, so the count stays at 1.
    control->executeRound();
    EXPECT_EQ(control->readUserInfo(0).prestige, 1);
    GameClock::advance(2);  // midnight UTC
    // Two seconds later day 20001 has begun. The days are counted by executing a round; nothing
    // else is called for it here.
    control->executeRound();
    EXPECT_EQ(control->readUserInfo(0).prestige, 2);
    EXPECT_EQ(customDocument()["userInfo"]["playDate"].asInt64(), 20001);
}

TEST_F(RecordsTest, SignInOncePerUtcDaySharedByPlayers) {
    GameClock::set(20000 * day);
    auto control = startController();
    EXPECT_TRUE(control->signIn());
    EXPECT_FALSE(control->signIn());
    // Another player on the same day is refused as well, since the day is stored once for
    // everybody.
    control->readSavedUser("qq:2", "Eve");
    EXPECT_FALSE(control->signIn());
    // The last second of day 20000, still the same day although almost 24 hours have passed; the
    // next second belongs to day 20001.
    GameClock::advance(day - 1);
    EXPECT_FALSE(control->signIn());
    GameClock::advance(1);
    EXPECT_TRUE(control->signIn());
    // From day 20001 back to 19998. The stored day now lies ahead, so it is taken as today and the
    // sign-in is refused once.
    GameClock::advance(-3 * day);  // clock set back: the day signed in is today
    EXPECT_FALSE(control->signIn());
    // Day 19999 is accepted: the marker moved back with the clock, and there is no waiting until
    // 20002.
    GameClock::advance(day);
    EXPECT_TRUE(control->signIn());
}

}  // namespace
