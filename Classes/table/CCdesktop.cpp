/*
 * Runs the table screen: turns touches and buttons into bets on the shared BaccaratControl and
 * leaves the drawing to parts attached once the scene is loaded. A round goes from dealRound
 * through the reveal to roundEndAction, then through the payout flights to settleJettonCallBack,
 * which reopens betting. Next, the first bet or roundEndDelayCallback, whichever comes sooner,
 * clears the table and sends out the computer players' chips. Two flags held by the input part
 * steer this: betting open gates most buttons, and round prepared keeps that clearing to once a
 * round.
 */
#include "table/CCdesktop.h"

#include <algorithm>
#include <iterator>

#include "audio/PokerAudio.h"
#include "audio/PokerMusic.h"
#include "baccarat/TBaccaratAI.h"
#include "baccarat/TBaccaratDestop.h"
#include "cards/PublicRandom.h"
#include "control/BaccaratControl.h"
#include "control/BetLimits.h"
#include "control/GameCenter.h"
#include "frame/BindingConvention.h"
#include "frame/CCBMyReader.h"
#include "frame/TouchHelpers.h"
#include "stage/actions/CompositeActions.h"
#include "stage/actions/InstantActions.h"
#include "stage/actions/IntervalActions.h"
#include "stage/base/Log.h"
#include "storage/Localisation.h"
#include "table/ChipZone.h"
#include "widgets/CCinfoShow.h"
#include "widgets/MatchResultOpening.h"
#include "widgets/quitChoose.h"

namespace {

// Seats the scene file shows: the player and four computer players.
constexpr int kShownSeats = 5;
// Z-order of the score panel once it has been opened: above the table's pop-ups.
constexpr int kPanelZOrder = 101;
// Chips set down together sound as at most two at a time (the sound lasts 0.2 s).
constexpr int kChipSoundsAtOnce = 2;
constexpr float kChipSoundSeconds = 0.2f;
constexpr float kBlockSoundSeconds = 0.3f;

// Asked for anew at each use, so the table keeps no pointer to it from one round to the next.
TBaccaratDestop* table() {
    return BaccaratControl::shared().getBaccaratDesktop();
}

void click() {
    playerEffect(kClickSound, false);
}

void shadow(stage::Label* label) {
    if (label) label->enableShadow({1, -1}, 1, 1);
}

// The plate a stake label lies on: its parent, unless that is the table itself.
stage::Node* plateOf(const stage::RefPtr<stage::Label>& label) {
    // A label laid straight on the table has the table as its parent. Passed on as a plate, that
    // would give chipZoneOf the whole table, so such a label counts as having none, as does a
    // missing label.
    stage::Node* parent = label ? label->getParent() : nullptr;
    return dynamic_cast<CCdesktop*>(parent) ? nullptr : parent;
}

// The raw nodes held in `fields`.
template <typename T, std::size_t N>
void copyNodes(const stage::RefPtr<T> (&fields)[N], T* (&nodes)[N]) {
    // The copies own nothing: the RefPtr fields keep the nodes alive, so a part must not use its
    // copies once the table has let go of them. Both arrays share N, so a difference in length
    // fails to compile.
    for (std::size_t k = 0; k < N; ++k) nodes[k] = fields[k].get();
}

}  // namespace

// --- Binding ---

const MemberTable<CCdesktop>& CCdesktop::memberTable() {
    // Array names fill their fields in index order, so the five area lists must all keep the same
    // order: one area number picks the back, both stake labels and the sprite. Chip names start at
    // 1 while kinds start at 0, so kind 0 is "jeton1".
    static const MemberTable<CCdesktop> members =
        MemberTable<CCdesktop>(CCB_BIND_SITE,
                               {{"countPanel", &CCdesktop::countPanel},
                                {"levelTitle", &CCdesktop::levelTitle},
                                {"myScorePanel", &CCdesktop::myScorePanel},
                                {"bankerPos", &CCdesktop::bankerPos},
                                {"dealPoker", &CCdesktop::dealPoker},
                                {"rank", &CCdesktop::rank},
                                {"slot1", &CCdesktop::slot1},
                                {"slot2", &CCdesktop::slot2},
                                {"rankPlate", &CCdesktop::rankPlate},
                                {"daysPlate", &CCdesktop::daysPlate},
                                {"achieveButton", &CCdesktop::achieveButton},
                                {"messagePlace", &CCdesktop::messagePlace},
                                {"winnerBanner", &CCdesktop::winnerBanner},
                                {"winnerText", &CCdesktop::winnerText},
                                {"betsBanner", &CCdesktop::betsBanner},
                                {"dealButton", &CCdesktop::dealButton},
                                {"roundBar", &CCdesktop::roundBar},
                                {"autoChoices", &CCdesktop::autoChoices},
                                {"autoCounter", &CCdesktop::autoCounter},
                                {"openButton", &CCdesktop::openButton},
                                {"roundNum", &CCdesktop::roundNum},
                                {"matchNumTitle_localize", &CCdesktop::matchNumTitle},
                                {"leftCards", &CCdesktop::leftCards},
                                {"playerPoint", &CCdesktop::playerPoint},
                                {"bankerPoint", &CCdesktop::bankerPoint},
                                {"highestPay", &CCdesktop::highestPay},
                                {"bankerScore", &CCdesktop::bankerScore},
                                {"playerScore", &CCdesktop::playerScore}})
            .withArray(&CCdesktop::jetons, numberedNames("jeton%d", 1, kBaccaratChipKinds))
            .withArray(&CCdesktop::areaBacks,
                       {"playerBack", "bankerBack", "tieBack", "playerPairBack", "bankerPairBack"})
            .withArray(&CCdesktop::selfBetLabels, {"playerSelfBet", "bankerSelfBet", "tieSelfBet",
                                                   "playerPairSelfBet", "bankerPairSelfBet"})
            .withArray(&CCdesktop::betLabels,
                       {"playerBet", "bankerBet", "tieBet", "playerPairBet", "bankerPairBet"})
            // Seat 0's chips come from the tray, not from a portrait.
            .withArray(&CCdesktop::seatNodes,
                       {"", "playerPos1", "playerPos2", "playerPos3", "playerPos4"})
            .withArray(&CCdesktop::nameLabels, numberedNames("player%dName", 0, kShownSeats))
            .withArray(&CCdesktop::scoreLabels, numberedNames("player%dScore", 0, kShownSeats))
            .withArray(&CCdesktop::updateScoreLabels,
                       numberedNames("player%dUpdateScore", 0, kShownSeats))
            .withPart(&CCdesktop::feltRoads, FeltRoads::memberTable());
    return members;
}

