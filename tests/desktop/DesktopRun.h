// The game as the desktop program runs it, headless: the desktop host
// installed with a clipboard and a picture writer that the tests watch, the
// application delegate launched on the main menu, and helpers to press the
// buttons of any pop-up, hand the driver window events and read the messages
// on screen.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DesktopHost.h"
#include "GameStage.h"
#include "PlayerRecord.h"
#include "stage/application/Director.h"
#include "stage/nodes/MenuItem.h"
#include "stage/nodes/Scene.h"
#include "startup/AppDelegate.h"

namespace desktoptest {

class DesktopRun {
public:
    // `prepare` runs once the stage is open and before the game launches (the
    // player is set there).
    DesktopRun(const std::string& language, const std::function<void()>& prepare, int width = 1136,
               int height = 640);
    ~DesktopRun();

    gametest::GameStage& game() { return *stage; }
    stage::Driver& driver() { return stage->driver(); }
    void frames(int count) { stage->frames(count); }

    // The first node of type T in the running scene, or null.
    template <typename T>
    T* find() const {
        const auto all = gametest::findAll<T>(stage::Director::shared().getRunningScene());
        return all.empty() ? nullptr : all.front();
    }
    // The button under `root` whose normal picture is `frameName` (as the file names it).
    static stage::MenuItemSprite* button(stage::Node* root, const std::string& frameName);
    // Taps that button of the running scene; false when there is none.
    bool press(const std::string& frameName);
    void tap(stage::Node* node) { stage->tapNode(node); }

    // Window events, as SDL delivers them.
    void key(SDL_Keycode key, Uint16 modifiers = KMOD_NONE);
    void type(const std::string& text);
    void windowEvent(Uint8 event);

    // The texts of the pop-up messages now on screen.
    std::vector<std::string> messages() const;

    // What the host put in the clipboard, and the pictures it was asked to write.
    std::vector<std::string> clipboard;
    std::vector<std::string> pictures;
    bool picturesFail = false;  // the picture writer reports failure

private:
    std::unique_ptr<gametest::GameStage> stage;
    std::unique_ptr<desktop::DesktopHost> host;
    AppDelegate delegate;
};

}  // namespace desktoptest
