// A running scene to open pop-ups over, as the main menu and the table do:
// beneath them a custom layer that takes every touch it is offered and a
// menu with one button, both counting what reaches them; helpers to open a
// pop-up through the scene loader, touch its nodes and drive a few rounds
// of a match through the controller.
#pragma once

#include <memory>
#include <string>

#include "GameStage.h"
#include "frame/CCBCustomClass.h"
#include "frame/CCBMyReader.h"
#include "stage/application/Director.h"
#include "stage/nodes/Menu.h"
#include "stage/nodes/MenuItem.h"
#include "stage/nodes/Scene.h"

namespace gametest {

class Underneath : public CCBCustomClass {
public:
    static stage::RefPtr<Underneath> create();
    bool onTouchBegan(stage::Touch&) override {
        ++touches;
        return true;
    }
    int touches = 0;  // touches the layer was offered
    int presses = 0;  // presses of its button
    stage::RefPtr<stage::Menu> menu;
    stage::RefPtr<stage::MenuItemImage> button;

private:
    Underneath() = default;
};

class PopUpRun {
public:
    // A headless stage of `width` x `height` pixels in `language`, click
    // sounds audible, the scene beneath running.
    PopUpRun(int width, int height, const std::string& language);

    // Shows `file` as the game does, lets it grow in, and returns it as a T.
    template <typename T>
    T* open(const std::string& file) {
        auto* popUp = dynamic_cast<T*>(CCBMyReader::showLayer(file, 0));
        frames(20);
        return popUp;
    }

    GameStage& game() { return *stage; }
    Underneath* under() const { return underneath.get(); }
    stage::Scene* scene() const { return runningScene.get(); }
    void frames(int count) { stage->frames(count); }
    // Taps the scene beneath: its button, and a bare spot of its layer.
    void tapUnderneath();

private:
    std::unique_ptr<GameStage> stage;
    stage::RefPtr<stage::Scene> runningScene;
    stage::RefPtr<Underneath> underneath;
};

// The centre of `node` in scene coordinates.
stage::Vec2 centreOf(stage::Node* node);

// Seat 0 plays `rounds` rounds of the current match with one smallest chip
// on Banker, every computer seat one chip on Player, each round executed and
// settled by the controller.
void playRounds(int rounds);

}  // namespace gametest
