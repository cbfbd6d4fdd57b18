// The monkey: the whole game, headless, played by random taps, drags and
// holds (three in four aimed at the buttons, betting areas and chips on the
// screen), with the game clock jumped forward now and then so that the casino
// gift and the day change come, and the round checks (RoundChecks.h) after
// every frame.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "RoundChecks.h"

namespace monkey {

// The record a run starts with: none (a first run), one with money and nine
// levels cleared, or one with nearly no money (the casino's gift comes).
enum class StartRecord { Fresh, Rich, Broke };

// "fresh", "rich" or "broke".
const char* recordName(StartRecord record);

struct MonkeyOptions {
    unsigned seed = 1;
    int gestures = 200;  // taps, drags and holds to make
    std::string language = "en";
    int width = 480;  // the picture's pixels
    int height = 320;
    StartRecord record = StartRecord::Fresh;  // unless the run continues the one in dataDir
    std::string dataDir;       // the player's records; must be empty or absent at the start
    std::string replayScript;  // where the gestures go as a headless script; empty: nowhere
    long long clockStart = 0;  // the game clock's first time (seconds since 1970); 0: a fixed one
    // After every settled round the game clock jumps a day, so that each round
    // counts a day played: the record's "prestige" counts the rounds, saved
    // with them.
    bool dayPerRound = false;
    // Standard output gets "loaded prestige P money M" once the game has
    // started, "round prestige P money M" after every settled round and
    // "changed prestige P money M" after any other change of seat 0's record.
    bool logRounds = false;
};

struct MonkeySummary {
    int taps = 0;
    int drags = 0;
    int holds = 0;
    int frames = 0;
    int clockJumps = 0;
    bool quit = false;              // the player left the game before the end
    std::set<std::string> screens;  // the game's classes seen on the screen
    Reached reached;
    std::vector<std::string> faults;  // the round checks' faults, then the record's
};

// Runs one game. Only one per process: the game's objects live for the process.
MonkeySummary runMonkey(const MonkeyOptions& options);

}  // namespace monkey
