// What the player's touches on the table may do: the chip picked from the
// tray, the bet area pressed and lit, whether betting is open and the table
// prepared for the coming round, the score panel covering areas while shown,
// and why a chip is refused. The table scene asks it and does the betting.
#pragma once

#include <string>

#include "baccarat/BaccaratType.h"
#include "control/MatchConstants.h"
#include "stage/nodes/Sprite.h"

class BettingInput {
public:
    // Opacity of the pressed area's highlight.
    static constexpr int kPressedOpacity = 128;

    // What a loaded table shows to touch: the tray's chips smallest first,
    // the bet areas in area order, the score panel.
    struct Touchables {
        stage::Sprite* chips[kBaccaratChipKinds] = {};
        stage::Sprite* areas[kBaccaratAreaNum] = {};
        stage::Node* scorePanel = nullptr;
    };

    // The nodes of a loaded table, with no chip picked, no area pressed,
    // betting open, the table not prepared and the panel hidden.
    void attach(const Touchables& nodes);

    // The kind of the tray chip at `point` (0 to 2), or -1.
    int chipAt(stage::Vec2 point) const;
    // True when `area` takes a touch at `point` (within its tap target): not
    // under the shown score panel.
    bool takes(stage::Sprite* area, stage::Vec2 point) const;
    // The first area in area order that takes a touch at `point`, or null.
    stage::Sprite* areaAt(stage::Vec2 point) const;

    void pick(int kind) { selected = touchables.chips[kind]; }
    // The chip bet with; null until one is picked.
    stage::Sprite* selectedChip() const { return selected; }
    // The kind of a tray chip: 0, 1 or 2 (any chip not the first two counts as the third).
    int kindOf(stage::Sprite* chip) const;
    // The index of a bet area, or -1.
    int areaIndex(stage::Sprite* area) const;

    // The old pressed area goes out; `area`, when given, becomes the pressed
    // one and lights. True when an area is pressed now.
    bool press(stage::Sprite* area);
    stage::Sprite* pressedArea() const { return pressed; }

    // The player may bet and use the table buttons.
    bool isBettingOpen() const { return bettingOpen; }
    void setBettingOpen(bool open) { bettingOpen = open; }
    // A chip is picked and betting is open.
    bool canBet() const { return selected && bettingOpen; }
    // The table is cleared and the computer players' chips launched for the coming round.
    bool isRoundPrepared() const { return roundPrepared; }
    void setRoundPrepared(bool prepared) { roundPrepared = prepared; }
    // The score panel is out of sight.
    bool isPanelHidden() const { return panelHidden; }
    void togglePanel() { panelHidden = !panelHidden; }

    // The player's words for why a chip of `kind` on `area` cannot go down; empty when it can.
    static std::string refusalOf(int kind, int area);

private:
    bool isUnderScorePanel(stage::Vec2 point) const;

    Touchables touchables;
    stage::Sprite* selected = nullptr;
    stage::Sprite* pressed = nullptr;
    bool bettingOpen = false;
    bool roundPrepared = false;
    bool panelHidden = true;
};
