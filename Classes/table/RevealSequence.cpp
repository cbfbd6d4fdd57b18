/*
 * Plays a dealt round as a timed list of steps: deal, turn, total, wait and beat. start builds the
 * list, and a clock scheduled on the dealing layer drives next(), which performs every step that
 * has fallen due. A wait step hands a side's cards to the hold call-back and stops the clock until
 * opened() comes back. finish() runs the remaining steps without animation, though it still stops
 * at each wait, and the done call-back runs after the last step.
 */
#include "table/RevealSequence.h"

#include "audio/PokerAudio.h"
#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "stage/actions/CompositeActions.h"
#include "stage/actions/InstantActions.h"
#include "stage/actions/IntervalActions.h"
#include "storage/Localisation.h"
#include "table/CCdealCards.h"

namespace {

// A card leaves the shoe at this share of its size and grows on its way.
constexpr float kShoeScale = 0.6f;
// Half a turn: the card narrows to its edge, then widens with its face up.
constexpr float kHalfTurn = 0.09f;
// A total fades in; a changed one pops from this size.
constexpr float kTotalFade = 0.15f;
constexpr float kTotalPop = 1.3f;
// The last card dealt of the four rests this long before the first turns.
constexpr float kRestAfterDeal = 0.08f;
// The reveal's clock on the dealing layer: steps start on time, whatever the frames.
constexpr char kClockKey[] = "reveal";

const char* sideName(int side) {
    return side == RevealSequence::kPlayer ? "player" : "banker";
}

// A card's back is its first child, drawn over the face, so hiding it shows the card.
stage::Node* backOf(stage::Sprite* card) {
    return card && !card->getChildren().empty() ? card->getChildren().front().get() : nullptr;
}

// Only the last digit counts: ranks 7 and 8 add up to 15 and give 5.
int handTotal(const TPokerCard* cards, int count) {
    int total = 0;
    for (int i = 0; i < count; ++i) total += cards[i].rank;
    return total % 10;
}

}  // namespace

RevealSequence::Round RevealSequence::fromTable() {
    TBaccaratDestop* table = BaccaratControl::shared().getBaccaratDesktop();
    Round round;
    for (int side : {kPlayer, kBanker}) {
        TPokerCard cards[3];
        const int n =
            table->dealtCards(side == kPlayer ? kBaccaratPlayerSeat : kBaccaratBankerSeat, cards);
        // Each side is shown with at least two cards, while the totals below add up only the cards
        // really dealt.
        round.cards[side] = n > 2 ? 3 : 2;
        round.twoCardTotal[side] = handTotal(cards, n < 2 ? n : 2);
        round.total[side] = handTotal(cards, n < 3 ? n : 3);
    }
    return round;
}

// The resting places and the scale are read from the sprites as they stand, so this must run
// before any deal has moved or shrunk them.
void RevealSequence::attach(CCdealCards* cards, stage::Label* playerTotal,
                            stage::Label* bankerTotal) {
    layer = cards;
    totals[kPlayer] = playerTotal;
    totals[kBanker] = bankerTotal;
    if (!layer) return;
    for (int side : {kPlayer, kBanker}) {
        for (int index = 0; index < 3; ++index) {
            if (stage::Sprite* sprite = card(side, index)) {
                slots[side][index] = sprite->getPosition();
                cardScale = sprite->getScaleX();
            }
        }
    }
    shoe = layer->getShoe() ? layer->getShoe()->getPosition() : stage::Vec2();
}

stage::Sprite* RevealSequence::card(int side, int index) const {
    return layer ? layer->getCard(side, index) : nullptr;
}

stage::Label* RevealSequence::totalLabel(int side) const {
    return totals[side];
}

void RevealSequence::start(const Round& dealt, float atPace, Noted onNoted,
                           std::function<void()> onDone) {
    // An earlier round is played out, its done call-back included, before its state is
    // overwritten; if it is waiting on a hold, only its cards are settled.
    if (running) finish();
    if (layer) layer->stopSweep();
    round = dealt;
    pace = atPace;
    noted = std::move(onNoted);
    done = std::move(onDone);
    for (auto& side : cardStates) {
        for (CardState& state : side) state = {};
    }
    for (int side : {kPlayer, kBanker}) {
        // Settled once per round, so a held side keeps its hold for the third card too. Both
        // call-backs must be set, as waitFor calls open without asking.
        held[side] = sideHold.holds && sideHold.open && sideHold.holds(side);
        if (stage::Sprite* third = card(side, 2)) third->setVisible(false);
    }
    // A call-back from an earlier round's hold carries the old number, and opened() ignores it.
    ++ticket;
    running = true;
    finishing = false;
    waiting = false;
    build(round);
    at = 0;
    clock = 0;
    due = 0;
    if (layer) layer->schedule(kClockKey, [this](float dt) { tick(dt); });
    next();
}

