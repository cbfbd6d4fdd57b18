// A round on the table: the play button, the deal, the reveal of the result,
// the chips flying to the winners and to the bank, the result labels, the
// pause before the next round, and the end of the match.
#include "audio/PokerAudio.h"
#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "control/GameCenter.h"
#include "stage/actions/CompositeActions.h"
#include "stage/actions/IntervalActions.h"
#include "storage/Localisation.h"
#include "table/CCdesktop.h"
#include "widgets/CCPokerSprite.h"
#include "widgets/CCinfoShow.h"
#include "widgets/MatchResultOpening.h"

namespace {

TBaccaratDestop* table() {
    return BaccaratControl::shared().getBaccaratDesktop();
}

// Three blinks, then lit.
stage::RefPtr<stage::Action> winnerBlink() {
    auto blink =
        stage::Sequence::create({stage::FadeIn::create(0.4f), stage::FadeOut::create(0.4f)});
    // 3 * 0.8 s of blinking and 0.4 s to light up: 2.8 s in all. The area then stays lit until
    // hidePointsAndAreas.
    return stage::Sequence::create({stage::Repeat::create(blink, 3), stage::FadeIn::create(0.4f)});
}

// Lowered by `drop`, then rising back by it while fading in over `seconds`.
void riseIn(stage::Node* node, float drop, float seconds) {
    // Lowering first makes the relative move end at the node's old place, so the label does not
    // wander from round to round.
    node->setPositionY(node->getPositionY() - drop);
    node->runAction(stage::Spawn::create(
        {stage::FadeIn::create(seconds), stage::MoveBy::create(seconds, stage::Vec2(0, drop))}));
}

}  // namespace

// Rises by its own height while fading in, stays for 2 s and fades out, 2.8 s in all, ending at
// the height it started from. A missing label is skipped.
void playUpdateScoreAction(stage::Label* label) {
    if (!label) return;
    const float h = label->getContentSize().height;
    label->setPositionY(label->getPositionY() - h);
    label->runAction(stage::Sequence::create(
        {stage::Spawn::create(
             {stage::FadeIn::create(0.5f), stage::MoveBy::create(0.5f, stage::Vec2(0, h))}),
         stage::DelayTime::create(2.0f), stage::FadeOut::create(0.3f)}));
}

// Opens betting for the new match and picks the first chip, so that a tap on an area can bet
// without a visit to the tray.
void CCdesktop::newMatchCallback(stage::Node*) {
    bettingOpen = true;
    const std::string welcome =
        formatStr(TRANS("欢迎进入第%d关！").c_str(), table()->currentLevel()) + "\n" +
        TRANS("赢钱就可通关,获取一星") + "\n" + TRANS("战胜所有对手,获取两星") + "\n" +
        TRANS("最高筹码的4倍获得三星");
    showMessage(welcome, kWelcomeSeconds);
    selectedChip = jetons[0].get();
    runTimeline("select slot1");
}

// Hiding the points by opacity lets riseIn fade them in later. The areas are tested by their
// rectangle, so they take touches while transparent.
void CCdesktop::hidePointsAndAreas() {
    if (playerPoint) playerPoint->setOpacity(0);
    if (bankerPoint) bankerPoint->setOpacity(0);
    if (winnerBanner) winnerBanner->setVisible(false);
    // A winner's blink may still be running when the table is cleared early.
    for (stage::Sprite* area : areaSprites) {
        if (!area) continue;
        // A blink left running would light the area again after it is put out.
        area->stopAllActions();
        area->setOpacity(0);
    }
}