const SelectorTable<CCdesktop>& CCdesktop::selectorTable() {
    static const SelectorTable<CCdesktop> selectors{
        {"homeClick:", &CCdesktop::homeClick},   {"scoresClick:", &CCdesktop::scoresClick},
        {"setupClick:", &CCdesktop::setupClick}, {"toolsClick:", &CCdesktop::toolsClick},
        {"helpClick:", &CCdesktop::helpClick},   {"resultClick:", &CCdesktop::resultClick},
        {"playClick:", &CCdesktop::playClick},   {"cleanClick:", &CCdesktop::cleanClick},
        {"sameClick:", &CCdesktop::sameClick},   {"honorClick:", &CCdesktop::honorClick},
        {"undoClick:", &CCdesktop::undoClick},   {"doubleClick:", &CCdesktop::doubleClick},
        {"autoClick:", &CCdesktop::autoClick},   {"autoRoundsClick:", &CCdesktop::autoRoundsClick},
        {"openClick:", &CCdesktop::openClick}};
    return selectors;
}

const CallbackTable<CCdesktop>& CCdesktop::callbackTable() {
    static const CallbackTable<CCdesktop> callbacks{
        {"newMatchCallback", &CCdesktop::newMatchCallback}};
    return callbacks;
}

// --- Loading ---

void CCdesktop::nodeLoaded(stage::Node*, stage::NodeLoader*) {
    flights.forgetAll();
}

void CCdesktop::afterLoadFromCCB() {
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // Must precede attachParts, which copies seatNodes and areaSprites into the parts; filled in
    // later, the parts would miss them. The tray's chip of kind 1 stands in as seat 0's place, and
    // clearDesktopInfo sends chips back to that same sprite.
    seatNodes[0] = jetons[1];
    for (int area = 0; area < kBaccaratAreaNum; ++area) areaSprites[area] = areaBacks[area].get();
    attachParts();
    shadowLabels();
    // The panel waits off the edge out of sight until the road button shows it.
    if (myScorePanel) myScorePanel->setVisible(false);
    feltRoads.clear();
    showMatchInfo();
    showRoundInfo();
    runTimeline("new match");
    // Betting stays shut while the opening timeline plays; newMatchCallback is what opens it.
    input.setBettingOpen(false);
    playMusic(this);
}

