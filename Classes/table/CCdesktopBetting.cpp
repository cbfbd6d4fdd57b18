// The table's betting: touches on the chip tray and the areas, the checks of
// a chip, chips flying onto and off the table, and the computer players'
// chips.
#include <algorithm>

#include "audio/PokerAudio.h"
#include "baccarat/TBaccaratAI.h"
#include "cards/PublicRandom.h"
#include "control/BaccaratControl.h"
#include "control/BetLimits.h"
#include "frame/TouchHelpers.h"
#include "stage/actions/CompositeActions.h"
#include "stage/actions/InstantActions.h"
#include "stage/actions/IntervalActions.h"
#include "stage/base/Log.h"
#include "storage/Localisation.h"
#include "table/CCdesktop.h"
#include "widgets/CCinfoShow.h"

namespace {

// Chips on the felt: a quarter of their picture, 20 points across.
constexpr float kChipScale = 0.25f;
// Shared by the flights onto the felt and those off it, so both move at one pace.
constexpr float kFlightSeconds = 0.4f;
// A side of zero (a bare node) scatters over this many points.
constexpr int kBareNodeRange = 32;

// Packs one planned bet into a tag: bet 2 of seat 3 on area 4 with chip 1 gives 2341.
// computerBetCallback splits it by decimal digits, so seat, area and kind must stay below 10; only
// the bet index may grow.
int chipTag(int betIndex, int seat, int area, int kind) {
    return betIndex * 1000 + seat * 100 + area * 10 + kind;
}

// A random offset over `range` points, centred.
float scatter(int range) {
    // A range of zero or less means no scatter. It can happen: playJettonAction takes 30 points
    // off an area's height, so a side of 25 arrives here as -5.
    return range > 0 ? static_cast<float>(myPublicRandom(range) - range / 2) : 0.0f;
}

// A random point around the middle of `node`'s area; bare sides scatter over 32 points.
stage::Vec2 aroundMiddle(stage::Node* node) {
    const stage::Rect box = getTrueArea(node);
    const int width = static_cast<int>(box.size.width);
    const int height = static_cast<int>(box.size.height);
    return {box.getMidX() + scatter(width != 0 ? width : kBareNodeRange),
            box.getMidY() + scatter(height != 0 ? height : kBareNodeRange)};
}

}  // namespace

// Goes through getTruePositon as worldPositionOf does, so touches and chip positions are in the
// same space.
stage::Vec2 CCdesktop::touchPoint(stage::Touch& touch) {
    return getTruePositon(this, convertTouchToNodeSpace(touch));
}

// A node's position is relative to its parent, hence the conversion from the parent. No node gives
// the origin.
stage::Vec2 CCdesktop::worldPositionOf(stage::Node* node) {
    return node ? getTruePositon(node->getParent(), node->getPosition()) : stage::Vec2();
}

// Tray chips are tested before the areas. True claims the touch. Whether betting is open is not
// asked here, so a chip can be picked while a round runs; onTouchEnded and touchedCallback hold
// back the bets.
bool CCdesktop::onTouchBegan(stage::Touch& touch) {
    const stage::Vec2 point = touchPoint(touch);
    for (int kind = 0; kind < kBaccaratChipKinds; ++kind) {
        if (!CCRectContainsPoint(point, jetons[kind].get())) continue;
        playerEffect("selectJetton.ogg", false);
        selectedChip = jetons[kind].get();
        // The timelines count from 1: kind 0 plays "select slot1".
        runTimeline(formatStr("select slot%d", kind + 1));
        return true;
    }
    for (stage::Sprite* area : areaSprites) {
        if (!CCRectContainsPoint(point, area) || isUnderScorePanel(point)) continue;
        selectedPay(area);
        return true;
    }
    // A touch beside chips and areas puts out the last lit area and is left to others.
    selectedPay(nullptr);
    return false;
}

// While the panel is out, a point on it does not count as being on the area below, so tapping the
// panel places no chip.
bool CCdesktop::isUnderScorePanel(stage::Vec2 point) const {
    return !panelHidden && CCRectContainsPoint(point, myScorePanel.get());
}

