/*
 * Reads and edits the history section of the custom.dat document held in memory. Writers go
 * through writableEntry and writableList, which create or repair the shape they need, then append
 * or overwrite and trim the list. Readers follow the same path through const references and
 * convert what they find into plain values. Nothing here saves the file, so a change lasts only
 * once the document is saved elsewhere.
 */
#include "control/HistoryRecords.h"

#include "stage/base/Log.h"
#include "storage/DocumentMember.h"
#include "storage/GameData.h"
#include "storage/ValueReads.h"
#include "storage/fileOperation.h"

namespace historyRecords {

namespace {

namespace key = gamedata::History;

Json::Value& documentRoot() {
    return *jsonDocRoot(gamedata::kCustomFile, gamedata::passphrase());
}

// The player's entry, made an object; null when the document's root is no
// object (the records cannot be saved then either).
Json::Value* writableEntry(const std::string& id) {
    Json::Value& root = documentRoot();
    Json::Value* section = documentMember::section(root, key::kSection);
    if (section == nullptr) return nullptr;
    // A null section needs no replacing, because indexing it by name below turns it into an
    // object.
    if (!section->isNull() && !section->isObject()) {
        stage::log("custom.dat: \"history\" is not an object; a new one replaces it");
        *section = Json::Value(Json::objectValue);
    }
    // Indexing adds a null entry for an unknown player. The returned pointer leads into the
    // document itself, so writes through it take effect at once.
    Json::Value& entry = (*section)[id];
    if (!entry.isNull() && !entry.isObject()) {
        stage::log("custom.dat: the history of %s is not an object; a new one replaces it",
                   id.c_str());
        entry = Json::Value(Json::objectValue);
    }
    return &entry;
}

// The list `name` of a player's entry, made an array.
Json::Value& writableList(Json::Value& entry, const char* name, const std::string& id) {
    Json::Value& list = entry[name];
    if (!list.isArray()) {
        // A missing list is the normal case for a new player and is created without a log line.
        if (!list.isNull()) {
            stage::log("custom.dat: the history \"%s\" of %s is not a list; a new one replaces it",
                       name, id.c_str());
        }
        list = Json::Value(Json::arrayValue);
    }
    return list;
}

// Index 0 holds the oldest entry, and removing it shifts the rest down. The loop also shortens a
// list that was far too long: 53 entries with 50 kept lose three.
void dropOldest(Json::Value& list, int kept) {
    Json::Value removed;
    while (list.size() > static_cast<Json::ArrayIndex>(kept)) list.removeIndex(0, &removed);
}

// Entries that fromJson refuses are skipped, so the result can be shorter than the stored list and
// positions in the two need not match.
template <class Entry>
std::vector<Entry> entriesOf(const Json::Value& list) {
    std::vector<Entry> entries;
    if (!list.isArray()) return entries;
    for (const Json::Value& stored : list) {
        Entry entry;
        if (matchHistory::fromJson(stored, &entry)) entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

matchHistory::PlayerHistory read(const std::string& id) {
    // The const reference keeps a lookup of an unknown player from adding an empty entry to the
    // document.
    const Json::Value& root = documentRoot();
    const Json::Value& entry =
        valueReads::member(valueReads::member(root, key::kSection), id.c_str());
    matchHistory::PlayerHistory history;
    history.matches = entriesOf<matchHistory::Match>(valueReads::member(entry, key::kMatches));
    history.rewards = entriesOf<matchHistory::Reward>(valueReads::member(entry, key::kRewards));
    return history;
}

void storeMatch(const std::string& id, const matchHistory::Match& match, bool append) {
    Json::Value* entry = writableEntry(id);
    if (entry == nullptr) return;
    Json::Value& matches = writableList(*entry, key::kMatches, id);
    // An empty list has no newest entry to overwrite, and size() - 1 would wrap around, so the
    // match is appended even when append is false.
    if (append || matches.empty()) {
        matches.append(matchHistory::toJson(match));
    } else {
        matches[matches.size() - 1] = matchHistory::toJson(match);
    }
    // Trimming follows the append, so a full list goes from 50 to 51 and back to 50; an overwrite
    // leaves its length alone.
    dropOldest(matches, matchHistory::kKeptMatches);
}

void addReward(const std::string& id, const matchHistory::Reward& reward) {
    Json::Value* entry = writableEntry(id);
    if (entry == nullptr) return;
    Json::Value& rewards = writableList(*entry, key::kRewards, id);
    rewards.append(matchHistory::toJson(reward));
    dropOldest(rewards, matchHistory::kKeptRewards);
}

// Replaces whatever history the target had, without merging the two. When the source has none, the
// target keeps its own. With equal identifiers the entry is taken out and put back.
void move(const std::string& from, const std::string& to) {
    Json::Value* section = documentMember::section(documentRoot(), key::kSection);
    if (section == nullptr || !section->isObject() || !section->isMember(from)) return;
    Json::Value moved;
    section->removeMember(from, &moved);
    if (Json::Value* entry = writableEntry(to)) *entry = std::move(moved);
}

}  // namespace historyRecords