// Each part gets its own struct of raw pointers, so one node can serve several: the tray chips go
// to board, input and shortcuts, the area sprites to input, flights, presenter and bettingCall. A
// new scene node needs its entry in memberTable first, then its line here.
void CCdesktop::attachParts() {
    TableBoard::Nodes labels;
    labels.matchNumTitle = matchNumTitle.get();
    labels.levelTitle = levelTitle.get();
    labels.highestPay = highestPay.get();
    copyNodes(jetons, labels.chips);
    copyNodes(seatNodes, labels.seats);
    copyNodes(nameLabels, labels.names);
    copyNodes(scoreLabels, labels.money);
    labels.roundNum = roundNum.get();
    labels.leftCards = leftCards.get();
    copyNodes(selfBetLabels, labels.ownStakes);
    copyNodes(betLabels, labels.allStakes);
    labels.playerScore = playerScore.get();
    labels.bankerScore = bankerScore.get();
    labels.rank = rank.get();
    labels.slot1 = slot1.get();
    labels.slot2 = slot2.get();
    board.attach(labels);

    BettingInput::Touchables touchables;
    copyNodes(jetons, touchables.chips);
    std::copy(std::begin(areaSprites), std::end(areaSprites), touchables.areas);
    touchables.scorePanel = myScorePanel.get();
    input.attach(touchables);

    ChipFlights::Places places;
    copyNodes(seatNodes, places.seats);
    places.bank = bankerPos.get();
    std::copy(std::begin(areaSprites), std::end(areaSprites), places.areas);
    for (int area = 0; area < kBaccaratAreaNum; ++area)
        places.zones[area] =
            chipZoneOf(areaSprites[area], {plateOf(selfBetLabels[area]), plateOf(betLabels[area])});
    flights.attach(places);

    taps.attach({&feltRoads, rankPlate.get(), daysPlate.get()});

    RoundPresenter::Nodes shown;
    shown.cards = dealPoker.get();
    shown.playerPoint = playerPoint.get();
    shown.bankerPoint = bankerPoint.get();
    shown.winnerBanner = winnerBanner.get();
    shown.winnerText = winnerText.get();
    std::copy(std::begin(areaSprites), std::end(areaSprites), shown.areas);
    copyNodes(updateScoreLabels, shown.roundLabels);
    shown.achieveButton = achieveButton.get();
    presenter.attach(shown);

    reveal.attach(dealPoker.get(), playerPoint.get(), bankerPoint.get());
    RevealSequence::SideHold hold;
    // Asked when the cards are revealed, not now, so it goes by the setting and the stakes of the
    // round being dealt. The -1 of squeezedSide stands for holding neither hand.
    hold.holds = [this](int side) { return side == squeezedSide(); };
    // cardSqueeze is only created further down. The lambda captures this and reads the member when
    // it is called, which works as long as no reveal starts before attachParts has ended.
    hold.open = [this](int, const std::vector<stage::Sprite*>& cards,
                       std::function<void()> opened) {
        cardSqueeze->hold(cards, std::move(opened));
    };
    reveal.setSideHold(std::move(hold));

    BettingCall::Nodes called;
    called.banner = betsBanner.get();
    std::copy(std::begin(areaSprites), std::end(areaSprites), called.areas);
    called.dealButton = dealButton.get();
    bettingCall.attach(called);
    RoundShortcuts::Nodes buttons;
    copyNodes(jetons, buttons.chips);
    buttons.bar = roundBar.get();
    buttons.autoChoices = autoChoices.get();
    buttons.autoCounter = autoCounter.get();
    shortcuts.attach(buttons);

    // Above the table, so a drag that begins on a waiting card is the squeeze's.
    cardSqueeze = CardSqueeze::create(kTouchPriority);
    addChild(cardSqueeze);
    cardSqueeze->setOpenButton(openButton.get());
}

void CCdesktop::shadowLabels() {
    shadow(nameLabels[0].get());
    shadow(scoreLabels[0].get());
    shadow(bankerPoint.get());
    shadow(playerPoint.get());
    for (const auto& label : updateScoreLabels) shadow(label.get());
}

// --- Labels from the controller ---

void CCdesktop::showMatchInfo() {
    board.showMatch();
}

void CCdesktop::showRoundInfo() {
    board.showRoundNumber(false);
    board.showCardsLeft();
    showRank();
    showBetInfo(true);
}

void CCdesktop::showBetInfo(bool full) {
    board.showStakes(full);
    // The glow depends on the stakes, so whatever redraws them refreshes it too.
    showDealGlow();
}

// The two -1 stand for all areas and all chip kinds. dealRound tests the same count, so the button
// glows just when a deal would not be turned down for lack of a stake; with betting shut it goes
// dark, whatever lies on the table.
void CCdesktop::showDealGlow() {
    bettingCall.glowDeal(input.isBettingOpen() &&
                         BaccaratControl::shared().getBetJetton(0, -1, -1) > 0);
}

void CCdesktop::showRank() {
    board.showRank();
}

// --- Touches and betting ---

stage::Vec2 CCdesktop::touchPoint(stage::Touch& touch) {
    return getTruePositon(this, convertTouchToNodeSpace(touch));
}

stage::Vec2 CCdesktop::worldPositionOf(stage::Node* node) {
    // A node's position is given in its parent's space, which is why the parent goes along and not
    // the node. A null node gives the origin.
    return node ? getTruePositon(node->getParent(), node->getPosition()) : stage::Vec2();
}

bool CCdesktop::onTouchBegan(stage::Touch& touch) {
    // The open roads view is modal: its own menus and views take the touches.
    if (!input.isPanelHidden()) return false;
    // A touch that hurries a reveal or payout along is used up by it: claiming it here keeps it
    // from also picking a chip or pressing an area.
    if (finishRunningStep()) return true;
    const stage::Vec2 point = touchPoint(touch);
    if (taps.begin(point)) return true;
    const int kind = input.chipAt(point);
    if (kind >= 0) {
        pickChip(kind);
        return true;
    }
    // The input part hears of the press even where no area lies under the finger and area is null;
    // the touch itself is then left unclaimed.
    stage::Sprite* area = input.areaAt(point);
    selectedPay(area);
    return area != nullptr;
}

