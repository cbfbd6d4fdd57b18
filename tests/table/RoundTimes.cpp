/*
 * Times a round's events and plays whole rounds for the tests. The constructor hooks two callbacks
 * into the table, one advancing the clock and one recording events, and both hold this object, so
 * it must stay in place while the table runs. playRound drives the frames that move that clock.
 */
#include "RoundTimes.h"

#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "stage/nodes/MenuItem.h"

namespace gametest {

RoundTimes::RoundTimes(TableRun& run) {
    CCdesktop* desk = run.desk();
    desk->schedule("roundTimes", [this](float dt) { clock += dt; });
    desk->setRoundListener([this](const std::string& event) {
        // The list is emptied before "deal" itself is recorded, so "deal" becomes the first entry,
        // at time 0.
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
        // A repeated event gives its first time.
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

bool playRound(TableRun& run, const RoundTimes& times, int skipTaps,
               const std::function<void(float)>& eachFrame) {
    CCdesktop* desk = run.desk();
    if (!desk->betting().isBettingOpen()) return false;
    run.tapArea(BaccaratPlayer);
    run.game().tapNode(desk->bound<stage::MenuItem>("dealButton"));
    if (desk->betting().isBettingOpen()) return false;
    stage::Node* felt = desk->bound<CCdealCards>("dealPoker")->getCard(0, 1);
    constexpr int kFramesPerTap = 6;
    for (int frame = 1; frame <= 15 * 60; ++frame) {
        run.game().frames(1);
        // With skipTaps 3 the taps follow frames 6, 12 and 18.
        if (skipTaps > 0 && frame % kFramesPerTap == 0 && !desk->betting().isBettingOpen()) {
            run.tap(felt);
            --skipTaps;
        }
        // Runs before the return, so the frame that reopens betting is reported too.
        if (eachFrame) eachFrame(times.sinceDeal());
        if (desk->betting().isBettingOpen()) return true;
    }
    return false;
}

}  // namespace gametest
