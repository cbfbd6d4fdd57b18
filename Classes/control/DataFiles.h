// The two data files as the controller reads and writes them: constants, the
// level table and computer profiles of config.dat; settings, player records and
// the device-wide markers of custom.dat (the keys are in storage/GameData.h).
// Absent values read as 0 or "", and a value of the wrong type reads as absent.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dataFiles {

// config.dat, section "system".
int64_t systemInt(const char* key);
std::string systemString(const char* key);
// "currentMaxLevel".
int currentMaxLevel();
// "star3Base", 4 when 0 or absent.
int64_t star3Base();

// config.dat: element `level` of "baseScore" (null when absent).
Json::Value levelSetting(int level);
// config.dat: the "computerUser" array (null when absent).
Json::Value computerProfiles();
// config.dat: the "achievement" array (an empty array when absent or not an array).
Json::Value achievementList();

// A member of a level setting, profile or player record as a 32-bit or a
// 64-bit integer, a number or a text; 0 or "" when absent, of another type or
// out of the type's range.
int intOf(const Json::Value& object, const char* key);
int64_t int64Of(const Json::Value& object, const char* key);
double numberOf(const Json::Value& object, const char* key);
std::string stringOf(const Json::Value& object, const char* key);

// Values of custom.dat, read where they lie; `place` names one for the log
// (e.g. "userInfo/bob/level"). A whole number may also be stored as a text of
// a whole decimal number. Absent: 0 or "". Any other present value that the
// type cannot hold (1e30, "abc", an array) reads as 0 or "", and custom.dat
// is copied aside before its next save (the player is told), so that no such
// value is overwritten unseen.
int64_t storedInt64(const Json::Value& value, const std::string& place);
int storedInt(const Json::Value& value, const std::string& place);
std::string storedString(const Json::Value& value, const std::string& place);
// The value at `place` is of no use as it is: custom.dat is copied aside before its next save.
void keepUnreadable(const std::string& place);

// Loads custom.dat into the store's cache; a damaged file is kept aside here
// and then no longer exists.
void loadDocument();
// custom.dat exists in the writable directory.
bool documentExists();
// A section of custom.dat as it is (null when absent).
Json::Value documentSection(const char* section);
// Keeps custom.dat aside as a damaged file (`reason` for the log) and starts
// an empty one in memory.
void keepDocumentAside(const char* reason);
// Copies the "setting" section of config.dat into custom.dat (creating it).
void copyDefaultSettings();

// custom.dat, section "setting": a number (0 when absent or not a number),
// and its change, saved at once.
double settingNumber(const char* key);
void writeSetting(const char* key, double value);
// The damaged files that loading kept aside since the last call.
std::vector<std::string> takeDocumentsKeptAside();
// The files holding values that cannot be read, copied aside since the last call.
std::vector<std::string> takeDocumentsCopiedAside();

// custom.dat, section "userInfo": a device-wide marker or a player record.
bool hasUserInfo(const std::string& key);
int64_t userInfoInt(const char* key);
void writeUserInfo(const char* key, int64_t value);
void writeUserInfo(const char* key, const std::string& value);
// The record of player `id`, an object; an empty object when absent (or when
// it is no object, which custom.dat is then copied aside for, as above).
Json::Value playerRecord(const std::string& id);
// A record handed over (moved) is stored without a copy.
void writePlayerRecord(const std::string& id, Json::Value record);
// Changes the stored record of player `id` where it lies in the document (an
// empty object when absent or not an object), then saves the document: a save
// of a record without copying it. Nothing is changed or saved, and a line is
// logged, when the "userInfo" section holds something other than an object.
void updatePlayerRecord(const std::string& id, const std::function<void(Json::Value&)>& change);

// Writes the in-memory custom.dat as it is.
void saveDocument();

}  // namespace dataFiles
