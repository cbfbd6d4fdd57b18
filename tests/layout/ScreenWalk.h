// Every screen of the game as a player meets it, built headless on a screen of
// a given size and language: the main menu (also with a gift notice), the
// pop-ups over it, the match results, and the table while betting, at the
// reveal, settled and with the score panel out (a scripted round on a seeded
// shoe).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameStage.h"
#include "TableRun.h"
#include "stage/nodes/Node.h"
#include "stage/nodes/Scene.h"

namespace gametest {

struct ScreenSize {
    int width;
    int height;
};

// The three screen shapes and the two languages every screen is seen in.
extern const ScreenSize kSizes[3];
extern const char* const kLanguages[2];

// A headless game of one size and language; a table run when the screen is the table's.
class ScreenOnStage {
public:
    ScreenOnStage(ScreenSize size, const std::string& language) : size(size), language(language) {}

    GameStage& game();
    // The table at `level` (the first call decides it).
    TableRun& tableRun(int level = 1);
    // Whether the screen is the table's (a table run was made).
    bool isTable() const { return table != nullptr; }
    stage::Scene* running();
    // Runs the scene file `file` and lets it settle; its running scene, or null.
    stage::Node* runScene(const std::string& file);
    // Opens `file` over the main menu and lets it grow in.
    stage::Node* popUp(const std::string& file);

private:
    ScreenSize size;
    std::string language;
    std::unique_ptr<GameStage> stage;
    std::unique_ptr<TableRun> table;
};

struct Screen {
    const char* name;
    // Shows the screen; returns the node whose labels the player reads (a
    // pop-up: the pop-up; a scene: the scene), or null when it did not open.
    std::function<stage::Node*(ScreenOnStage&)> show;
    size_t fewestLabels;  // a builder that shows fewer has lost its screen
};

// The screens around the table, the table's own states, and the table with
// its score panel out.
const std::vector<Screen>& menuScreens();
const std::vector<Screen>& tableScreens();
const std::vector<Screen>& scorePanelScreens();

}  // namespace gametest
