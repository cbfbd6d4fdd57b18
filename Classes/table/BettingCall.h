// The table's call to bet once a round is over: a "PLACE YOUR BETS" banner
// that comes and goes, the bet areas pulsing once, the dealer's voice; and
// the DEAL button glowing while the player has a chip down and may deal.
#pragma once

#include "baccarat/BaccaratType.h"
#include "control/MatchConstants.h"
#include "stage/nodes/MenuItem.h"
#include "stage/nodes/Sprite.h"

class BettingCall {
public:
    // Seconds at normal pace: the banner fades in, stays, fades out; an area's pulse.
    static constexpr float kBannerIn = 0.2f;
    static constexpr float kBannerStay = 1.3f;
    static constexpr float kBannerOut = 0.3f;
    static constexpr float kPulseSeconds = 0.5f;
    // How bright an area gets in its pulse.
    static constexpr int kPulseOpacity = 140;

    // What a loaded table shows of the call; any of them may be missing.
    struct Nodes {
        stage::Node* banner = nullptr;
        stage::Sprite* areas[kBaccaratAreaNum] = {};
        stage::MenuItemImage* dealButton = nullptr;
    };
    // The nodes of a loaded table: the banner hidden, the button still.
    void attach(const Nodes& nodes);

    // Calls for bets at `pace` (1 normal, 0.5 fast play): the banner, a pulse
    // of every area not lit for the last winner, the voice "pleaseBet".
    void call(float pace);
    // The banner goes at once (the next round is dealt).
    void endCall();
    // The DEAL button glows (`on`) or is still.
    void glowDeal(bool on);
    bool isDealGlowing() const { return glowing; }

private:
    Nodes nodes;
    float dealScale = 1;
    bool glowing = false;
};
