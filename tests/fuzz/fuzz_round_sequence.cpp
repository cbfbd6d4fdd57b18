// Hostile round sequences, as baccarat-roads reads them from its command
// line: any bytes are refused with a message or give a shoe whose roads are
// then built and asked, and whose entries and ties add up to its rounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "roads/RoundSequence.h"
#include "roads/ShoeRoads.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto rounds =
        parseRoundSequence(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!rounds) {
        if (error.empty()) std::abort();
        return 0;
    }
    ShoeRoads roads;
    for (const RoadRound& round : *rounds) roads.addRound(round);
    roads.ask(true);
    roads.ask(false);
    int counted = roads.bigRoad().pendingTies();
    for (const BigRoadEntry& entry : roads.bigRoad().entries()) counted += 1 + entry.ties;
    if (counted != static_cast<int>(rounds->size())) std::abort();
    if (roundSequenceText(*rounds).size() > size) std::abort();
    return 0;
}