void CCdesktop::onTouchEnded(stage::Touch& touch) {
    const stage::Vec2 point = touchPoint(touch);
    // Comes before the early return, so that hold-to-repeat stops even when no bet may be placed.
    unschedule(&CCdesktop::touchedCallback);
    // The bet goes to the area where the finger is lifted, which may not be the one pressed. Held
    // on an area for 1.6 s, repeats fall at about 1, 1.25 and 1.5 s and the release adds one more:
    // four chips, if none is refused.
    if (!selectedChip || !bettingOpen) return;
    for (stage::Sprite* area : areaSprites) {
        if (CCRectContainsPoint(point, area) && !isUnderScorePanel(point))
            bet(selectedChip, area, 0);
    }
}

// The areas are lit by opacity alone. Without an area the old one goes dark but pressedArea keeps
// its value and no timer is started.
void CCdesktop::selectedPay(stage::Sprite* area) {
    if (pressedArea) pressedArea->setOpacity(0);
    if (!area) return;
    pressedArea = area;
    area->setOpacity(128);
    schedule(&CCdesktop::touchedCallback, kFirstRepeatSeconds);
}

void CCdesktop::touchedCallback(float) {
    // Replaces the long first interval by the short one; repeated on later ticks, it leaves the
    // interval as it is.
    schedule(&CCdesktop::touchedCallback, kRepeatSeconds);
    if (selectedChip && bettingOpen) bet(selectedChip, pressedArea, 0);
}

// Compares by identity with the tray sprites, so a copy flying over the table is not recognised:
// whatever is not one of the first two counts as kind 2.
int CCdesktop::chipKind(stage::Sprite* chip) const {
    if (chip == jetons[0].get()) return 0;
    if (chip == jetons[1].get()) return 1;
    return 2;
}

// The -1 for a sprite that is no bet area makes bet() return without doing anything.
int CCdesktop::areaIndex(stage::Sprite* area) const {
    for (int a = 0; a < kBaccaratAreaNum; ++a) {
        if (areaSprites[a] == area) return a;
    }
    return -1;
}

void CCdesktop::refuse(const std::string& message) {
    playerEffect("block.ogg", false);
    showMessage(message, kRefusalSeconds);
}

void CCdesktop::showMessage(const std::string& text, float seconds) {
    ShowMessage(messagePlace ? messagePlace.get() : static_cast<stage::Node*>(this), text, seconds);
}

// The message for a chip that may not be placed; an empty string means it is accepted, and bet()
// relies on that. It changes nothing, so it can be asked before the chip is recorded.
std::string CCdesktop::refusalOf(int kind, int area) {
    BaccaratControl& control = BaccaratControl::shared();
    switch (humanChipRefusal(control, area, kind)) {
        case ChipRefusal::accepted:
            return {};
        case ChipRefusal::tooManyChips:
            return formatStr(TRANS("投注筹码总数不能超过%d!").c_str(), kTableChipLimit);
        case ChipRefusal::ceiling:
            return formatStr(TRANS("不能超过最高投注限制：$%s!").c_str(),
                             BaccaratControl::longlongToStr(control.bet.highestPay).c_str());
        case ChipRefusal::money:
            return TRANS("你的余额不足!");
        case ChipRefusal::bothSides:
            return TRANS("不能同时下注庄家和闲家！");
    }
    return {};
}

// Places one chip in a fixed order: match over, chip limit, clearing of the last round, the other
// limits, and then the flight and the record. A refused chip leaves no sprite and no stake behind.
void CCdesktop::bet(stage::Sprite* chip, stage::Sprite* area, float delay) {
    const int a = areaIndex(area);
    if (!chip || a < 0) return;
    // More than a question: when the match is over this also shows its message.
    if (isMatchEnd()) return;
    BaccaratControl& control = BaccaratControl::shared();
    const int kind = chipKind(chip);
    // The chip count is checked before the first touch clears the last round.
    if (humanChipRefusal(control, a, kind) == ChipRefusal::tooManyChips) {
        refuse(refusalOf(kind, a));
        return;
    }
    // The first bet after a round clears the table at once instead of waiting for the pause to
    // end. The pending callback is cancelled, the null sender clears the chips of all seats, and
    // the computer players bet anew. With the flag set, the next chip does not clear this one
    // away.
    if (!roundPrepared) {
        unschedule(&CCdesktop::roundEndDelayCallback);
        cleanClick(nullptr);
        showComputerBetAction();
        roundPrepared = true;
    }
    // Asked after the clearing, so the limits are measured against the stakes of the new round.
    const std::string refusal = refusalOf(kind, a);
    if (!refusal.empty()) {
        refuse(refusal);
        return;
    }
    playBetEffect();
    stage::Sprite* flying = playJettonAction(chip, worldPositionOf(chip), area, delay, nullptr);
    // The player's chips carry just their kind; those of the computer players carry a full
    // chipTag.
    flying->setTag(kind);
    // The sprite is kept by seat and area so that settleChips or clearDesktopInfo can send it off
    // later.
    seatChips[0][a].push_back(flying);
    control.betJetton(a, kind);
    showBetInfo(false);
}

