// The human player's persistent record: first run, loading, saving (members
// the record does not know survive) and switching to another identity.
#include <json/value.h>

#include <algorithm>

#include "control/BaccaratControl.h"
#include "control/DataFiles.h"
#include "stage/base/Log.h"
#include "storage/GameData.h"
#include "storage/Localisation.h"
#include "storage/ValueReads.h"

namespace {

namespace recordKey = gamedata::PlayerRecord;
namespace markerKey = gamedata::UserInfo;
namespace systemKey = gamedata::System;

constexpr int32_t guestNoStar = -1;

bool isObjectOrAbsent(const Json::Value& value) {
    return value.isNull() || value.isObject();
}

// Why a custom.dat that parses is of no use all the same: every save into it
// would fail, or it names no player that can be loaded. Null when it is sound.
const char* wrongShape() {
    const Json::Value userInfo = dataFiles::documentSection(markerKey::kSection);
    if (!isObjectOrAbsent(userInfo)) return "holds a \"userInfo\" that is not an object";
    if (!isObjectOrAbsent(dataFiles::documentSection(gamedata::Setting::kSection)))
        return "holds a \"setting\" that is not an object";
    const Json::Value& last = valueReads::member(userInfo, markerKey::kLastUserID);
    if (last.isNull()) return nullptr;
    if (!last.isString() || !isPlayerIdentifier(last.asString()))
        return "names no player identifier in \"lastUserID\"";
    if (!isObjectOrAbsent(valueReads::member(userInfo, last.asCString())))
        return "holds a last player's record that is not an object";
    return nullptr;
}

// Written into the array the record already holds when it has the right
// length: a save then builds no new array.
void storeStars(Json::Value& array, const int32_t (&stars)[baccaratStarLevels]) {
    if (!array.isArray() || array.size() != baccaratStarLevels) array = Json::arrayValue;
    for (Json::ArrayIndex level = 0; level < baccaratStarLevels; ++level) {
        array[level] = stars[level];
    }
}

}  // namespace

bool isPlayerIdentifier(const std::string& id) {
    static constexpr const char* markers[] = {markerKey::kLastUserID, markerKey::kGiftTime,
                                              markerKey::kPlayDate, markerKey::kSignInDate};
    // A NUL would cut the record's member name short when it is saved.
    if (id.empty() || id.find('\0') != std::string::npos) return false;
    for (const char* marker : markers) {
        if (id == marker) return false;
    }
    return true;
}

void BaccaratControl::readConfig() {
    // Loaded before the test, so that a damaged file, kept aside on loading,
    // counts as missing and the default settings come back. A document of the
    // wrong shape is damaged all the same and kept aside alike.
    dataFiles::loadDocument();
    if (const char* fault = wrongShape()) dataFiles::keepDocumentAside(fault);
    if (!dataFiles::documentExists()) dataFiles::copyDefaultSettings();
    if (!dataFiles::hasUserInfo(markerKey::kLastUserID)) {
        buildGuest();
        return;
    }
    readSavedUser(dataFiles::userInfoString(markerKey::kLastUserID), "");
}

void BaccaratControl::buildGuest() {
    BaccaratUser& player = users[0];
    const std::string guestID = dataFiles::systemString(systemKey::kDefaultUserID);
    player.userName = isChinese() ? dataFiles::systemString(systemKey::kDefaultUserName) : guestID;
    player.guserID = guestID;
    player.totalScore = dataFiles::systemInt(systemKey::kGiftInit);
    player.id = 0;
    player.level = 0;
    player.prestige = 0;
    for (int32_t& star : player.userStar) star = guestNoStar;
    saveUserInfo();
}

void BaccaratControl::saveUserInfo() {
    const BaccaratUser& player = users[0];
    dataFiles::updatePlayerRecord(player.guserID, [&player](Json::Value& record) {
        record[recordKey::kUserName] = player.userName;
        record[recordKey::kGuserID] = player.guserID;
        record[recordKey::kTotalScore] = Json::Int64(player.totalScore);
        record[recordKey::kLevel] = player.level;
        record[recordKey::kPrestige] = Json::Int64(player.prestige);
        storeStars(record[recordKey::kUserStar], player.userStar);
    });
    dataFiles::writeUserInfo(markerKey::kLastUserID, player.guserID);
}

void BaccaratControl::saveConfig() {
    dataFiles::saveDocument();
}

void BaccaratControl::readSavedUser(const std::string& id, const std::string& name) {
    if (!isPlayerIdentifier(id)) {
        stage::log("readSavedUser: \"%s\" is no player identifier, kept %s", id.c_str(),
                   users[0].guserID.c_str());
        return;
    }
    if (dataFiles::hasUserInfo(id)) {
        loadRecord(id, dataFiles::playerRecord(id), name);
        return;
    }
    const BaccaratUser kept = users[0];
    startRecord();
    const std::string guestID = dataFiles::systemString(systemKey::kDefaultUserID);
    if (kept.guserID == guestID && id != guestID) {
        // The guest's progress moves to the new identity; the guest starts afresh.
        saveUserInfo();
        users[0] = kept;
    }
    users[0].guserID = id;
    users[0].userName = name;
    saveUserInfo();
}

void BaccaratControl::loadRecord(const std::string& id, const Json::Value& record,
                                 const std::string& name) {
    BaccaratUser& player = users[0];
    player.guserID = id;
    player.userName = name.empty() ? dataFiles::stringOf(record, recordKey::kUserName) : name;
    player.totalScore = dataFiles::int64Of(record, recordKey::kTotalScore);
    // A level outside the game's levels reads as the nearest one it has.
    player.level = std::clamp(dataFiles::intOf(record, recordKey::kLevel), 0,
                              std::max(dataFiles::currentMaxLevel(), 0));
    player.prestige = dataFiles::int64Of(record, recordKey::kPrestige);
    const Json::Value& stars = valueReads::member(record, recordKey::kUserStar);
    for (int i = 0; i < baccaratStarLevels; ++i) {
        player.userStar[i] = valueReads::valueOr<int>(valueReads::element(stars, i));
    }
}

// The starting values of a newly created record.
void BaccaratControl::startRecord() {
    BaccaratUser& player = users[0];
    player.totalScore = dataFiles::systemInt(systemKey::kGiftInit);
    player.level = 0;
    player.prestige = 0;
    for (int32_t& star : player.userStar) star = 0;
}

bool BaccaratControl::isUserLogin() {
    return users[0].guserID != dataFiles::systemString(systemKey::kDefaultUserID);
}
