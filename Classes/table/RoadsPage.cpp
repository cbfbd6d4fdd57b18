/*
 * Keeps the match's roads in one ShoeRoads object and draws them on four strips. A finished round
 * goes into the roads first, then redraw lays out the marks again from them, so the strips hold no
 * state of their own that could drift. An ask draws its marks under a separate tag beside the real
 * ones, and these remove themselves after blinking. The strip order, the name stems and the
 * derived road kinds share one numbering, with the Big Road at 0.
 */
#include "table/RoadsPage.h"

#include "stage/actions/CompositeActions.h"
#include "stage/actions/InstantActions.h"
#include "stage/actions/IntervalActions.h"
#include "storage/Localisation.h"

namespace {

// Member-name stems of the strips, by RoadsPage::Road.
const char* const kStems[] = {"bigRoad", "bigEyeBoy", "smallRoad", "cockroachPig"};

// A derived road's mark frame: "<stem>Red.png" or "<stem>Blue.png".
std::string derivedFrame(int road, RoadColour colour) {
    // The stem serves both the node names and the frames: road 2 in red gives "smallRoadRed.png".
    return std::string(kStems[road]) + (colour == RoadColour::Red ? "Red.png" : "Blue.png");
}

const char* bigRoadFrame(bool banker) {
    return banker ? "bigRoadBanker.png" : "bigRoadPlayer.png";
}

// One blink: faded out and back in; the ask mark blinks for RoadsPage::kAskSeconds.
constexpr float kBlinkSeconds = 0.5f;

}  // namespace

const MemberTable<RoadsPage>& RoadsPage::memberTable() {
    // Built once, on the first call, and shared by all pages afterwards.
    static const MemberTable<RoadsPage> members = [] {
        MemberTable<RoadsPage> table(CCB_BIND_SITE,
                                     {{"bigRoadPlayerPair", &RoadsPage::playerPairDot},
                                      {"bigRoadBankerPair", &RoadsPage::bankerPairDot},
                                      {"bigRoadTie", &RoadsPage::tieSlash},
                                      {"bigRoadTieCount", &RoadsPage::tieCount}});
        for (int road = 0; road < kRoadCount; ++road) {
            // `road` is captured by value because the table outlives the loop. Road 1 binds
            // strips[1] to "bigEyeBoyView", "bigEyeBoyGrid" and "bigEyeBoyMark".
            table.withPart([road](RoadsPage& page) -> RoadStrip& { return page.strips[road]; },
                           RoadStrip::memberTable(kStems[road]));
        }
        return table;
    }();
    return members;
}

void RoadsPage::clear() {
    roads.clear();
    for (RoadStrip& strip : strips) strip.clear();
    redraw();
}

void RoadsPage::addRound(BaccaratType winner, bool playerPair, bool bankerPair) {
    // Values outside Player to Tie are dropped before the cast, which relies on RoadWinner using
    // the same numbers as BaccaratType.
    if (winner < BaccaratPlayer || winner > BaccaratTie) return;
    roads.addRound({static_cast<RoadWinner>(winner), playerPair, bankerPair});
    redraw();
}

// Every mark again from the roads: a tie changes an entry already drawn, and
// a shoe's few hundred marks cost nothing to lay out once a round.
void RoadsPage::redraw() {
    for (RoadStrip& strip : strips) {
        // Grid tiles have their own tag and stay, so they need not be laid again each round. An
        // ask still blinking is cut short here.
        strip.removeMarks(RoadStrip::kMarkTag);
        strip.removeMarks(RoadStrip::kAskTag);
    }
    for (const BigRoadEntry& entry : roads.bigRoad().entries())
        drawEntry(entry, RoadStrip::kMarkTag);
    for (DerivedRoadKind kind : kDerivedRoadKinds) {
        const int road = static_cast<int>(kind);
        for (const DerivedMark& mark : roads.derived(kind).marks())
            strips[road].addMark(mark.cell, derivedFrame(road, mark.colour));
    }
    showNewestColumns();
}

void RoadsPage::showNewestColumns() {
    strips[BigRoad].showColumns(roads.bigRoad().columnCount());
    for (DerivedRoadKind kind : kDerivedRoadKinds)
        strips[static_cast<int>(kind)].showColumns(roads.derived(kind).columnCount());
}

stage::Sprite* RoadsPage::drawEntry(const BigRoadEntry& entry, int tag) {
    stage::Sprite* mark = strips[BigRoad].addMark(entry.cell, bigRoadFrame(entry.banker), tag);
    if (!mark) return nullptr;
    // One tie shows the slash alone; from two on the number is added, so three ties give the slash
    // and "3".
    if (entry.ties > 0) decorate(mark, tieSlash.get());
    if (entry.ties > 1 && tieCount) {
        stage::RefPtr<stage::Label> count = stage::Label::create(
            formatStr("%d", entry.ties), tieCount->getFontName(), tieCount->getFontSize());
        count->setAnchorPoint(tieCount->getAnchorPoint());
        count->setColor(tieCount->getColor());
        count->setPosition(tieCount->getPosition());
        mark->addChild(count);
    }
    if (entry.bankerPair) decorate(mark, bankerPairDot.get());
    if (entry.playerPair) decorate(mark, playerPairDot.get());
    return mark;
}

void RoadsPage::decorate(stage::Sprite* mark, stage::Sprite* decoration) {
    if (!decoration) return;
    stage::RefPtr<stage::Sprite> copy =
        stage::Sprite::createWithTexture(decoration->getTexture(), decoration->getTextureRect());
    if (!copy) return;
    copy->setAnchorPoint(decoration->getAnchorPoint());
    // The position is local to the template, so on a mark of the template's size the copy sits in
    // the same spot.
    copy->setPosition(decoration->getPosition());
    mark->addChild(copy);
}

void RoadsPage::ask(bool banker) {
    // Asking again within the blink time replaces the former answer instead of drawing over it.
    for (RoadStrip& strip : strips) strip.removeMarks(RoadStrip::kAskTag);
    // The free column that showColumns leaves is where an ask mark that opens a new column
    // appears, so the width need not change for it.
    showNewestColumns();  // the player may have dragged a strip back
    const AskRoad answer = roads.ask(banker);
    blink(drawEntry(answer.bigRoad, RoadStrip::kAskTag));
    for (DerivedRoadKind kind : kDerivedRoadKinds) {
        const int road = static_cast<int>(kind);
        // The answer's derived marks leave out the Big Road, so strip 1 reads entry 0. An entry
        // may be empty, and then that road shows nothing.
        const auto& mark = answer.derived[road - 1];
        if (mark)
            blink(strips[road].addMark(mark->cell, derivedFrame(road, mark->colour),
                                       RoadStrip::kAskTag));
    }
}

void RoadsPage::blink(stage::Sprite* mark) {
    // Null comes from an unbound strip or a missing frame, as addMark reports it.
    if (!mark) return;
    auto once = stage::Sequence::create({stage::FadeTo::create(kBlinkSeconds / 2, 40),
                                         stage::FadeTo::create(kBlinkSeconds / 2, 255)});
    // 3 s at 0.5 s a blink gives 6 repeats, after which the mark takes itself off the strip.
    const auto times = static_cast<unsigned>(kAskSeconds / kBlinkSeconds);
    mark->runAction(stage::Sequence::create(
        {stage::Repeat::create(once.get(), times),
         stage::CallFuncN::create([](stage::Node* node) { node->removeFromParent(true); })}));
}
