#include "bridge/LocalPlayers.h"

#include <json/value.h>

#include <algorithm>

#include "control/BaccaratControl.h"
#include "control/DataFiles.h"
#include "control/PlayerRecords.h"
#include "storage/GameData.h"
#include "storage/fileOperation.h"

std::string guestIdentifier() {
    return dataFiles::systemString(gamedata::System::kDefaultUserID);
}

std::vector<LocalPlayer> localPlayers() {
    const Json::Value section = fileOperation::readDocSection(
        gamedata::UserInfo::kSection, "", gamedata::kCustomFile, gamedata::passphrase());
    std::vector<LocalPlayer> players;
    if (!section.isObject()) return players;
    for (const std::string& id : section.getMemberNames()) {
        const Json::Value& record = section[id];
        if (!record.isObject() || !isPlayerIdentifier(id)) continue;
        players.push_back({id, dataFiles::stringOf(record, gamedata::PlayerRecord::kUserName),
                           dataFiles::int64Of(record, gamedata::PlayerRecord::kTotalScore)});
        if (players.back().name.empty()) players.back().name = id;
    }
    const std::string guest = guestIdentifier();
    std::stable_sort(players.begin(), players.end(),
                     [&](const LocalPlayer& a, const LocalPlayer& b) {
                         if ((a.id == guest) != (b.id == guest)) return a.id == guest;
                         return a.name < b.name;
                     });
    return players;
}

std::string trimmedPlayerName(const std::string& name) {
    const auto first = name.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = name.find_last_not_of(" \t\r\n");
    return name.substr(first, last - first + 1);
}

int utf8Characters(const std::string& text) {
    // Every byte but the continuation bytes (10xxxxxx) starts a character.
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

PlayerNameCheck checkPlayerName(const std::string& name) {
    const std::string trimmed = trimmedPlayerName(name);
    if (trimmed.empty()) return PlayerNameCheck::Empty;
    if (utf8Characters(trimmed) > kMaxPlayerNameCharacters) return PlayerNameCheck::TooLong;
    const std::string guestName = dataFiles::systemString(gamedata::System::kDefaultUserName);
    if (!isPlayerIdentifier(trimmed) || trimmed == guestIdentifier() || trimmed == guestName)
        return PlayerNameCheck::Reserved;
    return PlayerNameCheck::Ok;
}
