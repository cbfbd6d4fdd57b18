#include "RoundTimes.h"

#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"

namespace gametest {

RoundTimes::RoundTimes(TableRun& run) {
    CCdesktop* desk = run.desk();
    desk->schedule("roundTimes", [this](float dt) { clock += dt; });
    desk->setRoundListener([this](const std::string& event) {
        if (event == "deal") {
            latest.clear();
            dealtAt = clock;
        }
        latest.emplace_back(event, clock - dealtAt);
        if (looker) looker(event);
    });
}

std::vector<std::string> RoundTimes::names() const {
    std::vector<std::string> found;
    for (const auto& [name, time] : latest) found.push_back(name);
    return found;
}

float RoundTimes::at(const std::string& event) const {
    for (const auto& [name, time] : latest) {
        if (name == event) return time;
    }
    return -1;
}

std::pair<int, int> cardsDealt() {
    TBaccaratDestop* table = BaccaratControl::shared().getBaccaratDesktop();
    TPokerCard cards[3];
    const int player = table->dealtCards(kBaccaratPlayerSeat, cards);
    return {player, table->dealtCards(kBaccaratBankerSeat, cards)};
}

}  // namespace gametest
