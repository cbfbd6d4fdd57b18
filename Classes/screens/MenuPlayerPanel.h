// The player on the main menu: the name of the player in seat 0 (signed in,
// or the guest), the money held and the rank badge that money earns.
#pragma once

#include "stage/nodes/Label.h"
#include "stage/nodes/Sprite.h"

struct MenuPlayerPanel {
    stage::Label* name = nullptr;
    stage::Label* money = nullptr;
    stage::Sprite* rank = nullptr;

    // Shows seat 0 as it is now; parts left null are skipped.
    void show() const;
};
