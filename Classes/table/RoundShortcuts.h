// The player's short ways through a round on the table: the last chip taken
// back, every stake doubled, REBET pressed again dealing the bets it put
// down, and auto-play of a number of rounds with the same bets, counted on
// the table and stopped by any tap, by bets that no longer go down or by the
// end of the match. Every chip goes through the table's own bet, so each
// passes the table's checks. The table scene owns it and tells it when
// betting opens and closes.
#pragma once

#include "control/MatchConstants.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/Layer.h"
#include "stage/nodes/Sprite.h"

class CCdesktop;
class ChipFlights;

class RoundShortcuts {
public:
    // Rounds auto-play offers.
    static constexpr int kAutoRounds[] = {5, 10, 25};
    // The beat between an auto round's chips landing and its next deal.
    static constexpr float kAutoPauseSeconds = 1.0f;

    // What a loaded table shows for them; any may be missing.
    struct Nodes {
        stage::Sprite* chips[kBaccaratChipKinds] = {};  // the tray, where an undone chip goes
        stage::Node* bar = nullptr;           // the buttons, shown while the felt is clear for bets
        stage::Node* autoChoices = nullptr;   // the round counts to pick from
        stage::Label* autoCounter = nullptr;  // the auto round being played, of how many
    };

    RoundShortcuts(CCdesktop& table, ChipFlights& flights);
    ~RoundShortcuts();
    RoundShortcuts(const RoundShortcuts&) = delete;
    RoundShortcuts& operator=(const RoundShortcuts&) = delete;

    // The nodes of a loaded table; a right click undoes a chip while it runs.
    void attach(const Nodes& tableNodes);

    // The player's chip laid last goes back to the tray and out of the bets;
    // with none down, the refusal sound.
    void undoLastChip();
    // Each of the player's chips is laid once more, or none is: a doubled
    // stake beyond the chip count, the ceiling or the money is refused with
    // the table's message for it.
    void doubleStakes();
    // The player's chips on the table are exactly the last round's.
    bool isRebetDown() const;
    // The last round's bets put down (unless they already are) and dealt;
    // false, nothing dealt, when they did not all go down.
    bool rebetAndDeal();

    // Deals `rounds` rounds with the bets on the table, or with the last
    // round's when there are none.
    void startAutoPlay(int rounds);
    void stopAutoPlay();
    // From the first auto deal until the last auto round's chips have landed.
    bool isAutoPlaying() const { return roundsTotal > 0; }
    // Auto rounds still to deal after the one on the table.
    int autoRoundsLeft() const { return roundsLeft; }

    // The round counts come up in place of the buttons, or go.
    void toggleAutoChoices();
    // From the table: the felt is clear for bets (true), or the cards are dealt.
    void showBar(bool shown);
    // From the table: the chips of a round have landed and betting is open.
    void bettingReopened();

private:
    void nextAutoRound();
    void showCounter();
    void watchTaps();

    CCdesktop& table;
    ChipFlights& flights;
    Nodes nodes;
    stage::RefPtr<stage::Layer> tapWatcher;
    int roundsLeft = 0;         // auto rounds still to deal
    int roundsTotal = 0;        // auto rounds asked for
    bool stoppedByTap = false;  // the touch going on stopped auto-play
};
