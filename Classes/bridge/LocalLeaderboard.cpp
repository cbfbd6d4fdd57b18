/*
 * Keeps one JSON object per player with a display name, the best score on each board and the
 * achievements reported, and builds a sorted ranking from them. The two report functions share one
 * path: read the player's entry, change it in memory, then write the whole entry back. They leave
 * without writing when the report brings nothing new.
 */
#include "bridge/LocalLeaderboard.h"

#include <json/value.h>

#include <algorithm>

#include "storage/GameData.h"
#include "storage/fileOperation.h"

namespace {

constexpr char kName[] = "name";
constexpr char kScores[] = "scores";
constexpr char kAchievements[] = "achievements";

Json::Value entryOf(const std::string& playerId) {
    const Json::Value entry = fileOperation::readDocSection(
        kHostBoardSection, playerId, gamedata::kCustomFile, gamedata::passphrase());
    // An absent or malformed entry becomes an empty object, because jsoncpp refuses to look up a
    // member on a value of another type.
    return entry.isObject() ? entry : Json::Value(Json::objectValue);
}

void writeEntry(const std::string& playerId, const std::string& playerName, Json::Value entry) {
    // The name is refreshed only along with a real change; a lower score sent under a new name
    // leaves the old name stored.
    entry[kName] = playerName;
    fileOperation::writeDocConfig(kHostBoardSection, playerId, entry, gamedata::kCustomFile,
                                  gamedata::passphrase());
}

long long scoreOf(const Json::Value& entry, const char* board) {
    const Json::Value& scores = entry[kScores];
    if (!scores.isObject() || !scores[board].isInt64()) return 0;
    return scores[board].asInt64();
}

}  // namespace

void boardSubmitScore(const std::string& playerId, const std::string& playerName,
                      const std::string& board, long long score) {
    Json::Value entry = entryOf(playerId);
    if (!entry[kScores].isObject()) entry[kScores] = Json::Value(Json::objectValue);
    // A board seen for the first time yields a null member here, which is not an integer, so even
    // a score of 0 or below is stored. With 500 stored, 500 returns early and 501 replaces it.
    Json::Value& best = entry[kScores][board];
    if (best.isInt64() && best.asInt64() >= score) return;
    best = Json::Int64(score);
    writeEntry(playerId, playerName, entry);
}

void boardReportAchievement(const std::string& playerId, const std::string& playerName,
                            const std::string& id) {
    Json::Value entry = entryOf(playerId);
    if (!entry[kAchievements].isObject()) entry[kAchievements] = Json::Value(Json::objectValue);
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
        row.name = entry[kName].isString() ? entry[kName].asString() : id;
        row.maxScore = scoreOf(entry, kMaxScoreBoard);
        row.matchScore = scoreOf(entry, kMatchScoreBoard);
        // Member names are unique, so the size counts different achievements.
        row.achievements =
            entry[kAchievements].isObject() ? static_cast<int>(entry[kAchievements].size()) : 0;
        ranking.push_back(row);
    }
    std::stable_sort(ranking.begin(), ranking.end(), [](const BoardEntry& a, const BoardEntry& b) {
        if (a.maxScore != b.maxScore) return a.maxScore > b.maxScore;
        return a.name < b.name;
    });
    return ranking;
}
