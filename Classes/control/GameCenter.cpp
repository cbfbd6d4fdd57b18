/*
 * Turns the state of a round or match into achievements and leaderboard scores. The submit calls
 * read the controller and choose the identifiers; saveAchievement() then writes each into seat 0's
 * record, raises the unread flag if it is new and reports it to the host. Without a host,
 * achievements are still stored but scores are dropped. The round call looks at the bets as well
 * as the result, so it must run while both are still in place.
 */
#include "control/GameCenter.h"

#include <json/value.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "control/DataFiles.h"
#include "control/LeaderboardHost.h"
#include "storage/GameData.h"
#include "storage/ValueReads.h"

namespace {

constexpr const char* firstWinID = "grp.baccarat.Achievement.FirstWin";
constexpr const char* winTieID = "grp.baccarat.Achievement.WinTie";
constexpr const char* winBankerPairID = "grp.baccarat.Achievement.WinBankerPair";
constexpr const char* winPlayerPairID = "grp.baccarat.Achievement.WinPlayerPair";
constexpr const char* winStreakFormat = "grp.baccarat.Achievement.Win%d";
constexpr const char* matchGreatFormat = "grp.baccarat.Achievement.Match%dGreat";
constexpr const char* failID = "grp.baccarat.Achievement.Fail";
constexpr const char* maxScoreID = "grp.baccarat.Scores.MaxScore";
constexpr const char* matchScoreID = "grp.baccarat.Scores.MatchScore";

// Streaks from this length on earn an achievement; longer ones count as the longest.
constexpr int kShortestRewardedStreak = 3;
constexpr int kLongestRewardedStreak = 9;
constexpr int kThreeStars = 3;

// One host serves the whole file; it is null until set and is not deleted here.
LeaderboardHost*& leaderboardHost() {
    static LeaderboardHost* host = nullptr;
    return host;
}

// Earned only as the integer 1: not 1.0, true or "1".
bool isEarnedIn(const Json::Value& record, const char* id) {
    const Json::Value& member = valueReads::member(record, id);
    const bool integer = member.type() == Json::intValue || member.type() == Json::uintValue;
    // isInt64() guards asInt64(), which fails on an unsigned value beyond the signed 64-bit range.
    return integer && member.isInt64() && member.asInt64() == gamedata::PlayerRecord::kEarned;
}

std::string withNumber(const char* format, int number) {
    // The longest format has 35 characters besides the number and an int adds at most 11, so 64
    // bytes hold the text and its NUL.
    char id[64];
    std::snprintf(id, sizeof id, format, number);
    return id;
}

}  // namespace

GameCenter& GameCenter::shared() {
    // Created on first use and never deleted, so it remains valid while other statics are
    // destroyed at exit.
    static GameCenter* instance = new GameCenter(BaccaratControl::shared());
    return *instance;
}

GameCenter::GameCenter(BaccaratControl& control) : control(control) {}

void GameCenter::setLeaderboardHost(LeaderboardHost* host) {
    leaderboardHost() = host;
}

void GameCenter::submitAchievementRound() {
    const roundResult* result = control.getBaccaratDesktop()->currentResult();
    if (result == nullptr) return;
    const int streak = control.continueWinNum();
    if (streak > 0) saveAchievement(firstWinID, false);
    // The outcome alone is not enough: seat 0 must also have chips on that area. A single round
    // can earn several of these.
    if (result->winner == BaccaratTie && control.getBetJetton(0, BaccaratTie, -1) > 0) {
        saveAchievement(winTieID, false);
    }
    if (result->bankerPair && control.getBetJetton(0, BaccaratBankerPair, -1) > 0) {
        saveAchievement(winBankerPairID, false);
    }
    if (result->playerPair && control.getBetJetton(0, BaccaratPlayerPair, -1) > 0) {
        saveAchievement(winPlayerPairID, false);
    }
    // A streak of 12 counts as 9, and one of 2 earns nothing. Each length has its own identifier,
    // so a streak growing from 3 to 4 earns both in turn.
    const int rewarded = std::min(streak, kLongestRewardedStreak);
    if (rewarded >= kShortestRewardedStreak) {
        saveAchievement(withNumber(winStreakFormat, rewarded).c_str(), true);
    }
}

void GameCenter::submitAllScore() {
    LeaderboardHost* host = leaderboardHost();
    if (host == nullptr) return;
    const BaccaratUser player = control.readUserInfo(0);
    host->submitScore(maxScoreID, player.totalScore);
    // The match score is sent only once the match is over, while the money above goes out on each
    // call.
    if (control.isMatchEnd()) host->submitScore(matchScoreID, player.matchScore);
}

void GameCenter::submitAchievementMatch() {
    if (!control.isMatchEnd()) return;
    const int32_t stars = control.getStar();
    const int level = control.getBaccaratDesktop()->currentLevel();
    // Three stars earn the achievement of this level. The failure needs both no star and
    // isSuperFail(), so results in between earn nothing.
    if (stars == kThreeStars) {
        saveAchievement(withNumber(matchGreatFormat, level).c_str(), true);
    } else if (stars < 1 && control.isSuperFail()) {
        saveAchievement(failID, true);
    }
}

void GameCenter::saveAchievement(const char* id, bool flag) {
    const std::string playerID = control.readUserInfo(0).guserID;
    Json::Value record = dataFiles::playerRecord(playerID);
    // Must come before the member is set below, or no achievement would look new. One already
    // earned leaves the flag as it is.
    if (!isEarnedIn(record, id)) unreadAchievement = true;
    record[id] = gamedata::PlayerRecord::kEarned;
    dataFiles::writePlayerRecord(playerID, record);
    // Reported even if it was earned before; only the unread flag depends on its being new.
    if (LeaderboardHost* host = leaderboardHost()) host->reportAchivement(id, flag);
}

bool GameCenter::readAchievement(const char* id) {
    return isEarnedIn(dataFiles::playerRecord(control.readUserInfo(0).guserID), id);
}

bool GameCenter::isUnreadAchievement() {
    return unreadAchievement;
}

// Unlike the overload with an identifier, this one looks up no record: it marks the achievements
// as seen until a new one is saved.
void GameCenter::readAchievement() {
    unreadAchievement = false;
}

Json::Value GameCenter::achievementList() {
    return dataFiles::achievementList();
}
