/*
 * Gives typed access to the two data files by handing the storage layer the file name, section and
 * passphrase. Values of config.dat are only read here; those of custom.dat are also changed and
 * saved. The stored...() readers and playerRecord() turn a value they cannot use into an empty
 * one, but have the file copied before its next save. updatePlayerRecord() edits the document
 * itself, whereas playerRecord() and writePlayerRecord() pass a whole record out and back in.
 */
#include "control/DataFiles.h"

#include "stage/base/Log.h"
#include "storage/DocumentMember.h"
#include "storage/GameData.h"
#include "storage/ValueReads.h"
#include "storage/fileOperation.h"

namespace dataFiles {

namespace {

// Null stands for an absent key; the callers rely on this to tell absence from a value that is
// present but unreadable.
Json::Value userInfoValue(const std::string& key) {
    return fileOperation::readDocSection(gamedata::UserInfo::kSection, key, gamedata::kCustomFile,
                                         gamedata::passphrase());
}

std::string userInfoPlace(const std::string& key) {
    return std::string(gamedata::UserInfo::kSection) + "/" + key;
}

template <class T>
T storedWhole(const Json::Value& value, const std::string& place) {
    T number = 0;
    // Null is tested first, so an absent value gives the 0 set above and leaves the file unmarked;
    // only a present value that readWhole() refuses goes on to keepUnreadable().
    if (value.isNull() || valueReads::readWhole(value, &number)) return number;
    keepUnreadable(place);
    // Not `number`, so the result is 0 whatever a refused read left in it.
    return 0;
}

}  // namespace

int64_t systemInt(const char* key) {
    int64_t value = 0;
    fileOperation::readAppConfig(gamedata::System::kSection, key, &value, gamedata::kConfigFile,
                                 gamedata::passphrase());
    return value;
}

std::string systemString(const char* key) {
    std::string value;
    fileOperation::readAppConfig(gamedata::System::kSection, key, &value, gamedata::kConfigFile,
                                 gamedata::passphrase());
    return value;
}

int currentMaxLevel() {
    return static_cast<int>(systemInt(gamedata::System::kCurrentMaxLevel));
}

int64_t star3Base() {
    int stored = 0;
    fileOperation::readAppConfig(gamedata::System::kSection, gamedata::System::kStar3Base, &stored,
                                 gamedata::kConfigFile, gamedata::passphrase());
    // An absent key and a stored 0 both arrive here as 0, so both get the default.
    return gamedata::effectiveStar3Base(stored);
}

Json::Value levelSetting(int level) {
    const Json::Value levels = fileOperation::readAppSection(
        gamedata::BaseScore::kSection, "", gamedata::kConfigFile, gamedata::passphrase());
    // The size is cast to keep the comparison signed. With 10 entries, level 9 is the last one
    // found; 10 and -1 give null.
    if (!levels.isArray() || level < 0 || level >= static_cast<int>(levels.size())) return {};
    return levels[level];
}

Json::Value computerProfiles() {
    return fileOperation::readAppSection(gamedata::ComputerUser::kSection, "",
                                         gamedata::kConfigFile, gamedata::passphrase());
}

Json::Value achievementList() {
    Json::Value list = fileOperation::readAppSection(gamedata::Achievement::kSection, "",
                                                     gamedata::kConfigFile, gamedata::passphrase());
    // The check spares callers a test of their own: they can walk the result without asking for
    // its type.
    return list.isArray() ? list : Json::Value(Json::arrayValue);
}

int intOf(const Json::Value& object, const char* key) {
    return valueReads::memberOr<int>(object, key);
}

int64_t int64Of(const Json::Value& object, const char* key) {
    return valueReads::memberOr<int64_t>(object, key);
}

double numberOf(const Json::Value& object, const char* key) {
    return valueReads::memberOr<double>(object, key);
}

std::string stringOf(const Json::Value& object, const char* key) {
    // asString() would also turn a number or a boolean into text, so the type is tested first and
    // such a value reads as empty.
    const Json::Value& value = valueReads::member(object, key);
    return value.isString() ? value.asString() : "";
}

void keepUnreadable(const std::string& place) {
    const std::string reason = "holds " + place + " as this build cannot read it";
    stage::log("%s %s", gamedata::kCustomFile, reason.c_str());
    // This only registers the request; the copy is made when the next save comes, before the old
    // content is replaced.
    fileOperation::keepOriginalBeforeNextSave(gamedata::kCustomFile, reason);
}

int64_t storedInt64(const Json::Value& value, const std::string& place) {
    return storedWhole<int64_t>(value, place);
}

int storedInt(const Json::Value& value, const std::string& place) {
    return storedWhole<int>(value, place);
}

std::string storedString(const Json::Value& value, const std::string& place) {
    // Unlike stringOf(), a present value that is no text marks the file before it reads as empty.
    if (value.isString()) return value.asString();
    if (!value.isNull()) keepUnreadable(place);
    return "";
}

void loadDocument() {
    // Called for its loading alone: the root it returns is fetched again by the functions that
    // work on the document.
    jsonDocRoot(gamedata::kCustomFile, gamedata::passphrase());
}

bool documentExists() {
    return fileOperation::docFileExists(gamedata::kCustomFile);
}

Json::Value documentSection(const char* section) {
    return fileOperation::readDocSection(section, "", gamedata::kCustomFile,
                                         gamedata::passphrase());
}

double settingNumber(const char* key) {
    // Read where it lies: the store's typed read would leave a missing setting
    // in the document as null, and the next save would write that out.
    const Json::Value& document = *jsonDocRoot(gamedata::kCustomFile, gamedata::passphrase());
    // Both steps go through member(), so a missing section ends in 0 just as a missing key does.
    return valueReads::valueOr<double>(
        valueReads::member(valueReads::member(document, gamedata::Setting::kSection), key));
}

void writeSetting(const char* key, double value) {
    fileOperation::writeDocConfig(gamedata::Setting::kSection, key, value, gamedata::kCustomFile,
                                  gamedata::passphrase());
}

std::vector<std::string> takeDocumentsKeptAside() {
    return fileOperation::takeDocumentsKeptAside();
}

std::vector<std::string> takeDocumentsCopiedAside() {
    return fileOperation::takeDocumentsCopiedAside();
}

void keepDocumentAside(const char* reason) {
    fileOperation::keepDocumentAside(gamedata::kCustomFile, reason);
}

void copyDefaultSettings() {
    // The empty key addresses the section itself, here and in the write below, so the settings are
    // carried over as one value.
    const Json::Value settings = fileOperation::readAppSection(
        gamedata::Setting::kSection, "", gamedata::kConfigFile, gamedata::passphrase());
    fileOperation::writeDocConfig(gamedata::Setting::kSection, "", settings, gamedata::kCustomFile,
                                  gamedata::passphrase());
}

// A present value of any type counts, even a record that is no object.
// BaccaratControl::readSavedUser() therefore loads such a player with empty values instead of
// starting a new record.
bool hasUserInfo(const std::string& key) {
    const Json::Value value = userInfoValue(key);
    return !value.isNull();
}

int64_t userInfoInt(const char* key) {
    return storedInt64(userInfoValue(key), userInfoPlace(key));
}

void writeUserInfo(const char* key, int64_t value) {
    fileOperation::writeDocConfig(gamedata::UserInfo::kSection, key, value, gamedata::kCustomFile,
                                  gamedata::passphrase());
}

void writeUserInfo(const char* key, const std::string& value) {
    fileOperation::writeDocConfig(gamedata::UserInfo::kSection, key, value, gamedata::kCustomFile,
                                  gamedata::passphrase());
}

Json::Value playerRecord(const std::string& id) {
    Json::Value record = userInfoValue(id);
    if (record.isObject()) return record;
    // Marked before an empty object takes its place, because writing that object back would
    // overwrite the value that could not be read.
    if (!record.isNull()) keepUnreadable(userInfoPlace(id));
    return Json::Value(Json::objectValue);
}

void writePlayerRecord(const std::string& id, Json::Value record) {
    fileOperation::writeDocConfig(gamedata::UserInfo::kSection, id, std::move(record),
                                  gamedata::kCustomFile, gamedata::passphrase());
}

void updatePlayerRecord(const std::string& id, const std::function<void(Json::Value&)>& change) {
    Json::Value& root = *jsonDocRoot(gamedata::kCustomFile, gamedata::passphrase());
    // The slot lies inside the document, so what `change` does to it is already in place when the
    // document is saved. The pointer is used at once, with no other store call in between.
    Json::Value* record = documentMember::slot(root, gamedata::UserInfo::kSection, id);
    if (record == nullptr) {
        stage::log("Cannot save the record of %s: the section is not an object", id.c_str());
        return;
    }
    // An existing object is kept, so members that `change` does not set survive, such as the
    // achievements GameCenter stores in the same record.
    if (!record->isObject()) *record = Json::Value(Json::objectValue);
    change(*record);
    saveDocument();
}

void saveDocument() {
    fileOperation::writeDocConfig(gamedata::kCustomFile, gamedata::passphrase());
}

}  // namespace dataFiles
