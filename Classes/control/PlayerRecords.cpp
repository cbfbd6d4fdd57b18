/*
 * Moves a player between the seat's BaccaratUser and the JSON document behind dataFiles. At
 * loading, lastPlayer checks the remembered identifier before it is used as a member name, and the
 * seat is then filled from a record, from starting values or as the guest. Saving goes the other
 * way, record first and then the marker naming its player. Player records and device-wide markers
 * are members of the same object, which is why identifiers are checked against the marker names.
 */
#include "control/PlayerRecords.h"

#include <optional>

#include "control/DataFiles.h"
#include "stage/base/Log.h"
#include "storage/GameData.h"
#include "storage/Localisation.h"
#include "storage/ValueReads.h"

namespace {

namespace recordKey = gamedata::PlayerRecord;
namespace markerKey = gamedata::UserInfo;
namespace systemKey = gamedata::System;

// Below the 0 of a new record, so a guest's stars can be told from those of a player who has
// earned none.
constexpr int32_t kGuestNoStar = -1;

bool isObjectOrAbsent(const Json::Value& value) {
    return value.isNull() || value.isObject();
}

// Written into the array the record already holds when it has the right
// length: a save then builds no new array.
void storeStars(Json::Value& array, const int32_t (&stars)[kBaccaratStarLevels]) {
    // An absent, shorter or longer array is replaced by an empty one, which the indexed writes
    // below grow to the full length.
    if (!array.isArray() || array.size() != kBaccaratStarLevels) array = Json::arrayValue;
    for (Json::ArrayIndex level = 0; level < kBaccaratStarLevels; ++level) {
        array[level] = stars[level];
    }
}

}  // namespace

// A player named like a marker would share its member of the section, and saving one would
// overwrite the other.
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

namespace playerRecords {

// An absent section is no fault, since a new document has none yet; only a value of another type
// is. The first fault found is the one returned.
const char* documentFault() {
    if (!isObjectOrAbsent(dataFiles::documentSection(markerKey::kSection)))
        return "holds a \"userInfo\" that is not an object";
    if (!isObjectOrAbsent(dataFiles::documentSection(gamedata::Setting::kSection)))
        return "holds a \"setting\" that is not an object";
    return nullptr;
}

std::optional<std::string> lastPlayer() {
    const Json::Value userInfo = dataFiles::documentSection(markerKey::kSection);
    const Json::Value& last = valueReads::member(userInfo, markerKey::kLastUserID);
    // The order of the tests matters: the identifier check rules out a NUL, so asCString in the
    // next test yields the whole name. A name without a record still passes, as absent counts as
    // loadable.
    if (last.isString() && isPlayerIdentifier(last.asString()) &&
        isObjectOrAbsent(valueReads::member(userInfo, last.asCString()))) {
        return last.asString();
    }
    stage::log("%s: \"lastUserID\" names no player record that can be loaded; the guest is loaded",
               gamedata::kCustomFile);
    return std::nullopt;
}

void makeGuest(BaccaratUser& player) {
    const std::string guestID = dataFiles::systemString(systemKey::kDefaultUserID);
    // On a device that is not Chinese the guest's identifier doubles as the name shown.
    player.userName = isChinese() ? dataFiles::systemString(systemKey::kDefaultUserName) : guestID;
    player.guserID = guestID;
    player.totalScore = dataFiles::systemInt(systemKey::kGiftInit);
    player.id = 0;
    player.level = 0;
    player.prestige = 0;
    for (int32_t& star : player.userStar) star = kGuestNoStar;
}

// Leaves the name and both identifiers as they are; unlike makeGuest, this does not say who the
// player is.
void startRecord(BaccaratUser& player) {
    player.totalScore = dataFiles::systemInt(systemKey::kGiftInit);
    player.level = 0;
    player.prestige = 0;
    for (int32_t& star : player.userStar) star = 0;
}

// Every value is read together with its path in the document, section/id/member, so that a value
// that cannot be used can be told by its place. A replacing name changes only the seat; the record
// gets it at the next saveRecord.
void loadRecord(BaccaratUser& player, const std::string& id, const Json::Value& record,
                const std::string& name) {
    const std::string place = std::string(markerKey::kSection) + "/" + id + "/";
    const auto member = [&](const char* key) -> const Json::Value& {
        return valueReads::member(record, key);
    };
    player.guserID = id;
    const std::string storedName =
        dataFiles::storedString(member(recordKey::kUserName), place + recordKey::kUserName);
    player.userName = name.empty() ? storedName : name;
    player.totalScore =
        dataFiles::storedInt64(member(recordKey::kTotalScore), place + recordKey::kTotalScore);
    // Kept as stored, also beyond this build's levels; see usableLevel.
    player.level = dataFiles::storedInt(member(recordKey::kLevel), place + recordKey::kLevel);
    player.prestige =
        dataFiles::storedInt64(member(recordKey::kPrestige), place + recordKey::kPrestige);
    const Json::Value& stars = member(recordKey::kUserStar);
    const std::string starsPlace = place + recordKey::kUserStar;
    // Null means the record has no stars yet, which is normal; only a present value of the wrong
    // type is handed on as unreadable.
    if (!stars.isNull() && !stars.isArray()) dataFiles::keepUnreadable(starsPlace);
    for (int i = 0; i < kBaccaratStarLevels; ++i) {
        player.userStar[i] = dataFiles::storedInt(valueReads::element(stars, i),
                                                  starsPlace + "/[" + std::to_string(i) + "]");
    }
}

void saveRecord(const BaccaratUser& player) {
    // Members are assigned one by one instead of replacing the record, which is what lets unknown
    // members survive.
    dataFiles::updatePlayerRecord(player.guserID, [&player](Json::Value& record) {
        record[recordKey::kUserName] = player.userName;
        record[recordKey::kGuserID] = player.guserID;
        record[recordKey::kTotalScore] = Json::Int64(player.totalScore);
        record[recordKey::kLevel] = player.level;
        record[recordKey::kPrestige] = Json::Int64(player.prestige);
        storeStars(record[recordKey::kUserStar], player.userStar);
    });
    // Written last, so the marker names this player only after the record has been updated.
    dataFiles::writeUserInfo(markerKey::kLastUserID, player.guserID);
}

}  // namespace playerRecords
