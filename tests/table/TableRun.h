// The table scene run headless: a player with a given purse, a match begun at
// a level on a seeded random stream, "desktop.ccbi" as the running scene, and
// helpers to wait, touch areas and chips, press the table's buttons and read
// its pop-up messages.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameStage.h"
#include "stage/nodes/MenuItem.h"
#include "table/CCdesktop.h"

namespace gametest {

class TableRun {
public:
    // Seat 0 becomes the player `player` with `money`, sounds on; the match
    // of `level` begins after seeding the random source with `seed`, and the
    // table scene runs (its opening timeline not yet played).
    TableRun(const std::string& language, long long money, int level = 1, long seed = 7,
             const std::string& player = "tester");
    // The same on a screen of `width` x `height` pixels.
    TableRun(int width, int height, const std::string& language, long long money, int level = 1,
             long seed = 7, const std::string& player = "tester");

    CCdesktop* desk() const { return table; }
    GameStage& game() { return *stage; }
    // Runs frames of 1/60 s for `seconds`.
    void wait(float seconds);
    // Runs until the opening timeline has opened betting.
    void open();
    // Runs until betting opens again after a deal (at most `seconds`).
    bool untilBettingOpens(float seconds = 30);
    // A tap at the middle of `node`'s area in scene coordinates.
    void tap(stage::Node* node);
    void tapArea(int area) { tap(this->area(area)); }
    void tapChip(int kind) { tap(chip(kind)); }
    // The table's bet area `area` ("playerBack" ..) and tray chip `kind` ("jeton1" ..).
    stage::Sprite* area(int area) const;
    stage::Sprite* chip(int kind) const;
    // The table button whose normal picture is `frameName` (as written in the file), or null.
    stage::MenuItemSprite* button(const std::string& frameName) const;
    // Presses that button.
    void press(const std::string& frameName);
    // The texts of the pop-up messages on the screen, over the table or its pop-ups.
    std::vector<std::string> messages() const;

private:
    std::unique_ptr<GameStage> stage;
    CCdesktop* table = nullptr;
};

}  // namespace gametest
