// The human player's persistent record in custom.dat: whether the document is
// of use, the guest's and a new record's starting values, loading a record
// into a seat and saving a seat into its record (members the record does not
// know survive).
#pragma once

#include <json/value.h>

#include <optional>
#include <string>

#include "control/BaccaratUser.h"

// True when `id` can name a player's record: not empty, no NUL, not one of
// the device-wide markers of "userInfo".
bool isPlayerIdentifier(const std::string& id);

namespace playerRecords {

// Why a custom.dat that parses is of no use all the same: every save into it
// would fail. Null when it is sound.
const char* documentFault();
// The player "lastUserID" names; nothing (logged) when it names none that can
// be loaded: not a text, empty, a marker's name, a record that is no object.
std::optional<std::string> lastPlayer();
// `player` becomes the guest of config.dat with the starting money, no stars.
void makeGuest(BaccaratUser& player);
// `player` gets a new record's starting values (money, level, days, stars).
void startRecord(BaccaratUser& player);
// `player` becomes the record `record` of `id`; a non-empty `name` replaces the stored one.
void loadRecord(BaccaratUser& player, const std::string& id, const Json::Value& record,
                const std::string& name);
// Writes `player` into its record, keeping members it does not know, and
// "lastUserID"; the document is saved.
void saveRecord(const BaccaratUser& player);

}  // namespace playerRecords
