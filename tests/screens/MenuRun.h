// The main menu run as the game runs it (the application delegate launched
// on a headless driver), with the player, the clock and the gift set up
// first, and helpers to press its buttons and read its notices.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameStage.h"
#include "PlayerRecord.h"
#include "screens/CCmainInterface.h"
#include "stage/nodes/MenuItem.h"
#include "startup/AppDelegate.h"

namespace gametest {

// Makes the gift countdown end `secondsLeft` from the clock's now.
void startGiftCountdown(int secondsLeft);

// A notice seen on screen: its text and the frames it came and went.
struct Notice {
    std::string text;
    int shownAt = 0;
    int goneAt = -1;
};

class MenuRun {
public:
    // `prepare` runs once the stage is open and before the game launches
    // (the player, the clock and the gift are set there).
    MenuRun(int width, int height, const std::string& language,
            const std::function<void()>& prepare);

    CCmainInterface* menu() const { return mainMenu.get(); }
    GameStage& game() { return *stage; }
    // The menu button whose normal picture is `frameName` (as written in the file).
    stage::MenuItemSprite* button(const std::string& frameName) const;
    void press(const std::string& frameName);
    // Runs `count` frames, moving the game clock on a second every 60 frames
    // and watching the notices.
    void frames(int count);

    const std::vector<Notice>& notices() const { return seen; }
    int frame() const { return frameNumber; }

private:
    void watchNotices();

    std::unique_ptr<GameStage> stage;
    AppDelegate delegate;
    // Held, so the helpers stay safe once a later screen has replaced the menu.
    stage::RefPtr<CCmainInterface> mainMenu;
    std::vector<Notice> seen;
    std::vector<std::pair<stage::Node*, size_t>> onScreen;  // panel, index in seen
    int frameNumber = 0;
};

}  // namespace gametest
