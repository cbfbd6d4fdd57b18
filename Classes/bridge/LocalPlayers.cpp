/*
 * Reads the player records of custom.dat into a sorted list and decides whether a typed name can
 * serve as a new identifier. The list is read afresh on each call and nothing is written back. The
 * name check trims first and runs its later tests on the trimmed text, so its answer holds for
 * that text, not for the name as typed.
 */
#include "bridge/LocalPlayers.h"

#include <json/value.h>

#include <algorithm>
#include <optional>

#include "bridge/NameCharacters.h"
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
        // The section can hold members that are not player records, so both the type and the
        // identifier must fit.
        if (!record.isObject() || !isPlayerIdentifier(id)) continue;
        players.push_back({id, dataFiles::stringOf(record, gamedata::PlayerRecord::kUserName),
                           dataFiles::int64Of(record, gamedata::PlayerRecord::kTotalScore)});
        // Filled in before the sort, so a nameless record is ordered by its identifier.
        if (players.back().name.empty()) players.back().name = id;
    }
    const std::string guest = guestIdentifier();
    std::stable_sort(players.begin(), players.end(),
                     [&](const LocalPlayer& a, const LocalPlayer& b) {
                         // When just one of the two is the guest, it goes first. Other names
                         // compare byte by byte, so "Zoe" comes before "adam".
                         if ((a.id == guest) != (b.id == guest)) return a.id == guest;
                         return a.name < b.name;
                     });
    return players;
}

namespace {

// Gives back the bytes decode consumed, which works because decode refuses overlong forms.
std::size_t encodedLength(char32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// A pasted line's tab or line break goes with the spaces.
bool isTrimmed(char32_t c) {
    return nameCharacters::isSpace(c) || nameCharacters::isInvisible(c) || c == '\t' || c == '\r' ||
           c == '\n';
}

bool holdsHiddenCharacters(const std::string& name) {
    const std::optional<std::u32string> characters = nameCharacters::decode(name);
    return !characters || std::any_of(characters->begin(), characters->end(), [](char32_t c) {
        return nameCharacters::isInvisible(c) || nameCharacters::isControl(c);
    });
}

}  // namespace

std::string trimmedPlayerName(const std::string& name) {
    const std::optional<std::u32string> characters = nameCharacters::decode(name);
    if (!characters) {
        // Text that is not valid UTF-8 has no code points to test, so only ASCII blanks are cut.
        const auto first = name.find_first_not_of(" \t\r\n");
        if (first == std::string::npos) return {};
        return name.substr(first, name.find_last_not_of(" \t\r\n") - first + 1);
    }
    std::size_t begin = 0;
    std::size_t end = name.size();
    auto front = characters->begin();
    auto back = characters->end();
    // Steps over code points while counting bytes: U+3000, "Al" and a space take 6 bytes, begin
    // becomes 3 and end 5, leaving "Al".
    for (; front != back && isTrimmed(*front); ++front) begin += encodedLength(*front);
    // Stopping at front keeps end from falling below begin; an all-blank name gives an empty
    // string.
    for (; back != front && isTrimmed(*(back - 1)); --back) end -= encodedLength(*(back - 1));
    return name.substr(begin, end - begin);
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
    // Hidden characters inside would let a name pass for another, the guest's above all.
    if (holdsHiddenCharacters(trimmed) || !isPlayerIdentifier(trimmed) ||
        trimmed == guestIdentifier() || trimmed == guestName)
        return PlayerNameCheck::Reserved;
    return PlayerNameCheck::Ok;
}