void CCdesktop::onTouchEnded(stage::Touch& touch) {
    const stage::Vec2 point = touchPoint(touch);
    // Comes ahead of both returns below, so lifting the finger ends the repeated bets wherever it
    // is lifted. Left scheduled, touchedCallback would go on laying chips.
    unschedule(&CCdesktop::touchedCallback);
    if (taps.isHeld()) {
        openTapped(taps.end(point));
        return;
    }
    if (!input.canBet()) return;
    for (stage::Sprite* area : areaSprites) {
        if (input.takes(area, point)) bet(input.selectedChip(), area, 0);
    }
}

void CCdesktop::pickChip(int kind) {
    if (kind < 0 || kind >= kBaccaratChipKinds) return;
    playerEffect("selectJetton.ogg", false);
    input.pick(kind);
    // Timelines count from 1 and kinds from 0: kind 2 plays "select slot3". The range check above
    // keeps a wrong kind from asking for a timeline outside the tray's chips.
    runTimeline(formatStr("select slot%d", kind + 1));
}

void CCdesktop::betOnArea(int area) {
    if (area < 0 || area >= kBaccaratAreaNum || !input.canBet()) return;
    bet(input.selectedChip(), areaSprites[area], 0);
}

void CCdesktop::openTapped(TableTaps::Place place) {
    switch (place) {
        case TableTaps::Roads:
            resultClick(nullptr);
            break;
        case TableTaps::Rank:
            rankClick(nullptr);
            break;
        case TableTaps::Days:
            daysClick(nullptr);
            break;
        case TableTaps::None:
            break;
    }
}

void CCdesktop::selectedPay(stage::Sprite* area) {
    if (input.press(area)) schedule(&CCdesktop::touchedCallback, kFirstRepeatSeconds);
}

void CCdesktop::touchedCallback(float) {
    // The first call comes after kFirstRepeatSeconds; scheduling itself again here moves on to
    // kRepeatSeconds for the chips that follow while the finger stays down. canBet is asked at
    // each repeat, since betting can shut during a long press.
    schedule(&CCdesktop::touchedCallback, kRepeatSeconds);
    if (input.canBet()) bet(input.selectedChip(), input.pressedArea(), 0);
}

stage::Sprite* CCdesktop::areaSprite(int area) const {
    return area >= 0 && area < kBaccaratAreaNum ? areaSprites[area] : nullptr;
}

void CCdesktop::refuse(const std::string& message) {
    // A rebet refused chip by chip sounds once, not once a chip.
    playerEffectAtMost("block.ogg", 1, kBlockSoundSeconds);
    showMessage(message, kRefusalSeconds);
}

void CCdesktop::showMessage(const std::string& text, float seconds) {
    ShowMessage(messagePlace ? messagePlace.get() : static_cast<stage::Node*>(this), text, seconds);
}

// Lays one chip of the player's: checks it, readies the table if this is the round's first, then
// flies the chip and books the stake. Taps, held presses, betOnArea and repeatLastBets all come
// through here, so a rule added here holds for each of them.
void CCdesktop::bet(stage::Sprite* chip, stage::Sprite* area, float delay) {
    const int a = input.areaIndex(area);
    if (!chip || a < 0) return;
    // More than a test: after the match's end this call also shows the closing message, which is
    // the answer a late bet gets.
    if (isMatchEnd()) return;
    BaccaratControl& control = BaccaratControl::shared();
    const int kind = input.kindOf(chip);
    // The chip count is checked before the first touch clears the last round.
    if (humanChipRefusal(control, a, kind) == ChipRefusal::tooManyChips) {
        refuse(BettingInput::refusalOf(kind, a));
        return;
    }
    // The round's first chip does the work of roundEndDelayCallback and calls the pending one off.
    // The clearing must precede the computer bets: cleanClick with a null sender clears each seat,
    // and would take their new chips along if it came second.
    if (!input.isRoundPrepared()) {
        unschedule(&CCdesktop::roundEndDelayCallback);
        cleanClick(nullptr);
        showComputerBetAction();
        input.setRoundPrepared(true);
    }
    // Asked only now, so that the chip is judged by the state the clearing left behind.
    const std::string refusal = BettingInput::refusalOf(kind, a);
    if (!refusal.empty()) {
        refuse(refusal);
        return;
    }
    playBetEffect();
    stage::Sprite* flying = playJettonAction(chip, worldPositionOf(chip), area, delay, nullptr);
    // The player's chips carry the bare kind as their tag, whereas those of the computer seats
    // pack bet index, seat, area and kind together.
    flying->setTag(kind);
    flights.lay(0, a, flying);
    // Booked at once, not on landing, so the next chip's refusal check already counts this one
    // even while it is in the air.
    control.betJetton(a, kind);
    showBetInfo(false);
}

