/*
 * Gives a test its own game data on disk and drives a real controller through rounds with chosen
 * results. SetUp redirects file access to scratch directories, fixes the clock and writes
 * config.dat; a controller started afterwards loads from there. Writing a document file here ends
 * with dropping the cached documents, so the next read sees the new text. The round helpers deal
 * no cards for a chosen result: they place chips, have them counted, overwrite the current round's
 * record in the table and then settle, in that order.
 */
#include "ControlFixture.h"

#include <fstream>

#include "cards/PublicRandom.h"
#include "control/GameClock.h"
#include "stage/base/DeviceLanguage.h"
#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"
#include "storage/DocumentFormat.h"
#include "storage/GameData.h"
#include "storage/fileOperation.h"

namespace {

// The area weights are the same for all profiles; just level, names, id and courage tell them
// apart.
Json::Value profile(int level, const char* name, const char* enName, int id, double courage) {
    Json::Value p;
    p["level"] = level;
    p["name"] = name;
    p["enName"] = enName;
    p["id"] = id;
    p["courage"] = courage;
    p["playerValue"] = 1.0;
    p["bankerValue"] = 1.2;
    p["tieValue"] = 0.5;
    p["playerPairValue"] = 0.8;
    p["bankerPairValue"] = 0.8;
    return p;
}

}  // namespace

Json::Value fixtureConfig(int star3Base) {
    Json::Value config;
    Json::Value& system = config["system"];
    system["defaultUserName"] = fixtureGuestName;
    system["defaultUserID"] = fixtureGuestID;
    // long long need not be the type behind Json::Int64, and without the cast the choice of
    // Json::Value constructor can be ambiguous.
    system["giftInit"] = Json::Int64(fixtureGiftInit);
    system["currentMaxLevel"] = kFixtureMaxLevel;
    system["playerNum"] = kFixturePlayerNum;
    if (star3Base != 0) system["star3Base"] = star3Base;
    system["giftWait"] = kFixtureGiftWait;
    system["giftEach"] = kFixtureGiftEach;
    // Appended in table order with the empty element 0 included, so that level n sits at index n.
    Json::Value& levels = config["baseScore"] = Json::Value(Json::arrayValue);
    for (const FixtureLevel& l : kFixtureLevels) {
        Json::Value level;
        level["suitNum"] = l.suitNum;
        level["jetton1"] = l.jetton1;
        level["jetton2"] = l.jetton2;
        level["jetton3"] = l.jetton3;
        level["highestPay"] = Json::Int64(l.highestPay);
        levels.append(level);
    }
    Json::Value& profiles = config["computerUser"] = Json::Value(Json::arrayValue);
    // Three profiles for level 1 and two for each of levels 2 to 4, enough to fill the
    // kFixturePlayerNum computer seats from one level.
    profiles.append(profile(1, "小红", "Rose", 1, 1.0));
    profiles.append(profile(1, "小兰", "Iris", 2, 2.0));
    profiles.append(profile(1, "小青", "Jade", 3, 0.5));
    profiles.append(profile(2, "小白", "Lily", 4, 1.0));
    profiles.append(profile(2, "小紫", "Violet", 5, 1.5));
    profiles.append(profile(3, "小金", "Goldie", 6, 1.0));
    profiles.append(profile(3, "小银", "Silver", 7, 1.0));
    profiles.append(profile(4, "小玉", "Pearl", 8, 3.0));
    profiles.append(profile(4, "小翠", "Emerald", 9, 1.0));
    Json::Value& setting = config["setting"];
    setting["musicVolume"] = 0.5;
    setting["effectVolume"] = 0.7;
    setting["voiceVolume"] = 1.0;
    return config;
}

void ControlFixture::SetUp() {
    bundleScratch = ScratchDirectory("baccarat-control-bundle");
    homeScratch = ScratchDirectory("baccarat-control-home");
    bundleDir = bundleScratch.path();
    writableDir = homeScratch.path();
    // A fatal failure in SetUp keeps the test body from running; with an empty path the file names
    // below would no longer lead into the scratch directories.
    ASSERT_FALSE(bundleDir.empty());
    ASSERT_FALSE(writableDir.empty());
    stage::FileUtils::shared().setBundleRoot(bundleDir);
    stage::FileUtils::shared().setSearchResolutionsOrder({});
    stage::FileUtils::shared().setWritablePath(writableDir);
    GameClock::set(fixtureStartTime);
    writeConfig(0);
}

