// The reveal of a dealt round, card by card, as a casino dealer shows it:
// the four first cards leave the shoe face down in the real order (Player,
// Banker, Player, Banker); the Player's two turn one after the other and its
// total shows and is called, then the Banker's; before a third card comes a
// beat, the card arrives face down and turns, and the total changes. A last
// beat, and the reveal hands over to the table for the banner.
//
// The reveal is a list of steps, built when it starts from the round on the
// table and run one after another on the dealing layer's clock, each step
// `pace` times its normal length (1 normal, 0.5 fast play). finish() ends
// the running step and every later one at once (a skip tap): the cards lie
// turned, the totals show, nothing is called.
//
// Holding a side for the player (the squeeze): a SideHold given with
// setSideHold() is asked as a reveal starts which side the player opens by
// hand. That side's two first cards stay face down after the deal while the
// other side is revealed first; then the reveal waits and hands the held
// cards to SideHold::open with a call `opened` to make once they lie face
// up. A third card of that side waits the same way after it has arrived.
// Without a SideHold (or when `holds` says no) every wait passes at once.
// A skip tap does not open held cards: finish() stops at a wait whose
// cards are not open yet and finishes the rest once `opened` is called.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "stage/nodes/Label.h"
#include "stage/nodes/Sprite.h"

class CCdealCards;

class RevealSequence {
public:
    // Sides, as the hands are seated.
    static constexpr int kPlayer = 0;
    static constexpr int kBanker = 1;

    // Seconds of each step at normal pace.
    static constexpr float kDealGap = 0.14f;        // one card leaving the shoe to the next
    static constexpr float kDealFlight = 0.22f;     // a card's flight from the shoe
    static constexpr float kTurnSeconds = 0.25f;    // a card turning over, and the pause after
    static constexpr float kCallPause = 0.15f;      // a total called, before the next card
    static constexpr float kThirdCardBeat = 0.25f;  // before a third card leaves the shoe
    static constexpr float kLastBeat = 0.2f;        // the last total's call to the banner

    // What the reveal needs of a round: per side (kPlayer, kBanker) the cards
    // dealt (2 or 3), the total of its two first cards and its final total.
    struct Round {
        int cards[2] = {2, 2};
        int twoCardTotal[2] = {};
        int total[2] = {};
    };
    // The round on the controller's table.
    static Round fromTable();

    // The squeeze's way in (see the top of this file).
    struct SideHold {
        // Asked once as a reveal starts, for each side: true keeps its cards for the player.
        std::function<bool(int side)> holds;
        // The held side's cards lie face down in their slots; call `opened`
        // once they are face up (the reveal turns any that are not).
        std::function<void(int side, const std::vector<stage::Sprite*>& cards,
                           std::function<void()> opened)>
            open;
    };
    void setSideHold(SideHold hold) { sideHold = std::move(hold); }

    // Called with the name of each card turning as it starts: "turn-player-1"
    // .. "turn-banker-3".
    using Noted = std::function<void(const std::string& event)>;

    // The dealing layer whose cards are dealt and whose shoe they leave, and
    // the two total labels; the cards' slots are where the layer lays them.
    void attach(CCdealCards* cards, stage::Label* playerTotal, stage::Label* bankerTotal);

    // Deals and reveals `round` at `pace`; `done` runs after the last beat.
    // The cards' faces must already be drawn on the layer's sprites.
    void start(const Round& round, float pace, Noted noted, std::function<void()> done);
    // Ends the running step and the rest at once (up to a held side not yet open).
    void finish();
    // A reveal has started and not handed over yet.
    bool isRunning() const { return running; }
    // The reveal waits for a held side to be opened.
    bool isWaiting() const { return waiting; }

private:
    enum class Kind { deal, turn, total, wait, beat };
    struct Step {
        Kind kind;
        int side;
        int card;  // 0-2 for deal and turn
        float seconds;
    };
    struct CardState {
        bool dealt = false;
        bool faceUp = false;
    };

    void build(const Round& round);
    void addSide(int side, int from, int to, bool held);
    // Runs every step that is due (all of them when finishing), up to a wait.
    void next();
    void tick(float dt);
    // Runs step `at`; `instant` ends it at once, silently.
    void perform(const Step& step, bool instant);
    void deal(int side, int card, bool instant);
    void turn(int side, int card, bool instant);
    void showTotal(int side, bool instant);
    void waitFor(int side);
    void opened(int ticket);
    // Every card dealt so far at rest in its slot, the turned ones face up.
    void settleCards();
    stage::Sprite* card(int side, int index) const;
    stage::Label* totalLabel(int side) const;

    CCdealCards* layer = nullptr;
    stage::Label* totals[2] = {};
    stage::Vec2 slots[2][3];
    stage::Vec2 shoe;
    float cardScale = 1;

    SideHold sideHold;
    Round round;
    bool held[2] = {};
    std::vector<Step> steps;
    std::size_t at = 0;
    float pace = 1;
    CardState cardStates[2][3];
    Noted noted;
    std::function<void()> done;
    float clock = 0;  // seconds since the reveal started, waits left out
    float due = 0;    // when the next step starts on that clock
    bool running = false;
    bool finishing = false;
    bool waiting = false;
    int ticket = 0;  // the reveal a wait's `opened` belongs to
};
