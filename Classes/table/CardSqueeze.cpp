/*
 * Covers face-down cards with peel sprites that the player can lift, and calls back once all of
 * them have been turned over. hold() hides each real card behind a peel and adds an entry to the
 * held list; touches set an entry's motion and share, the part of the card that is folded over;
 * update() moves the share on with time and draws the fold. An entry whose turn is complete gives
 * way to its real card. When the list is empty the stored call runs, and it may hold further
 * cards. A timeout turns whatever is left.
 */
#include "table/CardSqueeze.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "stage/drawing/SpriteFrameCache.h"

namespace {

// Inside this share of a side from a corner, a drag lifts the corner itself.
constexpr float kCornerShare = 0.3f;
// A touch that moves less than this many points is a tap.
constexpr float kTapPoints = 6.0f;

float dot(stage::Vec2 a, stage::Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

float length(stage::Vec2 v) {
    return std::hypot(v.x, v.y);
}

// Where a lift that begins at `p` starts on a card of `size`: the nearest
// corner when `p` is near one, else the nearest point of the nearest edge.
stage::Vec2 liftStart(stage::Vec2 p, stage::Size size) {
    // On a card of 100 by 140 a touch at (20, 130) is within 30 of the left side and above 98, so
    // the lift starts at the corner (0, 140).
    const float w = size.width, h = size.height;
    const bool nearSide = p.x < w * kCornerShare || p.x > w * (1 - kCornerShare);
    const bool nearEnd = p.y < h * kCornerShare || p.y > h * (1 - kCornerShare);
    if (nearSide && nearEnd) return {p.x < w / 2 ? 0 : w, p.y < h / 2 ? 0 : h};
    const float toLeft = p.x, toRight = w - p.x, toBottom = p.y, toTop = h - p.y;
    const float nearest = std::min({toLeft, toRight, toBottom, toTop});
    if (nearest == toLeft) return {0, std::clamp(p.y, 0.0f, h)};
    if (nearest == toRight) return {w, std::clamp(p.y, 0.0f, h)};
    if (nearest == toBottom) return {std::clamp(p.x, 0.0f, w), 0};
    return {std::clamp(p.x, 0.0f, w), h};
}

// From `corner` along `direction`, how far the card of `size` reaches.
float reachOf(stage::Vec2 corner, stage::Vec2 direction, stage::Size size) {
    // The largest projection of the four corners on the direction. It starts from 0, so a
    // direction leading straight off the card gives 0 and never a negative reach.
    float reach = 0;
    for (stage::Vec2 c : {stage::Vec2{0, 0}, stage::Vec2{size.width, 0},
                          stage::Vec2{0, size.height}, stage::Vec2{size.width, size.height}})
        reach = std::max(reach, dot(c - corner, direction));
    return reach;
}

}  // namespace

stage::RefPtr<CardSqueeze> CardSqueeze::create(int priority) {
    stage::RefPtr<CardSqueeze> squeeze(new CardSqueeze());
    squeeze->setTouchPriority(priority);
    squeeze->setTouchEnabled(true);
    // Without the update no card would fall back or turn, and the timeout would not count.
    squeeze->scheduleUpdate();
    return squeeze;
}

void CardSqueeze::setOpenButton(stage::Node* button) {
    openButton = button;
    showOpenButton();
}

void CardSqueeze::hold(const std::vector<stage::Sprite*>& cards, std::function<void()> whenOpened) {
    opened = std::move(whenOpened);
    // The timeout starts again for all cards, including those still held from an earlier call.
    waited = 0;
    stage::SpriteFrame* back = stage::SpriteFrameCache::shared().spriteFrameByName(kBackFrame);
    for (stage::Sprite* card : cards) {
        // A card already held is skipped, so it never gets a second peel over it.
        if (!card || !card->getParent() || peelOf(card) >= 0) continue;
        stage::RefPtr<stage::PeelSprite> peel =
            stage::PeelSprite::create(card->displayFrame().get(), back);
        if (!peel) continue;
        peel->setAnchorPoint(card->getAnchorPoint());
        peel->setPosition(card->getPosition());
        peel->setScaleX(card->getScaleX());
        peel->setScaleY(card->getScaleY());
        peel->setRotation(card->getRotation());
        card->getParent()->addChild(peel, card->getZOrder());
        card->setVisible(false);
        Held waiting;
        waiting.card = card;
        waiting.peel = peel;
        held.push_back(waiting);
    }
    showOpenButton();
    // With nothing to hold, the call runs at once, before hold() returns.
    finishTurned();
}

void CardSqueeze::openAll() {
    for (Held& card : held) {
        // A card already turning keeps its progress. The turn is only started here; update()
        // carries it to the end.
        if (card.motion != Motion::turning) turn(card);
    }
    dragged = nullptr;
}

float CardSqueeze::peelOf(const stage::Sprite* card) const {
    for (const Held& h : held) {
        if (h.card.get() == card) return h.share;
    }
    // -1 means not held, which differs from 0, a held card lying flat.
    return -1;
}

CardSqueeze::Held* CardSqueeze::heldAt(stage::Vec2 point) {
    for (Held& h : held) {
        const stage::Vec2 p = h.peel->convertToNodeSpace(point);
        const stage::Size size = h.peel->getContentSize();
        if (p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height) return &h;
    }
    return nullptr;
}

CardSqueeze::Held* CardSqueeze::draggedCard() {
    // The entry is searched for at each touch event rather than kept as a pointer, because adding
    // or erasing entries moves them within the list. Held cards are never null, so a null dragged
    // finds nothing.
    for (Held& h : held) {
        if (h.card.get() == dragged) return &h;
    }
    return nullptr;
}

bool CardSqueeze::onTouchBegan(stage::Touch& touch) {
    Held* card = heldAt(touch.getLocation());
    // A turning card cannot be caught again, so a turn once begun always runs to its end.
    if (!card || card->motion == Motion::turning) return false;
    dragged = card->card.get();
    card->motion = Motion::following;
    card->corner = liftStart(card->peel->convertToNodeSpace(touch.getLocation()),
                             card->peel->getContentSize());
    return true;
}

void CardSqueeze::onTouchMoved(stage::Touch& touch) {
    if (Held* card = draggedCard()) follow(*card, touch.getLocation());
}

void CardSqueeze::onTouchEnded(stage::Touch& touch) {
    Held* found = draggedCard();
    dragged = nullptr;
    if (!found) return;
    Held& card = *found;
    const bool tapped = length(touch.getLocation() - touch.getStartLocation()) < kTapPoints;
    // A negative lastTapAt means no earlier tap. The clock runs in update() even while nothing is
    // held, so times of taps can be compared.
    if (tapped && card.lastTapAt >= 0 && clock - card.lastTapAt <= kDoubleTapSeconds) {
        turn(card);
        return;
    }
    if (tapped) card.lastTapAt = clock;
    letGo(card, touch.getLocation());
}

void CardSqueeze::onTouchCancelled(stage::Touch&) {
    // A cancelled drag never turns the card, however far it was lifted.
    if (Held* card = draggedCard()) card->motion = Motion::fallingBack;
    dragged = nullptr;
}

void CardSqueeze::follow(Held& card, stage::Vec2 point) {
    const stage::Vec2 lifted = card.peel->convertToNodeSpace(point) - card.corner;
    const float distance = length(lifted);
    // Stays 0 when the finger is on the starting point or drags straight off the card, where the
    // direction or the reach would be useless as a divisor. From the edge point (0, 70) of a card
    // 100 wide, a finger at (60, 70) gives distance 60, reach 100 and share 0.3, a fold at x 30.
    card.share = 0;
    if (distance > 0) {
        card.direction = lifted * (1 / distance);
        card.reach = reachOf(card.corner, card.direction, card.peel->getContentSize());
        // The lifted corner goes to the finger: the fold is half way there.
        if (card.reach > 0) card.share = std::min(distance / 2 / card.reach, 1.0f);
    }
    showFold(card);
}

void CardSqueeze::letGo(Held& card, stage::Vec2 point) {
    follow(card, point);
    card.motion = card.share > kTurnShare ? Motion::turning : Motion::fallingBack;
}

void CardSqueeze::turn(Held& card) {
    card.motion = Motion::turning;
    // A card that was lifted before goes on from its own corner and direction, so the fold does
    // not jump.
    if (card.reach > 0) return;
    // Untouched: it turns from its lower right corner, as a dealer lifts it.
    const stage::Size size = card.peel->getContentSize();
    card.corner = {size.width, 0};
    const stage::Vec2 across{-size.width, size.height};
    card.direction = across * (1 / length(across));
    card.reach = reachOf(card.corner, card.direction, size);
}

void CardSqueeze::showFold(Held& card) {
    if (card.share <= 0) {
        card.peel->clearFold();
        return;
    }
    // The fold passes through the point at this share of the reach; the direction handed over
    // points back to the lifted corner.
    card.peel->setFold(card.corner + card.direction * (card.share * card.reach),
                       card.direction * -1);
}

void CardSqueeze::update(float dt) {
    clock += dt;
    if (held.empty()) return;
    waited += dt;
    // Later frames call this again until the cards are gone, which changes nothing for those
    // already turning.
    if (waited >= kTimeoutSeconds) openAll();
    for (Held& card : held) {
        if (card.motion == Motion::fallingBack) {
            // The speed is fixed, so a card at share 0.5 needs half of kFallBackSeconds. The clamp
            // makes the share exactly 0, which the test for resting relies on.
            card.share = std::max(card.share - dt / kFallBackSeconds, 0.0f);
            if (card.share == 0) card.motion = Motion::resting;
        } else if (card.motion == Motion::turning) {
            card.share = std::min(card.share + dt / kTurnSeconds, 1.0f);
        }
        showFold(card);
    }
    // Called after the loop because it erases entries from the list being walked.
    finishTurned();
}

void CardSqueeze::finishTurned() {
    const auto done = [](const Held& card) {
        return card.motion == Motion::turning && card.share >= 1;
    };
    for (Held& card : held) {
        if (!done(card)) continue;
        // The real card is shown before its entry is erased, as the entry is what leads to it.
        // Cards appear one by one, while the call waits for the last.
        card.peel->removeFromParent(true);
        card.card->setVisible(true);
    }
    std::erase_if(held, done);
    if (!held.empty()) return;
    showOpenButton();
    // The call-back may hold the next cards.
    if (std::function<void()> call = std::exchange(opened, nullptr)) call();
}

void CardSqueeze::showOpenButton() {
    if (openButton) openButton->setVisible(!held.empty());
}