stage::Sprite* CCdesktop::playJettonAction(stage::Sprite* chip, stage::Vec2 from,
                                           stage::Sprite* area, float delay,
                                           void (CCdesktop::*callBack)(stage::Node*)) {
    return flights.flyOnto(chip, from, area, delay, flightCall(callBack));
}

void CCdesktop::playJettonAndRelease(stage::Sprite* chip, stage::Node* target, float baseDelay,
                                     float spread, stage::Sprite* copyFrom,
                                     void (CCdesktop::*callBack)(stage::Node*)) {
    flights.flyHome(chip, target, baseDelay, spread, copyFrom, flightCall(callBack));
}

ChipFlights::FlightCall CCdesktop::flightCall(void (CCdesktop::*operation)(stage::Node*)) {
    // An empty call means nothing is to be done on landing. Wrapping a null member pointer instead
    // would give a call that looks set and has undefined behaviour when made.
    if (!operation) return {};
    return [this, operation](stage::Node* chip) { (this->*operation)(chip); };
}

void CCdesktop::releaseSprite(stage::Node* node) {
    ChipFlights::release(node);
}

void CCdesktop::playBetEffect() {
    playerEffectAtMost("jettonBet.ogg", kChipSoundsAtOnce, kChipSoundSeconds);
}

// --- Computer bets ---

void CCdesktop::showComputerBetAction() {
    BaccaratControl& control = BaccaratControl::shared();
    if (control.isMatchEnd()) return;
    control.computerBet();
    for (int seat = 1; seat < kBaccaratSeatNum; ++seat) {
        TBaccaratAI* ai = control.readUserInfo(seat).ai;
        // A seat without a name label in the scene, or without a computer player, throws no chips.
        if (!nameLabels[seat] || !ai) continue;
        for (int j = 0; j < ai->getBetNum(); ++j) {
            const BacAIBet planned = ai->getBet(j);
            // These stakes are booked by computerBetCallback as each chip lands, so the totals
            // grow with the pile. A deal pressed before then has instantShowComputerBetAction book
            // the rest.
            stage::Sprite* chip = playJettonAction(
                jetons[planned.chip].get(), worldPositionOf(seatNodes[seat].get()),
                areaSprites[planned.area], planned.delay, &CCdesktop::computerBetCallback);
            // computerBetCallback has nothing but the sprite to go by, so the tag must be on it
            // before it lands. It is also how instantShowComputerBetAction finds this very chip
            // among others on the area.
            chip->setTag(ChipFlights::tagOf({j, seat, planned.area, planned.chip}));
            flights.lay(seat, planned.area, chip);
        }
    }
}

void CCdesktop::computerBetCallback(stage::Node* chip) {
    const ChipFlights::ComputerChip thrown = ChipFlights::computerChipOf(chip->getTag());
    BaccaratControl& control = BaccaratControl::shared();
    TBaccaratAI* ai = control.readUserInfo(thrown.seat).ai;
    // Guards against booking a bet twice, as this runs both for a landing chip and straight from
    // instantShowComputerBetAction. The status call below must stay after it, since the check has
    // to see the bet as it stood before.
    if (ai && !ai->getBet(thrown.betIndex).placed)
        control.betJetton(thrown.seat, thrown.area, thrown.kind);
    control.setComputerBetStatus(thrown.seat, thrown.betIndex);
    showBetInfo(true);
}

// Books the computer bets that have not landed when the player deals. Each such chip is taken out
// by its tag and replaced by one with no delay and no landing call, and the booking is done here
// by hand, so the round starts with these stakes counted.
void CCdesktop::instantShowComputerBetAction() {
    BaccaratControl& control = BaccaratControl::shared();
    if (control.isMatchEnd()) return;
    for (int seat = 1; seat < kBaccaratSeatNum; ++seat) {
        TBaccaratAI* ai = control.readUserInfo(seat).ai;
        if (!nameLabels[seat] || !ai) continue;
        for (int j = 0; j < ai->getBetNum(); ++j) {
            const BacAIBet planned = ai->getBet(j);
            if (planned.placed) continue;
            const int tag = ChipFlights::tagOf({j, seat, planned.area, planned.chip});
            if (!flights.takeTagged(seat, planned.area, tag)) {
                stage::log("error");
                continue;
            }
            stage::Sprite* chip =
                playJettonAction(jetons[planned.chip].get(), worldPositionOf(seatNodes[seat].get()),
                                 areaSprites[planned.area], 0, nullptr);
            chip->setTag(tag);
            flights.lay(seat, planned.area, chip);
            computerBetCallback(chip);
        }
    }
}

// --- Clearing and buttons ---

