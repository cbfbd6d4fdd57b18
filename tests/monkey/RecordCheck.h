// Reading the player's record back from outside the game, as a new run of
// the game would find it.
#pragma once

#include <optional>
#include <string>

namespace monkey {

// What a round changes in the record of the last player.
struct SavedRecord {
    long long prestige = 0;
    long long money = 0;
    bool operator==(const SavedRecord&) const = default;
};

// The record of the last player in `dataDir`'s custom.dat, or nothing with
// `fault` saying why it is not whole (does not decode, names no player...).
std::optional<SavedRecord> readSavedRecord(const std::string& dataDir, std::string& fault);

}  // namespace monkey
