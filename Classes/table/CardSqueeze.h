// The squeeze: cards that wait face down for the player to peel them. Each
// waiting card is drawn as a peel (the stage's PeelSprite) over it: a drag
// that starts on a card lifts its back from the corner or the edge nearest
// to where the finger went down and follows the finger, the fold halfway
// between that corner and the finger. Let go before the fold has crossed
// half the card and it falls back; past half it turns over. A double tap
// turns a card at once, openAll turns every waiting card (the OPEN button,
// the Space key), and after 15 s they turn by themselves. When the last
// card of a hold has turned, the hold's call-back runs once. The layer
// takes only the touches that begin on a waiting card.
#pragma once

#include <functional>
#include <vector>

#include "stage/nodes/Layer.h"
#include "stage/nodes/PeelSprite.h"
#include "stage/nodes/Sprite.h"

class CardSqueeze : public stage::Layer {
public:
    // Cards left waiting turn by themselves after this long.
    static constexpr float kTimeoutSeconds = 15.0f;
    // Two taps this close together on one card turn it.
    static constexpr float kDoubleTapSeconds = 0.35f;
    // A card let go falls back, or a card turns over, in this long.
    static constexpr float kFallBackSeconds = 0.2f;
    static constexpr float kTurnSeconds = 0.15f;
    // The share of the card the fold must cross for a let-go card to turn.
    static constexpr float kTurnShare = 0.5f;
    // The frame of a card's back.
    static constexpr char kBackFrame[] = "cardBack.png";

    // Takes touches at `priority`.
    static stage::RefPtr<CardSqueeze> create(int priority);

    // `cards` (each showing its face) wait under peels in their place, hidden
    // themselves, until each is turned; then `opened` runs once. `openButton`,
    // when given, shows while any card waits. A card already waiting is not
    // held twice; a hold of no card opens at once.
    void hold(const std::vector<stage::Sprite*>& cards, std::function<void()> opened);
    void setOpenButton(stage::Node* button);
    // Every waiting card turns over now.
    void openAll();

    bool isWaiting() const { return !held.empty(); }
    // How far the fold of `card` has crossed it (0 to 1); -1 when it is not waiting.
    float peelOf(const stage::Sprite* card) const;

    bool onTouchBegan(stage::Touch& touch) override;
    void onTouchMoved(stage::Touch& touch) override;
    void onTouchEnded(stage::Touch& touch) override;
    void onTouchCancelled(stage::Touch& touch) override;
    void update(float dt) override;

private:
    CardSqueeze() = default;

    enum class Motion { resting, following, fallingBack, turning };
    struct Held {
        stage::RefPtr<stage::Sprite> card;
        stage::RefPtr<stage::PeelSprite> peel;
        Motion motion = Motion::resting;
        stage::Vec2 corner;     // where the lift starts, in the card's points
        stage::Vec2 direction;  // unit, from the corner towards the finger
        float reach = 0;        // from the corner to the far side along the direction
        float share = 0;        // of the card the fold has crossed
        float lastTapAt = -1;   // clock of the last tap let go on it
    };

    Held* heldAt(stage::Vec2 point);
    Held* draggedCard();
    void follow(Held& card, stage::Vec2 point);
    void letGo(Held& card, stage::Vec2 point);
    void turn(Held& card);
    void showFold(Held& card);
    void finishTurned();
    void showOpenButton();

    std::vector<Held> held;
    std::function<void()> opened;
    stage::RefPtr<stage::Node> openButton;
    const stage::Sprite* dragged = nullptr;  // the card the finger is on
    float clock = 0;                         // seconds since this layer began updating
    float waited = 0;                        // seconds the current hold has waited
};
