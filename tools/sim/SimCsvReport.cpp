// One CSV row per match of a run.
#include <sstream>

#include "sim/SimReport.h"

// The loop writes its values in the header's column order, so a new column means changing both; a
// run without matches yields the header line alone.
std::string csvReport(const SimulationStats& stats) {
    std::ostringstream out;
    out << "match,level,decks,rounds,redeals,stars,humanNet,humanMoney,houseResult,giftsBefore\n";
    for (const MatchRecord& m : stats.matches()) {
        out << m.match << ',' << m.level << ',' << m.decks << ',' << m.rounds << ',' << m.redeals
            << ',' << m.stars << ',' << m.humanNet << ',' << m.humanMoney << ',' << m.houseResult
            << ',' << m.giftsBefore << '\n';
    }
    return out.str();
}