void ControlFixture::TearDown() {
    // Documents, clock and device language outlive the fixture, so they are put back here for
    // whichever test runs next in this process.
    forgetCachedDocuments();
    GameClock::useSystemTime();
    stage::setDeviceLanguage("");
    bundleScratch = ScratchDirectory();
    homeScratch = ScratchDirectory();
}

void ControlFixture::writeConfig(int star3Base) {
    writeConfig(fixtureConfig(star3Base));
}

void ControlFixture::writeConfig(const Json::Value& config) {
    const auto text = documentFormat::bytesOf(documentFormat::styledText(config));
    const auto stored = documentFormat::encipher(text, gamedata::passphrase());
    std::ofstream(bundleDir + gamedata::kConfigFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(stored.data()),
               static_cast<std::streamsize>(stored.size()));
    forgetCachedDocuments();
}

void DocumentCaches::forget() {
    // Each cache holds one file: asking for another makes the next access reload.
    // The store logs the missing file; that line is expected here.
    stage::setLogSink([](std::string_view) {});
    jsonAppRoot("no-such-app-file", "");
    jsonDocRoot("no-such-document", "");
    // This also removes a sink that a test installed itself: a test that records log lines must
    // set its sink after the last call that forgets the caches.
    stage::setLogSink(nullptr);
}

std::unique_ptr<BaccaratControl> ControlFixture::startController(const char* language) {
    stage::setDeviceLanguage(language);
    auto control = std::make_unique<BaccaratControl>();
    control->init();
    // Seeded after init, so that a test's draws start from the same point whatever init itself has
    // drawn.
    myPublicRandomize(4242L);
    return control;
}

void ControlFixture::loadPlayer(BaccaratControl& control, const std::string& id, long long money,
                                int level) {
    Json::Value record;
    record["userName"] = id;
    record["totalScore"] = Json::Int64(money);
    record["level"] = level;
    record["prestige"] = 0;
    // The record must be stored before readSavedUser, which then finds it under this ID and takes
    // money and level from it.
    fileOperation::writeDocConfig("userInfo", id, record, gamedata::kCustomFile,
                                  gamedata::passphrase());
    control.readSavedUser(id, "");
}

roundResult& ControlFixture::stageOutcome(BaccaratControl& control, int winner, bool playerPair,
                                          bool bankerPair) {
    TBaccaratDestop* table = control.getBaccaratDesktop();
    // Before the first round the number is 0; rounds are recorded from 1 on.
    if (table->roundNo == 0) table->roundNo = 1;
    roundResult& result = table->results[table->roundNo];
    // The whole record is replaced, seatNet included, so this belongs before settle. After a
    // played-out shoe it overwrites the record of the last round dealt.
    result = roundResult{winner, 0, 0, playerPair, bankerPair, {}};
    return result;
}

void ControlFixture::playOutShoe(BaccaratControl& control) {
    while (!control.getBaccaratDesktop()->isMatchEnd()) control.executeRound();
}

void ControlFixture::place(BaccaratControl& control, int seat, int area, int chip, int units) {
    for (int i = 0; i < units; ++i) control.betJetton(seat, area, chip);
}

void ControlFixture::settleStake(BaccaratControl& control, int area, int stake, int winner) {
    control.clearBet(false);
    // `stake` counts chips, not money: on level 1 a kind-0 chip is worth 1, so 401 stakes 401,
    // while on level 2 it would stake 40100.
    place(control, 0, area, 0, stake);
    control.countBetNum();
    stageOutcome(control, winner);
    control.settle();
}

Json::Value ControlFixture::customDocument() const {
    // Read from the file itself, past the store's cache, so that a test sees what was really
    // saved.
    std::ifstream file(writableDir + gamedata::kCustomFile, std::ios::binary);
    const std::string stored((std::istreambuf_iterator<char>(file)),
                             std::istreambuf_iterator<char>());
    const std::string text =
        documentFormat::documentText(documentFormat::bytesOf(stored), gamedata::passphrase());
    // Text that does not parse comes back as a null value, in which a member lookup gives null
    // instead of failing.
    return documentFormat::parseDocument(text).value_or(Json::Value());
}

void ControlFixture::writeCustomText(const std::string& text) {
    const auto stored =
        documentFormat::encipher(documentFormat::bytesOf(text), gamedata::passphrase());
    std::ofstream(writableDir + gamedata::kCustomFile, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(stored.data()),
               static_cast<std::streamsize>(stored.size()));
    forgetCachedDocuments();
    fileOperation::takeDocumentsKeptAside();
    fileOperation::takeDocumentsCopiedAside();
}
