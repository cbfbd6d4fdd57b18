// Achievements and leaderboard scores: evaluated after every round and at the
// end of every match, stored as members of the player's record in custom.dat,
// reported to the host, with an unread flag for the achievements button.
#pragma once

#include <json/value.h>

#include <string>

class BaccaratControl;
class LeaderboardHost;

class GameCenter {
public:
    // The game's instance, on BaccaratControl::shared(); never destroyed.
    static GameCenter& shared();

    // Achievements of the matches `control` plays (tests build their own).
    explicit GameCenter(BaccaratControl& control);

    // Where reports go; null (the default) drops them. The host outlives its use.
    static void setLeaderboardHost(LeaderboardHost* host);

    // Round achievements of the round just settled: first win, tie, pairs, streaks.
    void submitAchievementRound();
    // The player's money, and at a match end the match result, to the leaderboards.
    void submitAllScore();
    // At a match end: a 3-star match or a crushing defeat; nothing before.
    void submitAchievementMatch();
    // Marks `id` earned in the player's record (unread when new) and reports it.
    void saveAchievement(const char* id, bool flag);
    // The player's record holds `id` as earned.
    bool readAchievement(const char* id);
    // An achievement was earned for the first time since the flag was last cleared.
    bool isUnreadAchievement();
    // Clears the unread flag (the achievements screen was opened).
    void readAchievement();
    // The achievements config.dat lists, in its order (an empty array when absent).
    Json::Value achievementList();

private:
    BaccaratControl& control;
    bool unreadAchievement = false;
};