void CCdesktop::clearDesktopInfo(bool ownOnly) {
    // The first argument is how many seats to clear, counted from seat 0: 1 takes the player's
    // chips alone, kBaccaratSeatNum takes everyone's. The controller's stakes are cleared to match
    // before the labels are redrawn from them.
    flights.takeBack(ownOnly ? 1 : kBaccaratSeatNum, jetons[1].get());
    BaccaratControl::shared().clearBet(ownOnly);
    presenter.hidePointsAndAreas();
    board.showRoundNumber(true);
    showBetInfo(true);
}

void CCdesktop::cleanClick(stage::Ref* sender) {
    click();
    if (!input.isBettingOpen()) return;
    if (dealPoker) dealPoker->runTimeline("clean cards");
    // The sender doubles as a switch. A press on the button passes a sender and clears only the
    // player's own stakes; calls from within the table pass null and clear all seats for a new
    // round.
    clearDesktopInfo(sender != nullptr);
    shortcuts.showBar(true);
}

void CCdesktop::sameClick(stage::Ref* sender) {
    click();
    if (!input.isBettingOpen()) return;
    // With the rebet already down, the same button deals, so two presses repeat a round.
    if (shortcuts.isRebetDown()) {
        dealRound();
        return;
    }
    repeatLastBets(sender);
}

// Lays last round's stakes again chip by chip through bet, so each chip meets the limits by itself
// and those refused are left out while the others go down. If the round is not prepared yet, the
// first chip clears the table and brings in the computer bets.
void CCdesktop::repeatLastBets(stage::Ref* sender) {
    cleanClick(sender);
    BaccaratControl& control = BaccaratControl::shared();
    for (int area = 0; area < kBaccaratAreaNum; ++area) {
        for (int kind = 0; kind < kBaccaratChipKinds; ++kind) {
            const int times = control.getPrevBetJetton(0, area, kind);
            for (int i = 0; i < times; ++i) {
                // Scatters the landings: a draw of 50 waits 0.25 s. The cast comes before the
                // division because whole-number division would turn a draw of 50 into 0.
                bet(jetons[kind].get(), areaSprites[area],
                    static_cast<float>(myPublicRandom(100)) / 200);
            }
        }
    }
}

void CCdesktop::homeClick(stage::Ref*) {
    click();
    if (!input.isBettingOpen()) return;
    // With the match over there is nothing to lose, so the table is left without asking. Otherwise
    // the dialog is given this table as its target, and homeClickCallback leaves only on its ok.
    if (BaccaratControl::shared().isMatchEnd()) {
        homeClickCallback(nullptr);
        return;
    }
    auto* dialog = dynamic_cast<quitChoose*>(CCBMyReader::showLayer("quitChoose.ccbi", 0));
    if (!dialog) return;
    dialog->callbackTarget = this;
    dialog->okCallback = quitChoose::callbackOf(&CCdesktop::homeClickCallback);
}

void CCdesktop::homeClickCallback(stage::Ref*) {
    CCBMyReader::showScence("mainInterface.ccbi");
}

// This and the next five handlers click at any time but open their layer only while betting is
// open, so none is opened over a running deal or payout.
void CCdesktop::scoresClick(stage::Ref*) {
    click();
    if (input.isBettingOpen()) CCBMyReader::showLayer("scoresTable.ccbi", 0);
}

void CCdesktop::setupClick(stage::Ref*) {
    click();
    if (input.isBettingOpen()) CCBMyReader::showLayer("gameSetup.ccbi", 0);
}

void CCdesktop::helpClick(stage::Ref*) {
    click();
    if (input.isBettingOpen()) CCBMyReader::showLayer("helpMain.ccbi", 0);
}

void CCdesktop::rankClick(stage::Ref*) {
    click();
    if (input.isBettingOpen()) CCBMyReader::showLayer("rankLadder.ccbi", 0);
}

void CCdesktop::daysClick(stage::Ref*) {
    click();
    if (input.isBettingOpen()) CCBMyReader::showLayer("daysInfo.ccbi", 0);
}

void CCdesktop::toolsClick(stage::Ref*) {
    click();
    if (input.isBettingOpen()) CCBMyReader::showLayer("statsHistory.ccbi", 0);
}

void CCdesktop::resultClick(stage::Ref*) {
    click();
    if (!myScorePanel) return;
    if (input.isPanelHidden()) {
        reorderChild(myScorePanel.get(), kPanelZOrder);
        // The panel gets closeRoadsView as its way to close, so that the panel and the input
        // part's flag change together. onTouchBegan goes by the flag, not by the panel itself.
        myScorePanel->open([this] { closeRoadsView(); });
        input.togglePanel();
    } else {
        closeRoadsView();
    }
}

bool CCdesktop::closeRoadsView() {
    // The flag is toggled, not set, so closing twice would mark a closed panel as open and the
    // table would stop taking touches. The result tells the caller whether there was a view to
    // close.
    if (!myScorePanel || input.isPanelHidden()) return false;
    myScorePanel->close();
    input.togglePanel();
    return true;
}

void CCdesktop::honorClick(stage::Ref*) {
    click();
    if (!input.isBettingOpen()) return;
    presenter.stillAchieveButton();
    GameCenter::shared().readAchievement();
    CCBMyReader::showLayer("showAchievement.ccbi", 0);
}