// The tray chip stays where it is and a small copy of it flies. The copy is transparent until
// `delay` has passed, so waiting chips are not seen piled up at their start.
stage::Sprite* CCdesktop::playJettonAction(stage::Sprite* chip, stage::Vec2 from,
                                           stage::Sprite* area, float delay,
                                           void (CCdesktop::*callBack)(stage::Node*)) {
    stage::RefPtr<stage::Sprite> sprite =
        stage::Sprite::createWithTexture(chip->getTexture(), chip->getTextureRect());
    sprite->setAnchorPoint(chip->getAnchorPoint());
    sprite->setScale(kChipScale);
    sprite->setPosition(from);
    sprite->setOpacity(0);
    addChild(sprite);
    const stage::Rect box = getTrueArea(area);
    // The margins keep chips off the edges: an area of 120 by 90 points scatters them over 100 by
    // 60. The tie area uses 80% of the width, here 80.
    int across = static_cast<int>(box.size.width - 20);
    if (area == areaSprites[BaccaratTie]) across = static_cast<int>(across * 0.8f);
    const int up = static_cast<int>(box.size.height - 30);
    const stage::Vec2 target(box.getMidX() + scatter(across), box.getMidY() + scatter(up));
    stage::ActionList steps = {stage::DelayTime::create(delay),
                               stage::CallFunc::create([this] { playBetEffect(); })};
    // Placed before the move, so the call comes at the start of the flight and not at the landing.
    if (callBack)
        steps.push_back(
            stage::CallFuncN::create([this, callBack](stage::Node* n) { (this->*callBack)(n); }));
    steps.push_back(stage::Spawn::create(
        {stage::MoveTo::create(kFlightSeconds, target), stage::FadeIn::create(0.1f)}));
    sprite->runAction(stage::Sequence::create(steps));
    return sprite.get();
}

// Without `copyFrom` the chip itself flies and is gone afterwards; with it the chip stays and a
// copy sets off from a random point of that area.
void CCdesktop::playJettonAndRelease(stage::Sprite* chip, stage::Node* target, float baseDelay,
                                     float spread, stage::Sprite* copyFrom,
                                     void (CCdesktop::*callBack)(stage::Node*)) {
    // Nothing flies and nothing is counted here, so `callBack` does not run either.
    if (!chip || !target) return;
    stage::RefPtr<stage::Sprite> moving(chip);
    if (copyFrom) {
        moving = stage::Sprite::createWithTexture(chip->getTexture(), chip->getTextureRect());
        moving->setScaleX(chip->getScaleX());
        moving->setScaleY(chip->getScaleY());
        moving->setPosition(aroundMiddle(copyFrom));
        addChild(moving);
    }
    spread = std::max(spread, 0.1f);
    const stage::Vec2 destination = aroundMiddle(target);
    // Spreads the starts: a draw of 50 with spread 3 and base delay 2 gives 50 * 3 / 300 + 2 = 2.5
    // s.
    const float start = static_cast<float>(myPublicRandom(100)) * spread / 300 + baseDelay;
    // Counted when the flight is queued, not when it starts, so the count cannot reach zero while
    // other queued chips are still waiting.
    if (callBack) ++pendingFlights;
    // Released and reported in one step: releasing stops the sprite's actions.
    auto land = [this, callBack](stage::Node* n) {
        // Removal may drop the last reference to the node, which the callback still receives.
        const stage::RefPtr<stage::Node> keep(n);
        releaseSprite(n);
        if (callBack) (this->*callBack)(n);
    };
    moving->runAction(stage::Sequence::create(
        {stage::DelayTime::create(start), stage::MoveTo::create(kFlightSeconds, destination),
         stage::DelayTime::create(0.1f), stage::FadeOut::create(0.1f),
         stage::CallFuncN::create(land)}));
}

