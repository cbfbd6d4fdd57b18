// The moments of the rounds played on a table run, as the table tells them:
// each event with the seconds since the round's "deal", on a clock the
// table's own scheduler drives.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "TableRun.h"

namespace gametest {

class RoundTimes {
public:
    // Listens to the table of `run` from now on.
    explicit RoundTimes(TableRun& run);

    // The events of the latest round, in order, with their times.
    const std::vector<std::pair<std::string, float>>& events() const { return latest; }
    // The names alone.
    std::vector<std::string> names() const;
    // The time of `event` in the latest round; -1 when it did not happen.
    float at(const std::string& event) const;
    // Seconds since the latest "deal".
    float sinceDeal() const { return clock - dealtAt; }
    // `look` runs with each event as it happens, after it is recorded.
    void onEvent(std::function<void(const std::string&)> look) { looker = std::move(look); }

private:
    std::vector<std::pair<std::string, float>> latest;
    float clock = 0;
    float dealtAt = 0;
    std::function<void(const std::string&)> looker;
};

// Cards dealt to the Player and to the Banker in the round on the table.
std::pair<int, int> cardsDealt();

// Plays a round on `run`, whose betting is open: a chip on Player, DEAL, then
// frames until betting opens again. With `skipTaps`, the felt is tapped that
// many times, 0.1 s apart from 0.1 s after DEAL. `eachFrame` runs after every
// frame with the seconds since DEAL. False when the table refused the round
// (the match is over) or betting did not open again within 15 s.
bool playRound(TableRun& run, const RoundTimes& times, int skipTaps = 0,
               const std::function<void(float)>& eachFrame = {});

}  // namespace gametest
