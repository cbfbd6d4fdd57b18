/*
 * Walks the deal from the first two cards a hand to the end-of-deal call-back, leaving out third
 * cards that were not dealt. Each step counts the cards on the controller's table, so the round
 * must be worked out before the deal is played. A skipped step calls the next itself; a played
 * timeline does so at its end.
 */
#include "table/CCdealCards.h"

#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"

namespace {

// Cards dealt to a hand (seat 0 Player, 1 Banker) in the round on the table.
int handCards(int seat) {
    TPokerCard cards[3];
    return BaccaratControl::shared().getBaccaratDesktop()->dealtCards(seat, cards);
}

}  // namespace

const MemberTable<CCdealCards>& CCdealCards::memberTable() {
    static const MemberTable<CCdealCards> members =
        MemberTable<CCdealCards>(CCB_BIND_SITE, {})
            .withArray(&CCdealCards::cards,
                       {"player1", "player2", "player3", "banker1", "banker2", "banker3"});
    return members;
}

const CallbackTable<CCdealCards>& CCdealCards::callbackTable() {
    static const CallbackTable<CCdealCards> steps{{"playCard5:", &CCdealCards::playCard5},
                                                  {"playCard6:", &CCdealCards::playCard6},
                                                  {"playCallback:", &CCdealCards::playCallback}};
    return steps;
}

void CCdealCards::playCard5(stage::Node* sender) {
    if (handCards(kBaccaratPlayerSeat) < 3) {
        playCard6(sender);
        return;
    }
    runTimeline("deal player card");
}

// With two Player cards and three Banker cards, playCard5 comes straight here and "deal banker
// card 2" runs.
void CCdealCards::playCard6(stage::Node* sender) {
    if (handCards(kBaccaratBankerSeat) < 3) {
        playCallback(sender);
        return;
    }
    runTimeline(handCards(kBaccaratPlayerSeat) > 2 ? "deal banker card" : "deal banker card 2");
}

void CCdealCards::playCallback(stage::Node*) {
    if (dealCallback) dealCallback();
}
