/*
 * Binds the dealing layer's scene nodes, the shoe and the six card sprites, to their fields, then
 * stops a running sweep or tints the cards through them.
 */
#include "table/CCdealCards.h"

#include "stage/reader/SceneReader.h"

namespace {

// A finished round's cards, darker while the next bets go down.
constexpr stage::Color3B kDimmed{110, 110, 110};

}  // namespace

const MemberTable<CCdealCards>& CCdealCards::memberTable() {
    static const MemberTable<CCdealCards> members =
        MemberTable<CCdealCards>(CCB_BIND_SITE, {{"shoe", &CCdealCards::shoe}})
            .withArray(&CCdealCards::cards,
                       {"player1", "player2", "player3", "banker1", "banker2", "banker3"});
    return members;
}

void CCdealCards::stopSweep() {
    if (ownerReader && ownerReader->getAnimationManager())
        ownerReader->getAnimationManager()->stop();
}

// The tint is set outright rather than multiplied onto the last one, so repeated calls don't
// darken the cards further.
void CCdealCards::dim(bool dimmed) {
    for (const auto& card : cards) {
        if (card) card->setColor(dimmed ? kDimmed : stage::Color3B{255, 255, 255});
    }
}