void RevealSequence::build(const Round& dealt) {
    steps.clear();
    for (int index = 0; index < 2; ++index) {
        steps.push_back({Kind::deal, kPlayer, index, kDealGap});
        steps.push_back({Kind::deal, kBanker, index, kDealGap});
    }
    // The earlier deals overlap, one every kDealGap; the last one lasts its whole flight and a
    // rest, so no card turns while it is still in the air.
    steps.back().seconds = kDealFlight + kRestAfterDeal;
    // A held side waits for the player after the other side has shown.
    const int first = held[kPlayer] && !held[kBanker] ? kBanker : kPlayer;
    // With only Player held, Banker goes first; with both or neither held, Player does.
    addSide(first, 0, 2, held[first]);
    addSide(1 - first, 0, 2, held[1 - first]);
    // Third cards always run Player before Banker, each dealt and turned in full before the next
    // side's begins.
    for (int side : {kPlayer, kBanker}) {
        if (dealt.cards[side] < 3) continue;
        steps.push_back({Kind::beat, side, 0, kThirdCardBeat});
        steps.push_back({Kind::deal, side, 2, kDealFlight});
        addSide(side, 2, 3, held[side]);
    }
    steps.push_back({Kind::beat, kPlayer, 0, kLastBeat});
}

void RevealSequence::addSide(int side, int from, int to, bool isHeld) {
    if (isHeld) {
        // The step's card field carries the first card of the wait, 0 or 2, which waitFor and
        // opened read back. It has no length, since the hold decides how long it takes.
        steps.push_back({Kind::wait, side, from, 0});
    } else {
        for (int index = from; index < to; ++index)
            steps.push_back({Kind::turn, side, index, kTurnSeconds});
    }
    // The two-card totals are called before the next card turns.
    steps.push_back({Kind::total, side, 0, from == 0 ? kCallPause : 0});
}

void RevealSequence::next() {
    while (at < steps.size() && (finishing || clock >= due)) {
        // The index moves on before the step is performed: waitFor and opened rely on finding the
        // current step at steps[at - 1].
        const Step step = steps[at++];
        perform(step, finishing);
        // Adding to due and not to the clock keeps a late frame from delaying what follows: if one
        // frame passes two due times, both steps run in it.
        due += step.seconds * pace;
        if (waiting) return;
    }
    // The last step (a beat) has its time too.
    if (at < steps.size() || (!finishing && clock < due)) return;
    if (layer) layer->unschedule(kClockKey);
    running = false;
    finishing = false;
    if (done) done();
}

void RevealSequence::tick(float dt) {
    // The clock stands still during a wait, so the player's time on the cards is not charged to
    // later steps.
    if (waiting || finishing) return;
    clock += dt;
    next();
}

void RevealSequence::finish() {
    if (!running || finishing) return;
    finishing = true;
    settleCards();
    // During a wait the remaining steps have to stay put until opened() resumes them.
    if (!waiting) next();
}

void RevealSequence::perform(const Step& step, bool instant) {
    switch (step.kind) {
        case Kind::deal:
            deal(step.side, step.card, instant);
            break;
        case Kind::turn:
            turn(step.side, step.card, instant);
            break;
        case Kind::total:
            showTotal(step.side, instant);
            break;
        case Kind::wait:
            waitFor(step.side);
            break;
        case Kind::beat:
            break;
    }
}

void RevealSequence::deal(int side, int index, bool instant) {
    // Marked even without a sprite, so the round's state stays right when nothing can be drawn.
    cardStates[side][index].dealt = true;
    stage::Sprite* sprite = card(side, index);
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->setVisible(true);
    sprite->setColor({255, 255, 255});
    if (stage::Node* back = backOf(sprite)) back->setVisible(true);
    if (instant) {
        sprite->setPosition(slots[side][index]);
        sprite->setScale(cardScale);
        return;
    }
    playerEffect("dealCard.ogg", false);
    sprite->setPosition(shoe);
    sprite->setScale(cardScale * kShoeScale);
    const float seconds = kDealFlight * pace;
    sprite->runAction(stage::Spawn::create({stage::MoveTo::create(seconds, slots[side][index]),
                                            stage::ScaleTo::create(seconds, cardScale)}));
}

