#include "roads/ShoeRoads.h"

ShoeRoads::ShoeRoads()
    : derivedRoads{DerivedRoad(DerivedRoadKind::BigEyeBoy), DerivedRoad(DerivedRoadKind::SmallRoad),
                   DerivedRoad(DerivedRoadKind::CockroachPig)} {}

void ShoeRoads::addRound(const RoadRound& round) {
    ++rounds;
    const size_t before = big.entries().size();
    big.addRound(round);
    if (big.entries().size() == before) return;  // a tie
    const BigRoadEntry& entry = big.entries().back();
    for (DerivedRoad& road : derivedRoads) {
        road.addEntry(big.streakLengths(), entry.streak, entry.depth);
    }
}

void ShoeRoads::clear() {
    big.clear();
    for (DerivedRoad& road : derivedRoads) road.clear();
    rounds = 0;
}

AskRoad ShoeRoads::ask(bool banker) const {
    // The roads are small (a shoe has at most a few hundred rounds): playing
    // the win on a copy keeps one set of rules for the real and the asked.
    ShoeRoads after = *this;
    after.addRound({banker ? RoadWinner::Banker : RoadWinner::Player, false, false});
    AskRoad answer;
    answer.bigRoad = after.big.entries().back();
    for (size_t i = 0; i < derivedRoads.size(); ++i) {
        if (after.derivedRoads[i].marks().size() > derivedRoads[i].marks().size())
            answer.derived[i] = after.derivedRoads[i].marks().back();
    }
    return answer;
}