// Closes betting, completes the computer players' bets, lets the controller play the round and
// then starts the deal. The result is fixed before the first card is seen; what follows on the
// table just shows it.
void CCdesktop::playClick(stage::Ref*) {
    playerEffect(kClickSound, false);
    if (!bettingOpen || isMatchEnd()) return;
    BaccaratControl& control = BaccaratControl::shared();
    // The player must have at least one chip on the table. The chips of the computer players do
    // not count.
    if (control.getBetJetton(0, -1, -1) == 0) {
        playerEffect("block.ogg", false);
        playVoice("pleaseBet_zh.ogg");
        showMessage(TRANS("没有投注，不能开始！"), kRefusalSeconds);
        return;
    }
    if (roundNum) roundNum->setString(formatStr("%d", table()->roundNo + 1));
    // Marks the table as used: the next bet or the end of the pause has to clear it first.
    roundPrepared = false;
    hidePointsAndAreas();
    // Stays closed until the last chip of the settlement has landed, see settleJettonCallBack.
    bettingOpen = false;
    // A welcome still up would lie over the cards being dealt.
    HideMessages();
    // Has to come before executeRound, or bets still waiting for their delay would miss the round.
    instantShowComputerBetAction();
    control.countBetNum();
    control.executeRound();
    redrawCards();
    const roundResult* result = table()->currentResult();
    // The labels get their text while transparent; roundEndAction reveals them after the deal.
    if (result && playerPoint) playerPoint->setString(formatStr("%d", result->playerPoint));
    if (result && bankerPoint) bankerPoint->setString(formatStr("%d", result->bankerPoint));
    if (dealPoker) dealPoker->runTimeline("deal cards");
}

// Paints the faces onto the card sprites before the deal is animated. A hand in baccarat has two
// or three cards, and the loop stops at the size of the array.
void CCdesktop::redrawCards() {
    if (!dealPoker) return;
    for (int hand : {baccaratPlayerSeat, baccaratBankerSeat}) {
        TPokerCard cards[3];
        const int n = table()->dealtCards(hand, cards);
        for (int i = 0; i < n && i < 3; ++i)
            CCPokerSprite::redrawSpriteWithPoker(dealPoker->getCard(hand, i), cards[i]);
    }
}

void CCdesktop::dealCardsCallback() {
    roundEndAction();
}

// The reveal: score panel, points, banner and blinking areas at once, then the settlement, whose
// chips wait for kSettleDelay.
void CCdesktop::roundEndAction() {
    const roundResult* found = table()->currentResult();
    if (!found) return;
    // A copy, so that nothing called below can change the result being shown.
    const roundResult result = *found;
    if (myScorePanel) {
        myScorePanel->addRound(static_cast<BaccaratType>(result.winner), result.playerPair,
                               result.bankerPair);
    }
    revealPoints();
    showWinnerBanner(result);
    // Whatever is neither player nor banker counts as a tie. The pairs are separate bets and may
    // blink beside the winner.
    const int winnerArea = result.winner == BaccaratPlayer   ? BaccaratPlayer
                           : result.winner == BaccaratBanker ? BaccaratBanker
                                                             : BaccaratTie;
    if (areaSprites[winnerArea]) areaSprites[winnerArea]->runAction(winnerBlink());
    if (result.playerPair && areaSprites[BaccaratPlayerPair])
        areaSprites[BaccaratPlayerPair]->runAction(winnerBlink());
    if (result.bankerPair && areaSprites[BaccaratBankerPair])
        areaSprites[BaccaratBankerPair]->runAction(winnerBlink());
    showSettleAction();
    // The same delay as the chip flights have, so the sound begins when the first chips may set
    // off.
    scheduleOnce(&CCdesktop::playJetton, kSettleDelay);
}

// Both labels rise by half the height of the player's one, so they move alike.
void CCdesktop::revealPoints() {
    if (!playerPoint) return;
    const float h = playerPoint->getContentSize().height;
    riseIn(playerPoint.get(), h / 2, 0.3f);
    if (bankerPoint) riseIn(bankerPoint.get(), h / 2, 0.3f);
}

