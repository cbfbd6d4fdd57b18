/*
 * Keeps the sprites lying on each seat's bet areas and runs their flights. A chip made by flyOnto
 * joins the lists only when lay is called for it; it leaves them singly through takeLastOwn or
 * takeTagged, or with the rest through takeBack or settle. These last two send chips off through
 * flyHome, which counts and records a flight only when it has a report to make. The pending count
 * falls flight by flight only if that report calls landOne, and landAll cuts short whatever is
 * still recorded.
 */
#include "table/ChipFlights.h"

#include <algorithm>
#include <utility>

#include "baccarat/TBaccaratDestop.h"
#include "cards/PublicRandom.h"
#include "control/BaccaratControl.h"
#include "frame/TouchHelpers.h"
#include "stage/actions/CompositeActions.h"
#include "stage/actions/InstantActions.h"
#include "stage/actions/IntervalActions.h"
#include "table/ChipZone.h"

namespace {

// Chips on the felt: a quarter of their picture, 20 points across.
constexpr float kChipScale = 0.25f;
constexpr float kFlightSeconds = 0.4f;
// A landed chip rests, then fades.
constexpr float kRestSeconds = 0.1f;
// Flight, rest and fade add up to 0.6 s at pace 1, counted from the end of the chip's own start
// delay.
constexpr float kFadeSeconds = 0.1f;
// Spread of a settlement flight per chip on its area, times the chips it
// brings: a win's stake and copies, a stake returned, a stake lost.
constexpr float kWinSpread = 1.0f / 18;
constexpr float kReturnSpread = 1.0f / 18;
constexpr float kLossSpread = 1.0f / 30;
// A side of zero (a bare node) scatters over this many points.
constexpr int kBareNodeRange = 32;

// A random offset over `range` points, centred.
float scatter(int range) {
    // A range of 0 or less gives no offset, so a chip too big for its place lands in the middle.
    return range > 0 ? static_cast<float>(myPublicRandom(range) - range / 2) : 0.0f;
}

// A random point around the middle of `box`; bare sides scatter over 32 points.
stage::Vec2 aroundMiddle(const stage::Rect& box) {
    const int width = static_cast<int>(box.size.width);
    const int height = static_cast<int>(box.size.height);
    return {box.getMidX() + scatter(width != 0 ? width : kBareNodeRange),
            box.getMidY() + scatter(height != 0 ? height : kBareNodeRange)};
}

}  // namespace

ChipFlights::ChipFlights(stage::Node& table, std::function<void()> setOffSound)
    : table(table), setOffSound(std::move(setOffSound)) {}

// The nodes are kept as plain pointers, so a table whose nodes are replaced has to be attached
// again before the next flight.
void ChipFlights::attach(const Places& placesOfTable) {
    places = placesOfTable;
    pending = 0;
}

// Seat, area and kind take one decimal digit each, with the bet index above them: bet 3, seat 2,
// area 4, kind 1 gives 3241. Each of the three must stay below 10, or it would spill into its
// neighbour and computerChipOf would read back a different chip.
int ChipFlights::tagOf(const ComputerChip& chip) {
    return chip.betIndex * 1000 + chip.seat * 100 + chip.area * 10 + chip.kind;
}

ChipFlights::ComputerChip ChipFlights::computerChipOf(int tag) {
    return {tag / 1000, (tag % 1000) / 100, (tag % 100) / 10, tag % 10};
}

void ChipFlights::forgetAll() {
    for (auto& seat : onTable) {
        for (auto& chips : seat) chips.clear();
    }
    ownOrder.clear();
}

void ChipFlights::lay(int seat, int area, stage::Sprite* chip) {
    onTable[seat][area].push_back(chip);
    // Seat 0 is the player's own. The lists per area cannot tell which chip came last over all
    // areas, so that order is noted here.
    if (seat == 0) ownOrder.push_back(area);
}

ChipFlights::LaidChip ChipFlights::takeLastOwn() {
    if (ownOrder.empty()) return {};
    const int area = ownOrder.back();
    ownOrder.pop_back();
    Chips& chips = onTable[0][area];
    // The reference is copied before the pop, so the sprite stays alive for the caller. Each entry
    // of ownOrder needs its chip in onTable[0], or back() would read an empty list.
    LaidChip last{chips.back(), area};
    chips.pop_back();
    return last;
}