// --- The round ---

void CCdesktop::newMatchCallback(stage::Node*) {
    input.setBettingOpen(true);
    showMessage(RoundPresenter::welcomeText(table()->currentLevel()), kWelcomeSeconds);
    // Picks chip kind 0 directly instead of through pickChip, so the opening choice makes no
    // selection sound.
    input.pick(0);
    runTimeline("select slot1");
    shortcuts.showBar(true);
}

void CCdesktop::undoClick(stage::Ref*) {
    click();
    undoLastChip();
}

void CCdesktop::doubleClick(stage::Ref*) {
    click();
    doubleStakes();
}

void CCdesktop::autoClick(stage::Ref*) {
    click();
    shortcuts.toggleAutoChoices();
}

void CCdesktop::autoRoundsClick(stage::Ref* sender) {
    click();
    // One handler serves the choices: the button's tag is the value passed on, so it has to be set
    // in the scene. A call without a node as its sender starts nothing.
    if (auto* button = dynamic_cast<stage::Node*>(sender)) startAutoPlay(button->getTag());
}

// The hand the player may open by dragging is the one with more of their money on it: 500 on
// Player and 200 on Banker gives kPlayer, while 300 on each, or nothing on either, gives -1. It
// relies on the stakes outlasting the reveal; showSettleAction clears them only afterwards.
int CCdesktop::squeezedSide() {
    BaccaratControl& control = BaccaratControl::shared();
    if (!control.isSqueezeOn() || shortcuts.isAutoPlaying()) return -1;
    const int32_t player = control.getBetScore(0, BaccaratPlayer);
    const int32_t banker = control.getBetScore(0, BaccaratBanker);
    if (player == banker) return -1;
    return player > banker ? RevealSequence::kPlayer : RevealSequence::kBanker;
}

void CCdesktop::openWaitingCards() {
    if (cardSqueeze) cardSqueeze->openAll();
}

void CCdesktop::openClick(stage::Ref*) {
    click();
    openWaitingCards();
}

void CCdesktop::playClick(stage::Ref*) {
    click();
    dealRound();
}

// Starts a round: shuts betting, completes the stakes, has the controller play the round and then
// shows it. It returns while the reveal still runs; the rest follows from dealCardsCallback.
void CCdesktop::dealRound() {
    // The order matters: isMatchEnd can show the closing message, so it is asked only once betting
    // is known to be open.
    if (!input.isBettingOpen() || isMatchEnd()) return;
    BaccaratControl& control = BaccaratControl::shared();
    // Turned down before anything is changed, so the table stays open for bets.
    if (control.getBetJetton(0, -1, -1) == 0) {
        playerEffect("block.ogg", false);
        playVoice("pleaseBet_zh.ogg");
        showMessage(TRANS("没有投注，不能开始！"), kRefusalSeconds);
        return;
    }
    board.showRoundNumber(true);
    // From here until the next clearing the table counts as showing a used round, which makes the
    // next first bet, or roundEndDelayCallback, clear it.
    input.setRoundPrepared(false);
    presenter.hidePointsAndAreas();
    input.setBettingOpen(false);
    showDealGlow();
    bettingCall.endCall();
    presenter.hideRoundResults();
    shortcuts.showBar(false);
    // A welcome still up would lie over the cards being dealt.
    HideMessages();
    // Must come before countBetNum and executeRound: a computer stake still in the air is not
    // booked yet and would miss the round.
    instantShowComputerBetAction();
    control.countBetNum();
    control.executeRound();
    note("deal");
    // One factor scales the waits of the whole round. It is kept in the member because the settle
    // and clearing delays, scheduled after the reveal, are multiplied by it too.
    pace = control.isFastPlay() ? kFastPace : 1.0f;
    flights.setPace(pace);
    presenter.setPace(pace);
    presenter.redrawCards();
    reveal.start(
        RevealSequence::fromTable(), pace, [this](const std::string& event) { note(event); },
        [this] { dealCardsCallback(); });
}

void CCdesktop::dealCardsCallback() {
    roundEndAction();
}

// Skips ahead in whatever is playing, the reveal or the payout, and tells whether there was
// something to skip. A reveal waiting on held cards is not skipped, so the touch stays free for
// them.
bool CCdesktop::finishRunningStep() {
    if (reveal.isRunning()) {
        if (reveal.isWaiting()) return false;
        reveal.finish();
        return true;
    }
    // Computer chips are also in flight during betting, so pending flights alone don't mean a
    // payout; betting must be shut as well.
    if (input.isBettingOpen() || flights.pendingFlights() <= 0) return false;
    // If the payout's start is still waiting, it is run now, so that "settle-start" is noted
    // before the chips land and "settle-end" follows.
    if (isScheduled(&CCdesktop::playJetton)) playJetton(0);
    flights.landAll();
    return true;
}

void CCdesktop::note(const std::string& event) {
    if (roundListener) roundListener(event);
}