// For a banker win with a player pair the text is "庄赢 · 闲对".
void CCdesktop::showWinnerBanner(const roundResult& result) {
    if (!winnerBanner || !winnerText) return;
    // Indexed by the winner, so the order must match the values of BaccaratPlayer, BaccaratBanker
    // and BaccaratTie.
    const char* const plates[] = {"playerWinPlate.png", "bankerWinPlate.png", "tieWinPlate.png"};
    const int winner = result.winner == BaccaratPlayer || result.winner == BaccaratBanker
                           ? result.winner
                           : BaccaratTie;
    std::string text = TRANS(winner == BaccaratPlayer   ? "闲赢"
                             : winner == BaccaratBanker ? "庄赢"
                                                        : "和局");
    if (result.playerPair) text += " · " + TRANS("闲对");
    if (result.bankerPair) text += " · " + TRANS("庄对");
    winnerBanner->setDisplayFrameWithName(plates[winner]);
    winnerText->setString(text);
    winnerBanner->setVisible(true);
}

void CCdesktop::playJetton(float) {
    playerEffect("jettonsMove.ogg", true);
    unschedule(&CCdesktop::playJetton);
}

void CCdesktop::blinkAchieveButton() {
    if (!achieveButton) return;
    // May be called again while the button still blinks; the old endless action has to go before a
    // new one starts.
    achieveButton->stopAllActions();
    auto blink = stage::Sequence::create({stage::TintTo::create(0.25f, {180, 180, 180}),
                                          stage::TintTo::create(0.25f, {255, 255, 255})});
    // Four blinks of half a second and a pause of 6 s: one cycle takes 8 s.
    achieveButton->runAction(stage::RepeatForever::create(stage::Sequence::create(
        {stage::Repeat::create(blink, 4), stage::DelayTime::create(6.0f)})));
}

// Reports the round to GameCenter, announces the winner and sends the chips off.
void CCdesktop::showSettleAction() {
    GameCenter::shared().submitAchievementRound();
    GameCenter::shared().submitAllScore();
    if (GameCenter::shared().isUnreadAchievement()) blinkAchieveButton();
    const roundResult* found = table()->currentResult();
    if (!found) return;
    const roundResult result = *found;
    playVoice(result.winner == BaccaratPlayer   ? "playerWin_zh.ogg"
              : result.winner == BaccaratBanker ? "bankerWin_zh.ogg"
                                                : "tieWin_zh.ogg");
    // Must come before clearBet, since settleChips reads the number of chips per seat and area
    // from the controller.
    settleChips(result);
    BaccaratControl::shared().clearBet(false);
    showRoundInfo();
}

// Queues a flight for each chip on the table: won and returned ones go to their seat, lost ones to
// the bank. It moves sprites and no money.
void CCdesktop::settleChips(const roundResult& result) {
    // The flights queued below count themselves in, and settleJettonCallBack counts them out.
    pendingFlights = 0;
    BaccaratControl& control = BaccaratControl::shared();
    for (int seat = 0; seat < baccaratSeatNum; ++seat) {
        for (int area = 0; area < baccaratAreaNum; ++area) {
            const float n = static_cast<float>(control.getBetJetton(seat, area, -1));
            // Winner and area share their numbering, so the winning area is found by comparing the
            // two. A pair area wins by its own flag, whoever won the hand.
            const bool won = area == result.winner ||
                             (area == BaccaratPlayerPair && result.playerPair) ||
                             (area == BaccaratBankerPair && result.bankerPair);
            // On a tie the stakes on player and banker are neither won nor lost: the chips return
            // without extra ones.
            const bool returned =
                result.winner == BaccaratTie && (area == BaccaratPlayer || area == BaccaratBanker);
            for (const auto& chip : seatChips[seat][area]) {
                if (won) {
                    // More chips take longer to set off. Three chips with payoutChips 1 give 3 * 2
                    // / 6 = 1, which spreads the starts over about a third of a second.
                    const float spread = n * static_cast<float>(payoutChips[area] + 1) / 6;
                    playJettonAndRelease(chip.get(), seatNodes[seat].get(), kSettleDelay, spread,
                                         nullptr, &CCdesktop::settleJettonCallBack);
                    // The winnings: copies that appear on the area and follow the chip, so
                    // payoutChips + 1 chips reach the seat for each one staked.
                    for (int copy = 0; copy < payoutChips[area]; ++copy) {
                        playJettonAndRelease(chip.get(), seatNodes[seat].get(), kSettleDelay,
                                             spread, areaSprites[area],
                                             &CCdesktop::settleJettonCallBack);
                    }
                } else if (returned) {
                    playJettonAndRelease(chip.get(), seatNodes[seat].get(), kSettleDelay, n / 6,
                                         nullptr, &CCdesktop::settleJettonCallBack);
                } else {
                    playJettonAndRelease(chip.get(), bankerPos.get(), kSettleDelay, n / 10, nullptr,
                                         &CCdesktop::settleJettonCallBack);
                }
            }
            // The scene keeps the flying sprites alive; the list is free for the next round's
            // chips.
            seatChips[seat][area].clear();
        }
    }
}

