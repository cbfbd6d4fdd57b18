/*
 * Seeds seat 0 by writing a user record to custom.dat and then having the control read it back, so
 * a test goes through the game's own loading. The short form, usePlayer, fills a PlayerSetup and
 * passes it to usePlayerRecord. The stage must be open first, since it decides which directory the
 * record is written to.
 */
#include "PlayerRecord.h"

#include <json/value.h>

#include "control/BaccaratControl.h"
#include "storage/GameData.h"
#include "storage/fileOperation.h"

namespace gametest {

namespace {

// Builds an array indexed by level, with -1 for a level missing from the map: {1: 2} gives -1, 2,
// then -1 to the end. Levels outside 0 to kUserStarCount - 1 are dropped.
Json::Value starsOf(const PlayerSetup& player) {
    Json::Value stars(Json::arrayValue);
    for (int level = 0; level < gamedata::PlayerRecord::kUserStarCount; ++level) {
        const auto found = player.stars.find(level);
        stars.append(found == player.stars.end() ? -1 : found->second);
    }
    return stars;
}

}  // namespace

void usePlayerRecord(const PlayerSetup& player) {
    BaccaratControl& control = BaccaratControl::shared();  // a first run writes the guest first
    Json::Value record;
    record[gamedata::PlayerRecord::kUserName] = player.name;
    record[gamedata::PlayerRecord::kTotalScore] = Json::Int64(player.money);
    record[gamedata::PlayerRecord::kLevel] = player.level;
    record[gamedata::PlayerRecord::kPrestige] = Json::Int64(player.days);
    // Without writeStars the key stays absent, which differs from an array filled with -1.
    if (player.writeStars) record[gamedata::PlayerRecord::kUserStar] = starsOf(player);
    fileOperation::writeDocConfig(gamedata::UserInfo::kSection, player.id, record,
                                  gamedata::kCustomFile, gamedata::passphrase());
    if (player.stopGift) {
        fileOperation::writeDocConfig(gamedata::UserInfo::kSection, gamedata::UserInfo::kGiftTime,
                                      int64_t{0}, gamedata::kCustomFile, gamedata::passphrase());
    }
    // Comes last, because the seat is filled from what the writes above have stored.
    control.readSavedUser(player.id, "");
}

std::string guestID() {
    return fileOperation::readAppConfig(gamedata::System::kSection,
                                        gamedata::System::kDefaultUserID, gamedata::kConfigFile,
                                        gamedata::passphrase());
}

void usePlayer(const std::string& id, long long money) {
    PlayerSetup player;
    player.id = player.name = id;
    player.money = money;
    player.level = 1;
    player.writeStars = false;
    usePlayerRecord(player);
}

}  // namespace gametest
