// custom.dat's "history" section: each player's last matches and rewards,
// under the player's identifier, beside the records in "userInfo". Changes
// are made in the document in memory; the record's save writes them to disk.
// A section, a player's entry or a list of the wrong shape is replaced (with
// a log line) only when something is written there; reads leave it out.
#pragma once

#include <string>

#include "control/MatchHistory.h"

namespace historyRecords {

// The history of player `id`, oldest first; empty when it has none.
matchHistory::PlayerHistory read(const std::string& id);
// `match` becomes the player's newest match: appended when `append`, else
// replacing the newest. The oldest go beyond kKeptMatches.
void storeMatch(const std::string& id, const matchHistory::Match& match, bool append);
// `reward` is appended to the player's rewards; the oldest go beyond kKeptRewards.
void addReward(const std::string& id, const matchHistory::Reward& reward);
// The history of `from` becomes that of `to`; `from` has none left.
void move(const std::string& from, const std::string& to);

}  // namespace historyRecords
