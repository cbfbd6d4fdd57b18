/*
 * Records each round in two road strips and three winner counts, and redraws them at once.
 * addRound is the one way in: it places a bead by the running round number, passes the round to
 * the Big Road model, then rebuilds that strip from the model's entries. clear empties model,
 * strips and counts together, so that they keep describing the same rounds.
 */
#include "table/FeltRoads.h"

#include "frame/TouchHelpers.h"
#include "roads/BeadPlate.h"
#include "stage/nodes/Sprite.h"
#include "storage/Localisation.h"

namespace {

// The bead's frame by winner, with "_zh" or "_en", as on the score panel.
const char* const kBeadFormats[] = {"playerChip%s.png", "bannkerChip%s.png", "tieChip%s.png"};

const char* bigRoadFrame(bool banker) {
    return banker ? "bigRoadBanker.png" : "bigRoadPlayer.png";
}

}  // namespace

const MemberTable<FeltRoads>& FeltRoads::memberTable() {
    static const MemberTable<FeltRoads> members = [] {
        MemberTable<FeltRoads> table(CCB_BIND_SITE, {{"feltRoads", &FeltRoads::backing},
                                                     {"feltBankerCount", &FeltRoads::bankerCount},
                                                     {"feltPlayerCount", &FeltRoads::playerCount},
                                                     {"feltTieCount", &FeltRoads::tieCount}});
        table.withPart(&FeltRoads::bead, RoadStrip::memberTable("feltBead"));
        table.withPart(&FeltRoads::big, RoadStrip::memberTable("feltBigRoad"));
        return table;
    }();
    return members;
}

void FeltRoads::clear() {
    road.clear();
    bead.clear();
    big.clear();
    roundCount = 0;
    for (int& count : counts) count = 0;
    bead.showColumns(0);
    big.showColumns(0);
    showCounts();
}

void FeltRoads::addRound(BaccaratType winner, bool playerPair, bool bankerPair) {
    // The winner indexes both kBeadFormats and counts, so a value outside Player to Tie is dropped
    // before anything changes.
    if (winner < BaccaratPlayer || winner > BaccaratTie) return;
    // The cell comes from the count before it is raised, so the first round takes cell 0.
    bead.addMark(beadPlateCell(roundCount),
                 formatStr(kBeadFormats[winner], isChinese() ? "_zh" : "_en"));
    ++roundCount;
    ++counts[winner];
    bead.showColumns(beadPlateColumns(roundCount));
    road.addRound({static_cast<RoadWinner>(winner), playerPair, bankerPair});
    redrawBigRoad();
    showCounts();
}

// A tie changes an entry already drawn: every entry again.
void FeltRoads::redrawBigRoad() {
    big.removeMarks(RoadStrip::kMarkTag);
    for (const BigRoadEntry& entry : road.entries()) {
        stage::Sprite* mark = big.addMark(entry.cell, bigRoadFrame(entry.banker));
        if (!mark || entry.ties == 0) continue;
        stage::RefPtr<stage::Sprite> slash =
            stage::Sprite::createWithSpriteFrameName("bigRoadTie.png");
        if (!slash) continue;
        // The slash is a child of the mark, so its place is given in the mark's own points and it
        // goes when the mark is removed.
        slash->setPosition({mark->getContentSize().width / 2, mark->getContentSize().height / 2});
        mark->addChild(slash);
    }
    big.showColumns(road.columnCount());
}

void FeltRoads::showCounts() {
    // In the order of the winner values that index counts, which differs from the order the labels
    // are declared in.
    stage::Label* labels[] = {playerCount.get(), bankerCount.get(), tieCount.get()};
    for (int winner = 0; winner < 3; ++winner) {
        if (labels[winner]) labels[winner]->setString(formatStr("%d", counts[winner]));
    }
}

// A hidden strip takes no taps.
bool FeltRoads::contains(stage::Vec2 point) const {
    return backing && backing->isVisible() && isInTapTarget(point, backing.get());
}
