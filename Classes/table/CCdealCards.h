// The card-dealing layer of the table ("dealCards.ccbi", the table's
// "dealPoker"): six card sprites, three per hand, and the timelines that deal
// them. "deal cards" deals two cards a hand and calls "playCard5:"; a Player
// third card runs "deal player card" up to "playCard6:"; a Banker third card
// runs "deal banker card" (after a Player third card) or "deal banker card 2"
// up to "playCallback:", which hands the end of the deal to the table.
// The hands are read from the controller's table.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "frame/SceneClass.h"
#include "stage/nodes/Sprite.h"

class CCdealCards : public SceneClass<CCdealCards> {
    friend SceneClass<CCdealCards>;

public:
    static constexpr int kHandCards = 3;

    // The end-of-deal call-back: `operation` of `target`. A new layer has none.
    template <typename T>
    void setDealCallback(T* target, void (T::*operation)()) {
        dealCallback = [target, operation] { (target->*operation)(); };
    }
    void clearDealCallback() { dealCallback = nullptr; }

    void playCard5(stage::Node* sender);
    void playCard6(stage::Node* sender);
    void playCallback(stage::Node* sender);

    // "player1".."player3" (seat 0) and "banker1".."banker3" (seat 1), index 0-2.
    stage::Sprite* getCard(int hand, int index) const {
        return cards[static_cast<size_t>(hand * kHandCards + index)].get();
    }

private:
    CCdealCards() = default;
    static const MemberTable<CCdealCards>& memberTable();
    static const CallbackTable<CCdealCards>& callbackTable();

    std::array<stage::RefPtr<stage::Sprite>, 2 * kHandCards>
        cards;  // the Player's, then the Banker's
    std::function<void()> dealCallback;
};

using CCdealCardsLoader = CCBClassLoader<CCdealCards>;
