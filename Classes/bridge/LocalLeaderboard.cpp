/*
 * Keeps a leaderboard in one section of the custom document, with an entry per player holding a
 * name, best scores by board and achievements. A report reads a copy of the player's entry,
 * changes it and hands it to writeEntry, which puts it back, trims the section and saves the
 * document. A report that changes nothing returns before the write. boardRanking reads the same
 * section and turns it into sorted rows.
 */
#include "bridge/LocalLeaderboard.h"

#include <json/value.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "stage/base/Log.h"
#include "storage/DocumentMember.h"
#include "storage/GameData.h"
#include "storage/ValueReads.h"
#include "storage/fileOperation.h"

namespace {

constexpr char kName[] = "name";
constexpr char kScores[] = "scores";
constexpr char kAchievements[] = "achievements";
constexpr std::size_t kKeptPerBoard = 100;

Json::Value entryOf(const std::string& playerId) {
    const Json::Value entry = fileOperation::readDocSection(
        kHostBoardSection, playerId, gamedata::kCustomFile, gamedata::passphrase());
    // An absent or malformed entry becomes an empty object, so callers can add members to it
    // straight away.
    return entry.isObject() ? entry : Json::Value(Json::objectValue);
}

// Whether `entry` has a score on `board`, and which.
bool scoreOn(const Json::Value& entry, const char* board, long long& score) {
    const Json::Value& best = valueReads::member(valueReads::member(entry, kScores), board);
    // On false, score is left untouched; scoreOf relies on this to turn a missing score into 0.
    if (!best.isInt64()) return false;
    score = best.asInt64();
    return true;
}

long long scoreOf(const Json::Value& entry, const char* board) {
    long long score = 0;
    scoreOn(entry, board, score);
    return score;
}

// The best kKeptPerBoard entries of `board` (ties by identifier).
void addBest(const Json::Value& section, const char* board, std::set<std::string>& kept) {
    std::vector<std::pair<long long, std::string>> scored;
    for (auto entry = section.begin(); entry != section.end(); ++entry) {
        long long score = 0;
        if (scoreOn(*entry, board, score)) scored.emplace_back(score, entry.name());
    }
    const auto best = [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    };
    // With 30 scored players all 30 are taken, with 500 the first 100; the sort must not reach
    // past the end of the list.
    const std::size_t count = std::min(scored.size(), kKeptPerBoard);
    std::partial_sort(scored.begin(), scored.begin() + static_cast<std::ptrdiff_t>(count),
                      scored.end(), best);
    for (std::size_t k = 0; k < count; ++k) kept.insert(scored[k].second);
}

// A board of many players keeps the best of each board and `playerId`, so
// that a save costs what a small board's does.
void trimBoard(Json::Value& section, const std::string& playerId) {
    // Above 100 entries, up to 201 survive: 100 from each board, if the two lists share nobody,
    // plus the player being saved. That player is kept even without a ranking score, so a new
    // entry is not lost in its own save. Others with achievements but no score on either board are
    // dropped.
    if (section.size() <= kKeptPerBoard) return;
    std::set<std::string> kept = {playerId};
    addBest(section, kMaxScoreBoard, kept);
    addBest(section, kMatchScoreBoard, kept);
    // The names are a separate list, so removing members does not disturb the loop.
    for (const std::string& id : section.getMemberNames()) {
        if (kept.count(id) == 0) section.removeMember(id);
    }
}

// Takes the whole entry and replaces the stored one, so it must start from what entryOf returned
// or the player's other data is lost.
void writeEntry(const std::string& playerId, const std::string& playerName, Json::Value entry) {
    entry[kName] = playerName;
    Json::Value& root = *jsonDocRoot(gamedata::kCustomFile, gamedata::passphrase());
    Json::Value* section = documentMember::section(root, kHostBoardSection);
    if (section == nullptr) return;
    if (!section->isNull() && !section->isObject()) {
        stage::log("%s: \"%s\" is no object; the board starts afresh", gamedata::kCustomFile,
                   kHostBoardSection);
        *section = Json::Value(Json::objectValue);
    }
    (*section)[playerId] = std::move(entry);
    // Trimming comes after the insertion, so the new scores compete, and before the write, so the
    // file gets the reduced board.
    trimBoard(*section, playerId);
    fileOperation::writeDocConfig(gamedata::kCustomFile, gamedata::passphrase());
}

}  // namespace

void boardSubmitScore(const std::string& playerId, const std::string& playerName,
                      const std::string& board, long long score) {
    Json::Value entry = entryOf(playerId);
    if (!entry[kScores].isObject()) entry[kScores] = Json::Value(Json::objectValue);
    // A reference into the local entry: a new board name creates a null member, which is no
    // integer, so a first score is stored even if it is 0 or negative.
    Json::Value& best = entry[kScores][board];
    // An equal or lower score ends here, so a changed player name is not saved with it either.
    if (best.isInt64() && best.asInt64() >= score) return;
    best = Json::Int64(score);
    writeEntry(playerId, playerName, entry);
}

void boardReportAchievement(const std::string& playerId, const std::string& playerName,
                            const std::string& id) {
    Json::Value entry = entryOf(playerId);
    if (!entry[kAchievements].isObject()) entry[kAchievements] = Json::Value(Json::objectValue);
    // Presence alone counts, whatever the stored value, so a repeated report costs no write.
    if (entry[kAchievements].isMember(id)) return;
    entry[kAchievements][id] = true;
    writeEntry(playerId, playerName, entry);
}

std::vector<BoardEntry> boardRanking() {
    const Json::Value section = fileOperation::readDocSection(
        kHostBoardSection, "", gamedata::kCustomFile, gamedata::passphrase());
    std::vector<BoardEntry> ranking;
    if (!section.isObject()) return ranking;
    for (const std::string& id : section.getMemberNames()) {
        const Json::Value& entry = section[id];
        if (!entry.isObject()) continue;
        BoardEntry row;
        row.id = id;
        // An entry without a usable name is listed under its identifier.
        row.name = entry[kName].isString() ? entry[kName].asString() : id;
        row.maxScore = scoreOf(entry, kMaxScoreBoard);
        row.matchScore = scoreOf(entry, kMatchScoreBoard);
        row.achievements =
            entry[kAchievements].isObject() ? static_cast<int>(entry[kAchievements].size()) : 0;
        ranking.push_back(row);
    }
    // Sorted by the maximum score, then by name; matchScore is carried along but does not affect
    // the order. Rows equal in both keep the order in which they were read.
    std::stable_sort(ranking.begin(), ranking.end(), [](const BoardEntry& a, const BoardEntry& b) {
        if (a.maxScore != b.maxScore) return a.maxScore > b.maxScore;
        return a.name < b.name;
    });
    return ranking;
}
