/*
 * Writes a player's record to the game's stored documents and has the shared controller read it
 * back, so a test starts from what a saved player would give. Both writes and the guest lookup use
 * the game's own sections, files and passphrase.
 */
#include "TestPlayers.h"

#include <json/value.h>

#include "control/BaccaratControl.h"
#include "storage/GameData.h"
#include "storage/fileOperation.h"

namespace gametest {

std::string guestID() {
    return fileOperation::readAppConfig(gamedata::System::kSection,
                                        gamedata::System::kDefaultUserID, gamedata::kConfigFile,
                                        gamedata::passphrase());
}

void usePlayer(const std::string& id, long long money) {
    BaccaratControl& control = BaccaratControl::shared();  // a first run writes the guest first
    Json::Value record;
    record[gamedata::PlayerRecord::kUserName] = id;
    record[gamedata::PlayerRecord::kTotalScore] = Json::Int64(money);
    record[gamedata::PlayerRecord::kLevel] = 1;
    record[gamedata::PlayerRecord::kPrestige] = 0;
    fileOperation::writeDocConfig(gamedata::UserInfo::kSection, id, record, gamedata::kCustomFile,
                                  gamedata::passphrase());
    // Zero stands for no gift under way, whatever an earlier test left in the document.
    fileOperation::writeDocConfig(gamedata::UserInfo::kSection, gamedata::UserInfo::kGiftTime,
                                  int64_t{0}, gamedata::kCustomFile, gamedata::passphrase());
    // Has to follow both writes, since this call takes the record up from storage.
    control.readSavedUser(id, "");
}

}  // namespace gametest