bool ChipFlights::takeTagged(int seat, int area, int tag) {
    Chips& chips = onTable[seat][area];
    auto found = std::find_if(chips.begin(), chips.end(),
                              [tag](const auto& c) { return c->getTag() == tag; });
    if (found == chips.end()) return false;
    (*found)->stopAllActions();
    // The list still holds a reference here, so the sprite outlives its removal from the table
    // until the erase.
    release(found->get());
    chips.erase(found);
    return true;
}

stage::Sprite* ChipFlights::flyOnto(stage::Sprite* chip, stage::Vec2 from, stage::Sprite* area,
                                    float delay, const FlightCall& onSetOff) {
    stage::RefPtr<stage::Sprite> sprite =
        stage::Sprite::createWithTexture(chip->getTexture(), chip->getTextureRect());
    sprite->setAnchorPoint(chip->getAnchorPoint());
    sprite->setScale(kChipScale);
    sprite->setPosition(from);
    // The chip waits out its delay unseen and fades in as it starts to move.
    sprite->setOpacity(0);
    table.addChild(sprite);
    const stage::Vec2 target = landingOn(area, sprite->getContentSize().width * kChipScale);
    stage::ActionList steps = {stage::DelayTime::create(delay),
                               stage::CallFunc::create([this] { setOffSound(); })};
    if (onSetOff) steps.push_back(stage::CallFuncN::create(onSetOff));
    steps.push_back(stage::Spawn::create(
        {stage::MoveTo::create(kFlightSeconds, target), stage::FadeIn::create(0.1f)}));
    sprite->runAction(stage::Sequence::create(steps));
    return sprite.get();
}

void ChipFlights::flyHome(stage::Sprite* chip, stage::Node* target, float baseDelay, float spread,
                          stage::Sprite* copyFrom, const FlightCall& onGone) {
    if (!chip || !target) return;
    stage::RefPtr<stage::Sprite> moving(chip);
    if (copyFrom) {
        moving = stage::Sprite::createWithTexture(chip->getTexture(), chip->getTextureRect());
        moving->setScaleX(chip->getScaleX());
        moving->setScaleY(chip->getScaleY());
        moving->setPosition(around(copyFrom));
        table.addChild(moving);
    }
    spread = std::max(spread, 0.1f);
    const stage::Vec2 destination = around(target);
    // A draw of 50 with a spread of 2.4 gives 0.4 s on top of baseDelay.
    const float start = static_cast<float>(myPublicRandom(100)) * spread / 300 + baseDelay;
    // Recorded before the actions run, so landAll also finds flights that are still waiting to
    // start.
    if (onGone) {
        ++pending;
        landing.emplace_back(moving, onGone);
    }
    // Released and reported in one step: releasing stops the sprite's actions.
    auto land = [this, onGone](stage::Node* n) {
        const stage::RefPtr<stage::Node> keep(n);
        // Releasing the sprite can destroy the action that holds this very lambda and its
        // captures, so the report is copied to the stack first; keep does the same for the sprite.
        const FlightCall report = onGone;
        // Off the list before the report runs, so a landAll called from the report cannot report
        // this flight again.
        std::erase_if(landing, [n](const auto& flight) { return flight.first.get() == n; });
        release(n);
        if (report) report(n);
    };
    moving->runAction(stage::Sequence::create(
        {stage::DelayTime::create(start * pace),
         stage::MoveTo::create(kFlightSeconds * pace, destination),
         stage::DelayTime::create(kRestSeconds * pace), stage::FadeOut::create(kFadeSeconds * pace),
         stage::CallFuncN::create(land)}));
}

