// The leaderboard of the players on this device, kept by the desktop host in
// custom.dat (section "hostBoard", one member per player identifier): the
// best score the game submitted to each leaderboard and the achievements it
// reported, so the host's leaderboard pop-up can rank the players. The board
// keeps the best 100 players of each of the two boards (and the one playing);
// a "hostBoard" of another type starts afresh.
#pragma once

#include <string>
#include <vector>

inline constexpr char kHostBoardSection[] = "hostBoard";
inline constexpr char kMaxScoreBoard[] = "grp.baccarat.Scores.MaxScore";
inline constexpr char kMatchScoreBoard[] = "grp.baccarat.Scores.MatchScore";

struct BoardEntry {
    std::string id;            // player identifier
    std::string name;          // display name when last reported
    long long maxScore = 0;    // best of kMaxScoreBoard (money held)
    long long matchScore = 0;  // best of kMatchScoreBoard (one match's result)
    int achievements = 0;      // different achievements reported
};

// Keeps `score` for `board` when it beats the player's best (the first always does).
void boardSubmitScore(const std::string& playerId, const std::string& playerName,
                      const std::string& board, long long score);
// Counts achievement `id` for the player once.
void boardReportAchievement(const std::string& playerId, const std::string& playerName,
                            const std::string& id);
// Every player on the board, best money first (ties by name).
std::vector<BoardEntry> boardRanking();