// Runs for each chip that lands, and all but the last just count down: of 12 flights, 11 return
// here. The last one shows the results and opens betting again.
void CCdesktop::settleJettonCallBack(stage::Node*) {
    if (--pendingFlights > 0) return;
    stopEffect(0);
    const roundResult* found = table()->currentResult();
    if (found) showRoundResults(*found);
    for (const auto& label : updateScoreLabels) playUpdateScoreAction(label.get());
    bettingOpen = true;
    // Called for its effect: if this round ended the match, the message and the result screen come
    // up now.
    isMatchEnd();
    // Clears the table after the pause, unless a bet does it earlier and cancels this.
    scheduleOnce(&CCdesktop::roundEndDelayCallback, kRoundEndSeconds);
}

// Shows the net result of each seat: red for a gain, green for a loss, white for zero, as when a
// tie just returns the stake. Only the player's own seat makes a sound.
void CCdesktop::showRoundResults(const roundResult& result) {
    for (int seat = 0; seat < baccaratSeatNum; ++seat) {
        stage::Label* label = updateScoreLabels[seat].get();
        if (!label) continue;
        const int64_t amount = result.seatNet[seat];
        label->setString(dollarText(amount));
        if (amount > 0) {
            if (seat == 0) playerEffect("win_0.ogg", false);
            label->setColor({240, 0, 0});
        } else if (amount < 0) {
            if (seat == 0) playerEffect("fail.ogg", false);
            label->setColor({0, 240, 0});
        } else {
            label->setColor({255, 255, 255});
        }
    }
}

// Prepares the next round when the player has not bet during the pause: clears all seats, then
// lets the computer players bet. If bet() was quicker, roundPrepared is set and nothing happens.
void CCdesktop::roundEndDelayCallback(float) {
    if (roundPrepared) return;
    cleanClick(nullptr);
    showComputerBetAction();
    roundPrepared = true;
}

// Not a mere question: once the match is over, each call reports to GameCenter and shows the
// message again. Callers stop on true.
bool CCdesktop::isMatchEnd() {
    BaccaratControl& control = BaccaratControl::shared();
    if (!control.isMatchEnd()) return false;
    GameCenter::shared().submitAchievementMatch();
    if (GameCenter::shared().isUnreadAchievement()) blinkAchieveButton();
    // Too little money left for one chip of kind 0. It chooses between the two messages.
    const bool broke = control.readUserInfo(0).totalScore < control.bet.jetton[0];
    // bet(), playClick and settleJettonCallBack all come through here; the flag keeps the result
    // screen from being opened again.
    if (!matchEndHandled) {
        matchEndAction();
        matchEndHandled = true;
    }
    // Over the result, which would hide it on the table.
    ShowMessage(nullptr,
                broke ? TRANS("你已经输光了！返回游戏主菜单，领取赠品吧") : TRANS("本关已经结束！"),
                kMatchEndSeconds);
    return true;
}

// Zero stars count as a lost match.
void CCdesktop::matchEndAction() {
    const int32_t star = BaccaratControl::shared().getStar();
    showMatchResult(star > 0, table()->currentLevel(), star);
}