void CCdesktop::releaseSprite(stage::Node* node) {
    if (node) node->removeFromParent(true);
}

void CCdesktop::playBetEffect() {
    playerEffect("jettonBet.ogg", false);
}

// Has the controller plan the bets, then queues a chip for each of them from the seat's portrait.
// The stake is recorded by computerBetCallback when the chip sets off.
void CCdesktop::showComputerBetAction() {
    BaccaratControl& control = BaccaratControl::shared();
    // Asks the controller and not the scene's own isMatchEnd, which would show the end message.
    if (control.isMatchEnd()) return;
    control.computerBet();
    for (int seat = 1; seat < kBaccaratSeatNum; ++seat) {
        TBaccaratAI* ai = control.readUserInfo(seat).ai;
        if (!nameLabels[seat] || !ai) continue;
        for (int j = 0; j < ai->getBetNum(); ++j) {
            const BacAIBet planned = ai->getBet(j);
            stage::Sprite* chip = playJettonAction(
                jetons[planned.chip].get(), worldPositionOf(seatNodes[seat].get()),
                areaSprites[planned.area], planned.delay, &CCdesktop::computerBetCallback);
            // The callback learns seat, area, kind and bet index from this tag alone.
            chip->setTag(chipTag(j, seat, planned.area, planned.chip));
            seatChips[seat][planned.area].push_back(chip);
        }
    }
}

// Undoes chipTag: 2341 gives bet 2, seat 3, area 4, kind 1.
void CCdesktop::computerBetCallback(stage::Node* chip) {
    const int tag = chip->getTag();
    const int betIndex = tag / 1000, seat = (tag % 1000) / 100, area = (tag % 100) / 10,
              kind = tag % 10;
    BaccaratControl& control = BaccaratControl::shared();
    TBaccaratAI* ai = control.readUserInfo(seat).ai;
    // A bet already marked as placed is not recorded a second time.
    if (ai && !ai->getBet(betIndex).placed) control.betJetton(seat, area, kind);
    control.setComputerBetStatus(seat, betIndex);
    showBetInfo(true);
}

// Called when the player starts the round: bets still waiting for their delay are placed now, so
// that the round counts them.
void CCdesktop::instantShowComputerBetAction() {
    BaccaratControl& control = BaccaratControl::shared();
    if (control.isMatchEnd()) return;
    for (int seat = 1; seat < kBaccaratSeatNum; ++seat) {
        TBaccaratAI* ai = control.readUserInfo(seat).ai;
        if (!nameLabels[seat] || !ai) continue;
        for (int j = 0; j < ai->getBetNum(); ++j) {
            const BacAIBet planned = ai->getBet(j);
            // This chip has already set off and its stake is recorded; it goes on undisturbed.
            if (planned.placed) continue;
            const int tag = chipTag(j, seat, planned.area, planned.chip);
            auto& chips = seatChips[seat][planned.area];
            auto found = std::find_if(chips.begin(), chips.end(),
                                      [tag](const auto& c) { return c->getTag() == tag; });
            if (found == chips.end()) {
                stage::log("error");
                continue;
            }
            (*found)->stopAllActions();
            // The old sprite is taken off the scene before the erase, which makes `found` invalid.
            releaseSprite(found->get());
            chips.erase(found);
            // A fresh chip without delay takes its place. It gets no callback, since the bet is
            // recorded directly below.
            stage::Sprite* chip =
                playJettonAction(jetons[planned.chip].get(), worldPositionOf(seatNodes[seat].get()),
                                 areaSprites[planned.area], 0, nullptr);
            // Must come before computerBetCallback, which reads the tag.
            chip->setTag(tag);
            chips.push_back(chip);
            computerBetCallback(chip);
        }
    }
}