void CCdesktop::roundEndAction() {
    const roundResult* found = table()->currentResult();
    if (!found) return;
    // Copied, so that the roads and the banner work from one fixed result whatever the calls below
    // do to the table.
    const roundResult result = *found;
    const auto winner = static_cast<BaccaratType>(result.winner);
    if (myScorePanel) myScorePanel->addRound(winner, result.playerPair, result.bankerPair);
    feltRoads.addRound(winner, result.playerPair, result.bankerPair);
    presenter.revealResult(result);
    note("banner");
    showSettleAction();
    // Timed to match the chips' departure. showSettleAction passes the same kSettleDelay without
    // the pace, because flights was given the pace in dealRound.
    scheduleOnce(&CCdesktop::playJetton, kSettleDelay * pace);
}

void CCdesktop::playJetton(float) {
    playerEffect("jettonsMove.ogg", true);
    // Matters when finishRunningStep calls this early: the scheduled call would otherwise follow
    // and start the sound a second time.
    unschedule(&CCdesktop::playJetton);
    note("settle-start");
}

void CCdesktop::showSettleAction() {
    GameCenter::shared().submitAchievementRound();
    GameCenter::shared().submitAllScore();
    if (GameCenter::shared().isUnreadAchievement()) presenter.blinkAchieveButton();
    // The last round's go with the match end's message.
    if (!BaccaratControl::shared().isMatchEnd()) {
        const std::string earned =
            RoundPresenter::achievementsText(GameCenter::shared().takeNewlyEarned());
        if (!earned.empty()) ShowMessageGreat(this, earned, kAchievementSeconds);
    }
    const roundResult* found = table()->currentResult();
    if (!found) return;
    const roundResult result = *found;
    playVoice(RoundPresenter::winnerVoice(result.winner));
    flights.settle(result, kSettleDelay, [this](stage::Node* chip) { settleJettonCallBack(chip); });
    // The round is already paid for by the result copied above, so the stakes are emptied while
    // the chips still fly. The redraw after it then shows empty stakes, and the next deal needs
    // new ones.
    BaccaratControl::shared().clearBet(false);
    showRoundInfo();
}

// Each payout chip ends here, but the table goes on only when landOne answers true, so the steps
// that reopen betting don't run for each chip.
void CCdesktop::settleJettonCallBack(stage::Node*) {
    if (!flights.landOne()) return;
    stopEffect(0);
    note("settle-end");
    presenter.showRoundResults(table()->currentResult());
    input.setBettingOpen(true);
    note("bets-open");
    if (dealPoker) dealPoker->dim(true);
    // At the match's end this call brings up the result and its message, and no new betting call
    // is made over them.
    if (!isMatchEnd()) {
        presenter.hideWinnerBanner();
        bettingCall.call(pace);
    }
    // The dimmed cards stay up for this long, unless a bet clears them sooner and calls this off.
    scheduleOnce(&CCdesktop::roundEndDelayCallback, kRoundEndSeconds * pace);
    // Kept last: whatever it sets going finds betting open and the clearing already scheduled, so
    // a bet laid from it can still cancel that clearing.
    shortcuts.bettingReopened();
}

void CCdesktop::roundEndDelayCallback(float) {
    // A first bet has already cleared the table and may have laid stakes; clearing again would
    // take them away.
    if (input.isRoundPrepared()) return;
    cleanClick(nullptr);
    showComputerBetAction();
    input.setRoundPrepared(true);
}

// Not a plain query: once the match is over it submits the achievements, opens the result and
// shows the closing message. Call it where those may appear, and ask the controller directly where
// only the answer is wanted, as showSettleAction does.
bool CCdesktop::isMatchEnd() {
    BaccaratControl& control = BaccaratControl::shared();
    if (!control.isMatchEnd()) return false;
    GameCenter::shared().submitAchievementMatch();
    if (GameCenter::shared().isUnreadAchievement()) presenter.blinkAchieveButton();
    // Broke means holding less than getBetJettonScore(0): 40 held against a score of 50 is broke,
    // 50 against 50 is not.
    const bool broke = control.readUserInfo(0).totalScore < control.getBetJettonScore(0);
    // The presenter's flag keeps the result from opening again when later bets or deals come
    // through here; the message below is shown each time.
    if (!presenter.isMatchEndHandled()) {
        matchEndAction();
        presenter.setMatchEndHandled();
    }
    // Over the result, which would hide it on the table; with what the match earned.
    std::string text = RoundPresenter::matchEndText(broke);
    const std::string earned =
        RoundPresenter::achievementsText(GameCenter::shared().takeNewlyEarned());
    if (!earned.empty()) text += "\n" + earned;
    ShowMessage(nullptr, text, kMatchEndSeconds);
    return true;
}

void CCdesktop::matchEndAction() {
    const int32_t star = BaccaratControl::shared().getStar();
    // One star or more passes true as the first argument, no stars passes false.
    showMatchResult(star > 0, table()->currentLevel(), star);
}
