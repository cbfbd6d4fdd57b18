#include "table/CCdealCards.h"

#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "frame/BindingConvention.h"

namespace {

const char* const kCardMembers[2][3] = {{"player1", "player2", "player3"},
                                        {"banker1", "banker2", "banker3"}};

// Cards dealt to a hand (seat 0 Player, 1 Banker) in the round on the table.
int handCards(int seat) {
    TPokerCard cards[3];
    return BaccaratControl::shared().getBaccaratDesktop()->dealtCards(seat, cards);
}

}  // namespace

bool CCdealCards::onAssignVariable(stage::Ref* target, const std::string& memberName,
                                   stage::Node* node) {
    if (target != this) return false;
    for (int hand = 0; hand < 2; ++hand) {
        for (int i = 0; i < 3; ++i) {
            if (bindMember(memberName, kCardMembers[hand][i], node, cards[hand][i], CCB_BIND_SITE))
                return true;
        }
    }
    return false;
}

stage::CallbackHandler CCdealCards::onResolveCallback(stage::Ref* target,
                                                      const std::string& callbackName) {
    if (target != this) return {};
    using Step = void (CCdealCards::*)(stage::Node*);
    const std::pair<const char*, Step> steps[] = {{"playCard5:", &CCdealCards::playCard5},
                                                  {"playCard6:", &CCdealCards::playCard6},
                                                  {"playCallback:", &CCdealCards::playCallback}};
    for (const auto& entry : steps) {
        if (callbackName != entry.first) continue;
        const Step step = entry.second;
        return [this, step](stage::Node* sender) { (this->*step)(sender); };
    }
    return {};
}

void CCdealCards::playCard5(stage::Node* sender) {
    if (handCards(kBaccaratPlayerSeat) < 3) {
        playCard6(sender);
        return;
    }
    runTimeline("deal player card");
}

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