stage::Vec2 ChipFlights::landingOn(stage::Sprite* area, float chipSize) const {
    const stage::Rect* zone = nullptr;
    for (int a = 0; a < kBaccaratAreaNum; ++a) {
        if (places.areas[a] == area && places.zones[a].size.width > 0) zone = &places.zones[a];
    }
    // With no zone the chip scatters over the area's picture less a margin: a picture 100 points
    // wide leaves a range of 80.
    if (!zone) {
        const stage::Rect box = getTrueArea(area);
        const int across = static_cast<int>(box.size.width - 20);
        const int up = static_cast<int>(box.size.height - 30);
        return {box.getMidX() + scatter(across), box.getMidY() + scatter(up)};
    }
    // A zone 120 points wide and a chip of 20 leave a range of 100: the centre strays up to 50
    // from the middle, and half a chip more just reaches the edge.
    return {zone->getMidX() + scatter(chipScatterRange(zone->size.width, chipSize)),
            zone->getMidY() + scatter(chipScatterRange(zone->size.height, chipSize))};
}

stage::Vec2 ChipFlights::around(stage::Node* node) const {
    for (int a = 0; a < kBaccaratAreaNum; ++a) {
        if (places.areas[a] == node && places.zones[a].size.width > 0)
            return aroundMiddle(places.zones[a]);
    }
    return aroundMiddle(getTrueArea(node));
}

// The flights carry no report, so they neither change the pending count nor can be hurried by
// landAll. `seats` must not exceed kBaccaratSeatNum.
void ChipFlights::takeBack(int seats, stage::Node* tray) {
    ownOrder.clear();
    for (int seat = 0; seat < seats; ++seat) {
        for (auto& chips : onTable[seat]) {
            for (const auto& chip : chips) flyHome(chip.get(), tray, 0, 1.0f, nullptr, nullptr);
            chips.clear();
        }
    }
}

void ChipFlights::settle(const roundResult& result, float baseDelay, const FlightCall& onGone) {
    pending = 0;
    ownOrder.clear();
    BaccaratControl& control = BaccaratControl::shared();
    for (int seat = 0; seat < kBaccaratSeatNum; ++seat) {
        for (int area = 0; area < kBaccaratAreaNum; ++area) {
            const float n = static_cast<float>(control.getBetJetton(seat, area, -1));
            // Several areas can win in one round, as the pairs are judged apart from the winner.
            // On a tie the tie area wins here, while Player and Banker stakes fall through to the
            // returned case.
            const bool won = area == result.winner ||
                             (area == BaccaratPlayerPair && result.playerPair) ||
                             (area == BaccaratBankerPair && result.bankerPair);
            const bool returned =
                result.winner == BaccaratTie && (area == BaccaratPlayer || area == BaccaratBanker);
            stage::Node* home = places.seats[seat];
            for (const auto& chip : onTable[seat][area]) {
                if (won) {
                    // A count of 4 on an area paying 8 spreads over 4 * 9 / 18 = 2 s; on one
                    // paying 11 it would be 2.67 s and is cut to 2.4.
                    const float spread = std::min(
                        n * static_cast<float>(payoutChips[area] + 1) * kWinSpread, kMaxSpread);
                    flyHome(chip.get(), home, baseDelay, spread, nullptr, onGone);
                    for (int copy = 0; copy < payoutChips[area]; ++copy)
                        flyHome(chip.get(), home, baseDelay, spread, places.areas[area], onGone);
                } else if (returned) {
                    flyHome(chip.get(), home, baseDelay, std::min(n * kReturnSpread, kMaxSpread),
                            nullptr, onGone);
                } else {
                    flyHome(chip.get(), places.bank, baseDelay,
                            std::min(n * kLossSpread, kMaxSpread), nullptr, onGone);
                }
            }
            // The sprites stay children of the table until they land, so their flights do not need
            // the list.
            onTable[seat][area].clear();
        }
    }
}

void ChipFlights::landAll() {
    // Each report may end the settlement; the list is taken first.
    auto flying = std::move(landing);
    // A moved-from vector has no promised content, so it is emptied explicitly before reports can
    // add flights.
    landing.clear();
    for (auto& [chip, report] : flying) {
        // Stopping the sequence first keeps its own landing step from reporting the chip a second
        // time.
        chip->stopAllActions();
        release(chip.get());
        report(chip.get());
    }
}

void ChipFlights::release(stage::Node* node) {
    if (node) node->removeFromParent(true);
}