void RevealSequence::turn(int side, int index, bool instant) {
    // Set as the turn begins, not when it ends: a settle in mid-turn then leaves the card face up,
    // and showTotal knows that the third card counts.
    cardStates[side][index].faceUp = true;
    if (noted) noted(formatStr("turn-%s-%d", sideName(side), index + 1));
    stage::Sprite* sprite = card(side, index);
    if (!sprite) return;
    sprite->stopAllActions();
    // The deal flight may have been cut short just above, so the card is put in its slot at full
    // size before it turns.
    sprite->setPosition(slots[side][index]);
    sprite->setScale(cardScale);
    stage::Node* back = backOf(sprite);
    if (instant) {
        if (back) back->setVisible(false);
        return;
    }
    const float half = kHalfTurn * pace;
    // Only the width changes: it shrinks to 0, the back is hidden while the card is edge-on, and
    // it widens again, 0.18 s in all at pace 1.
    sprite->runAction(stage::Sequence::create(
        {stage::ScaleTo::create(half, 0, cardScale), stage::CallFunc::create([back] {
             if (back) back->setVisible(false);
         }),
         stage::ScaleTo::create(half, cardScale, cardScale)}));
}

void RevealSequence::showTotal(int side, bool instant) {
    const bool third = cardStates[side][2].faceUp;
    // The same step serves both calls, the two-card total and the one after the third card has
    // turned.
    const int total = third ? round.total[side] : round.twoCardTotal[side];
    stage::Label* label = totalLabel(side);
    if (!label) return;
    label->stopAllActions();
    label->setString(formatStr("%d", total));
    label->setScale(1);
    // An instant total appears without voice or fade, so hurrying a round does not stack up
    // sounds.
    if (instant) {
        label->setOpacity(255);
        return;
    }
    playVoice(formatStr("%sTotal%d_zh.ogg", sideName(side), total));
    if (third) {
        label->setOpacity(255);
        label->setScale(kTotalPop);
        label->runAction(stage::ScaleTo::create(kTotalFade * pace, 1));
    } else {
        label->runAction(stage::FadeIn::create(kTotalFade * pace));
    }
}

void RevealSequence::waitFor(int side) {
    const int from = steps[at - 1].card;
    std::vector<stage::Sprite*> cards;
    // From 0 this takes the first two cards, from 2 the third alone.
    for (int index = from; index < (from == 2 ? 3 : 2); ++index) cards.push_back(card(side, index));
    // Set before open is called, since a hold may answer at once and opened() ignores an answer
    // when nothing is waiting.
    waiting = true;
    const int mine = ticket;
    sideHold.open(side, cards, [this, mine] { opened(mine); });
}

void RevealSequence::opened(int forTicket) {
    if (forTicket != ticket || !waiting) return;
    const Step& wait = steps[at - 1];
    const int from = wait.card;
    // Turned instantly, without the narrowing animation, as the hold has already had its time with
    // these cards.
    for (int index = from; index < (from == 2 ? 3 : 2); ++index) turn(wait.side, index, true);
    waiting = false;
    // The steps after the wait count from now; opened from inside open(),
    // the clock's next tick goes on.
    due = clock;
    if (finishing && layer) {
        // While finishing, tick does nothing, so something else must resume the steps. An action
        // on the layer does it later, which avoids entering next() again from inside open(), and
        // the ticket is checked once more in case a new round has begun.
        layer->runAction(stage::CallFunc::create([this, forTicket] {
            if (forTicket == ticket && running && !waiting) next();
        }));
    }
}

void RevealSequence::settleCards() {
    for (int side : {kPlayer, kBanker}) {
        for (int index = 0; index < 3; ++index) {
            const CardState& state = cardStates[side][index];
            stage::Sprite* sprite = card(side, index);
            // A card not dealt yet is left alone, so a hidden third card does not show early.
            if (!state.dealt || !sprite) continue;
            sprite->stopAllActions();
            sprite->setPosition(slots[side][index]);
            sprite->setScale(cardScale);
            if (stage::Node* back = backOf(sprite)) back->setVisible(!state.faceUp);
        }
        if (stage::Label* label = totalLabel(side)) {
            label->stopAllActions();
            label->setScale(1);
            // An opacity of 0 means the total has not begun to show and must stay hidden; a
            // half-faded one is completed.
            if (label->getOpacity() > 0) label->setOpacity(255);
        }
    }
}
