// The card-dealing layer of the table ("dealCards.ccbi", the table's
// "dealPoker"): six card sprites, three per hand, each in its slot as the
// file lays it with its back as its one child, the shoe they are dealt from,
// and the timeline "clean cards" that sweeps them away. The table's reveal
// (RevealSequence) deals and turns them.
#pragma once

#include <array>
#include <string>

#include "frame/SceneClass.h"
#include "stage/nodes/Sprite.h"

class CCdealCards : public SceneClass<CCdealCards> {
    friend SceneClass<CCdealCards>;

public:
    static constexpr int kHandCards = 3;

    // "player1".."player3" (seat 0) and "banker1".."banker3" (seat 1), index 0-2.
    stage::Sprite* getCard(int hand, int index) const {
        return cards[static_cast<size_t>(hand * kHandCards + index)].get();
    }
    // "shoe": where the cards leave from.
    stage::Node* getShoe() const { return shoe.get(); }
    // Stops a sweep ("clean cards") still running, so that it leaves the next deal's cards alone.
    void stopSweep();
    // The six cards shown darker (a finished round waiting to be cleared), or as drawn.
    void dim(bool dimmed);

private:
    CCdealCards() = default;
    static const MemberTable<CCdealCards>& memberTable();

    std::array<stage::RefPtr<stage::Sprite>, 2 * kHandCards>
        cards;  // the Player's, then the Banker's
    stage::RefPtr<stage::Node> shoe;
};

using CCdealCardsLoader = CCBClassLoader<CCdealCards>;
