/*
 * Reads the saved file with the game's own format code and follows it to two figures: the user
 * section names the last player, and that name is the key of the player's record in the same
 * section. The first step that fails ends the reading with its reason in `fault`; on success
 * `fault` is left as it was.
 */
#include "RecordCheck.h"

#include <json/value.h>

#include "stage/base/FileUtils.h"
#include "storage/DocumentFormat.h"
#include "storage/GameData.h"

namespace monkey {
namespace {

// Gives null both for an absent name and for a parent that is not an object, since find() may only
// be called on an object or null value.
const Json::Value* member(const Json::Value& object, const std::string& name) {
    return object.isObject() ? object.find(name.data(), name.data() + name.size()) : nullptr;
}

}  // namespace

std::optional<SavedRecord> readSavedRecord(const std::string& dataDir, std::string& fault) {
    const auto stored = stage::FileUtils::readWholeFile(dataDir + "/" + gamedata::kCustomFile);
    if (!stored) {
        fault = "no custom.dat";
        return std::nullopt;
    }
    std::string error;
    const auto document = documentFormat::parseDocument(
        documentFormat::documentText(documentFormat::bytesOf(*stored), gamedata::passphrase()),
        &error);
    if (!document) {
        fault = "custom.dat does not decode: " + error;
        return std::nullopt;
    }
    const Json::Value* users = member(*document, gamedata::UserInfo::kSection);
    const Json::Value* last = users ? member(*users, gamedata::UserInfo::kLastUserID) : nullptr;
    if (last == nullptr || !last->isString()) {
        fault = "custom.dat names no player";
        return std::nullopt;
    }
    const Json::Value* record = member(*users, last->asString());
    const Json::Value* prestige =
        record ? member(*record, gamedata::PlayerRecord::kPrestige) : nullptr;
    const Json::Value* money =
        record ? member(*record, gamedata::PlayerRecord::kTotalScore) : nullptr;
    // Both figures must be there as 64-bit integers, so a half-written record is a fault and does
    // not pass as zeros.
    if (prestige == nullptr || money == nullptr || !prestige->isInt64() || !money->isInt64()) {
        fault = "custom.dat has no whole record of " + last->asString();
        return std::nullopt;
    }
    return SavedRecord{prestige->asInt64(), money->asInt64()};
}

}  // namespace monkey
