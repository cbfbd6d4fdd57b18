/*
 * Moves the human player's data between a BaccaratUser and the "userInfo" section of custom.dat,
 * which holds player records next to the device-wide markers. makeGuest, startRecord and
 * loadRecord fill the seat in memory and write nothing; saveRecord is the step that stores it.
 * documentFault checks beforehand that the document has the shape these steps rely on. The match
 * result and the bettor of the seat are left alone throughout.
 */
#include "control/PlayerRecords.h"

#include <algorithm>

#include "control/DataFiles.h"
#include "storage/GameData.h"
#include "storage/Localisation.h"
#include "storage/ValueReads.h"

namespace {

namespace recordKey = gamedata::PlayerRecord;
namespace markerKey = gamedata::UserInfo;
namespace systemKey = gamedata::System;

// Differs from the 0 that startRecord gives, so a guest's stars can be told from those of a new
// record.
constexpr int32_t kGuestNoStar = -1;

bool isObjectOrAbsent(const Json::Value& value) {
    return value.isNull() || value.isObject();
}

// Written into the array the record already holds when it has the right
// length: a save then builds no new array.
void storeStars(Json::Value& array, const int32_t (&stars)[kBaccaratStarLevels]) {
    // An array of another length is replaced as a whole, so no old entries remain behind the last
    // level.
    if (!array.isArray() || array.size() != kBaccaratStarLevels) array = Json::arrayValue;
    for (Json::ArrayIndex level = 0; level < kBaccaratStarLevels; ++level) {
        array[level] = stars[level];
    }
}

}  // namespace

bool isPlayerIdentifier(const std::string& id) {
    static constexpr const char* markers[] = {markerKey::kLastUserID, markerKey::kGiftTime,
                                              markerKey::kPlayDate, markerKey::kSignInDate};
    // A NUL would cut the record's member name short when it is saved.
    if (id.empty() || id.find('\0') != std::string::npos) return false;
    // Records and markers are members of the same section, so a player named like a marker would
    // overwrite it.
    for (const char* marker : markers) {
        if (id == marker) return false;
    }
    return true;
}

namespace playerRecords {

const char* documentFault() {
    const Json::Value userInfo = dataFiles::documentSection(markerKey::kSection);
    if (!isObjectOrAbsent(userInfo)) return "holds a \"userInfo\" that is not an object";
    if (!isObjectOrAbsent(dataFiles::documentSection(gamedata::Setting::kSection)))
        return "holds a \"setting\" that is not an object";
    const Json::Value& last = valueReads::member(userInfo, markerKey::kLastUserID);
    // A document that has no last player yet is sound. A last player whose record is absent passes
    // as well, through isObjectOrAbsent below.
    if (last.isNull()) return nullptr;
    if (!last.isString() || !isPlayerIdentifier(last.asString()))
        return "names no player identifier in \"lastUserID\"";
    // asCString is usable only after the check above, which has ruled out other types and a NUL
    // that would shorten the name.
    if (!isObjectOrAbsent(valueReads::member(userInfo, last.asCString())))
        return "holds a last player's record that is not an object";
    return nullptr;
}

void makeGuest(BaccaratUser& player) {
    const std::string guestID = dataFiles::systemString(systemKey::kDefaultUserID);
    player.userName = isChinese() ? dataFiles::systemString(systemKey::kDefaultUserName) : guestID;
    player.guserID = guestID;
    player.totalScore = dataFiles::systemInt(systemKey::kGiftInit);
    player.id = 0;
    player.level = 0;
    player.prestige = 0;
    for (int32_t& star : player.userStar) star = kGuestNoStar;
}

// Leaves the identifier and the name as they are, so the caller has to set them before saveRecord,
// which uses the identifier as the record's key.
void startRecord(BaccaratUser& player) {
    player.totalScore = dataFiles::systemInt(systemKey::kGiftInit);
    player.level = 0;
    player.prestige = 0;
    for (int32_t& star : player.userStar) star = 0;
}

void loadRecord(BaccaratUser& player, const std::string& id, const Json::Value& record,
                const std::string& name) {
    player.guserID = id;
    player.userName = name.empty() ? dataFiles::stringOf(record, recordKey::kUserName) : name;
    player.totalScore = dataFiles::int64Of(record, recordKey::kTotalScore);
    // A level outside the game's levels reads as the nearest one it has.
    player.level = std::clamp(dataFiles::intOf(record, recordKey::kLevel), 0,
                              std::max(dataFiles::currentMaxLevel(), 0));
    player.prestige = dataFiles::int64Of(record, recordKey::kPrestige);
    const Json::Value& stars = valueReads::member(record, recordKey::kUserStar);
    for (int i = 0; i < kBaccaratStarLevels; ++i) {
        player.userStar[i] = valueReads::valueOr<int>(valueReads::element(stars, i));
    }
}

void saveRecord(const BaccaratUser& player) {
    // Members are set one by one instead of replacing the record, because GameCenter keeps the
    // earned achievements in the same object.
    dataFiles::updatePlayerRecord(player.guserID, [&player](Json::Value& record) {
        record[recordKey::kUserName] = player.userName;
        record[recordKey::kGuserID] = player.guserID;
        record[recordKey::kTotalScore] = Json::Int64(player.totalScore);
        record[recordKey::kLevel] = player.level;
        record[recordKey::kPrestige] = Json::Int64(player.prestige);
        storeStars(record[recordKey::kUserStar], player.userStar);
    });
    // Written after the record, so the marker does not name a new player before that player's
    // record has been stored.
    dataFiles::writeUserInfo(markerKey::kLastUserID, player.guserID);
}

}  // namespace playerRecords
