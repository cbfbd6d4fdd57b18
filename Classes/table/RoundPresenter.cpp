/*
 * Shows a round's outcome on nodes that attach() borrows as plain pointers, so they must outlive
 * their use here. Dealt cards are redrawn from the table's hands, revealResult() raises the banner
 * and blinks the areas, and showRoundResults() sends up the seats' amounts. The pace set last
 * applies to animations started afterwards, not to running ones. Result labels move by relative
 * steps, so their resting heights are recorded in attach() and restored before each rise.
 */
#include "table/RoundPresenter.h"

#include "audio/PokerAudio.h"
#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "stage/actions/CompositeActions.h"
#include "stage/actions/IntervalActions.h"
#include "storage/Localisation.h"
#include "table/CCdealCards.h"
#include "table/TableBoard.h"
#include "widgets/CCPokerSprite.h"

namespace {

// Three blinks, then lit.
stage::RefPtr<stage::Action> winnerBlink(float pace) {
    // Half a blink: at pace 1 the whole action lasts 3 x 0.8 + 0.4 = 2.8 s, at pace 0.5 it lasts
    // 1.4 s.
    const float half = 0.4f * pace;
    auto blink =
        stage::Sequence::create({stage::FadeIn::create(half), stage::FadeOut::create(half)});
    // Each blink ends faded out, so a last fade-in is needed to leave the area lit.
    return stage::Sequence::create({stage::Repeat::create(blink, 3), stage::FadeIn::create(half)});
}

// The area that lights for a round's winner: a Tie for anything but Player and Banker.
int winnerArea(int winner) {
    return winner == BaccaratPlayer || winner == BaccaratBanker ? winner : BaccaratTie;
}

}  // namespace

void playUpdateScoreAction(stage::Label* label, float pace) {
    if (!label) return;
    const float h = label->getContentSize().height;
    // Drops the label by its own height, which the MoveBy then climbs back. The label must be at
    // rest when this is called: started in the middle of a rise, it would end too low.
    label->setPositionY(label->getPositionY() - h);
    label->runAction(stage::Sequence::create(
        {stage::Spawn::create({stage::FadeIn::create(0.5f * pace),
                               stage::MoveBy::create(0.5f * pace, stage::Vec2(0, h))}),
         stage::DelayTime::create(2.0f * pace), stage::FadeOut::create(0.3f * pace)}));
}

void RoundPresenter::attach(const Nodes& tableNodes) {
    nodes = tableNodes;
    matchEndHandled = false;
    for (int seat = 0; seat < kBaccaratSeatNum; ++seat) {
        // Read while the labels are at rest; a height taken during a rise would become the place
        // they return to.
        if (nodes.roundLabels[seat]) restY[seat] = nodes.roundLabels[seat]->getPositionY();
    }
}

void RoundPresenter::hideRoundResults() {
    for (int seat = 0; seat < kBaccaratSeatNum; ++seat) {
        stage::Label* label = nodes.roundLabels[seat];
        if (!label) continue;
        // Stopped before the opacity and height are reset, or a running fade or move would carry
        // on from the new values.
        label->stopAllActions();
        label->setOpacity(0);
        label->setPositionY(restY[seat]);
    }
}

void RoundPresenter::hidePointsAndAreas() {
    if (nodes.playerPoint) nodes.playerPoint->setOpacity(0);
    if (nodes.bankerPoint) nodes.bankerPoint->setOpacity(0);
    hideWinnerBanner();
    // A winner's blink may still be running when the table is cleared early.
    for (stage::Sprite* area : nodes.areas) {
        if (!area) continue;
        area->stopAllActions();
        area->setOpacity(0);
    }
}

void RoundPresenter::redrawCards() {
    if (!nodes.cards) return;
    TBaccaratDestop* table = BaccaratControl::shared().getBaccaratDesktop();
    for (int hand : {kBaccaratPlayerSeat, kBaccaratBankerSeat}) {
        TPokerCard cards[3];
        const int n = table->dealtCards(hand, cards);
        // The array holds three cards, so the loop stops there whatever count comes back.
        for (int i = 0; i < n && i < 3; ++i)
            CCPokerSprite::redrawSpriteWithPoker(nodes.cards->getCard(hand, i), cards[i]);
    }
}

void RoundPresenter::revealResult(const roundResult& result) {
    showWinnerBanner(result);
    // One area lights for the winner, and each pair adds its own, so up to three blink together.
    if (stage::Sprite* won = nodes.areas[winnerArea(result.winner)])
        won->runAction(winnerBlink(pace));
    if (result.playerPair && nodes.areas[BaccaratPlayerPair])
        nodes.areas[BaccaratPlayerPair]->runAction(winnerBlink(pace));
    if (result.bankerPair && nodes.areas[BaccaratBankerPair])
        nodes.areas[BaccaratBankerPair]->runAction(winnerBlink(pace));
}

void RoundPresenter::showWinnerBanner(const roundResult& result) {
    if (!nodes.winnerBanner || !nodes.winnerText) return;
    // Indexed by the value winnerArea() returns, so the order of the plates must follow the values
    // of Player, Banker and Tie.
    const char* const plates[] = {"playerWinPlate.png", "bankerWinPlate.png", "tieWinPlate.png"};
    const int winner = winnerArea(result.winner);
    std::string text = TRANS(winner == BaccaratPlayer   ? "闲赢"
                             : winner == BaccaratBanker ? "庄赢"
                                                        : "和局");
    // Pairs are appended independently of the winner: a Player win with a Banker pair reads "闲赢 ·
    // 庄对".
    if (result.playerPair) text += " · " + TRANS("闲对");
    if (result.bankerPair) text += " · " + TRANS("庄对");
    nodes.winnerBanner->setDisplayFrameWithName(plates[winner]);
    nodes.winnerText->setString(text);
    nodes.winnerBanner->setVisible(true);
}

void RoundPresenter::hideWinnerBanner() {
    if (nodes.winnerBanner) nodes.winnerBanner->setVisible(false);
}

void RoundPresenter::showRoundResults(const roundResult* result) {
    // Without a result the loop is skipped and the labels rise with the text they already have.
    for (int seat = 0; result && seat < kBaccaratSeatNum; ++seat) {
        stage::Label* label = nodes.roundLabels[seat];
        if (!label) continue;
        const int64_t amount = result->seatNet[seat];
        label->setString(dollarText(amount));
        if (amount > 0) {
            // Sounds belong to seat 0 alone, so a round plays at most one; a net of zero is silent
            // and white.
            if (seat == 0) playerEffect("win_0.ogg", false);
            label->setColor({240, 0, 0});
        } else if (amount < 0) {
            if (seat == 0) playerEffect("fail.ogg", false);
            label->setColor({0, 240, 0});
        } else {
            label->setColor({255, 255, 255});
        }
    }
    // Puts the labels at rest and transparent before they rise, so a rise still running from an
    // earlier call cannot shift the new one. The texts are set first because the rise is measured
    // by the label's height.
    hideRoundResults();
    for (stage::Label* label : nodes.roundLabels) playUpdateScoreAction(label, pace);
}

void RoundPresenter::blinkAchieveButton() {
    stage::MenuItemImage* button = nodes.achieveButton;
    if (!button) return;
    // Clears an earlier blink, so repeated calls do not stack.
    button->stopAllActions();
    auto blink = stage::Sequence::create({stage::TintTo::create(0.25f, {180, 180, 180}),
                                          stage::TintTo::create(0.25f, {255, 255, 255})});
    // Four blinks of 0.5 s and a 6 s pause make a cycle of 8 s, repeated until
    // stillAchieveButton() stops it.
    button->runAction(stage::RepeatForever::create(stage::Sequence::create(
        {stage::Repeat::create(blink, 4), stage::DelayTime::create(6.0f)})));
}

void RoundPresenter::stillAchieveButton() {
    if (!nodes.achieveButton) return;
    nodes.achieveButton->stopAllActions();
    // A blink stopped halfway leaves the button grey, so its colour is put back by hand.
    nodes.achieveButton->setColor({255, 255, 255});
}

std::string RoundPresenter::welcomeText(int level) {
    // The translated text is used as the format, so a translation must keep exactly one %d for the
    // level.
    return formatStr(TRANS("欢迎进入第%d关！").c_str(), level) + "\n" +
           TRANS("赢钱就可通关,获取一星") + "\n" + TRANS("战胜所有对手,获取两星") + "\n" +
           TRANS("最高筹码的4倍获得三星");
}

std::string RoundPresenter::matchEndText(bool broke) {
    return broke ? TRANS("你已经输光了！返回游戏主菜单，领取赠品吧") : TRANS("本关已经结束！");
}

// Falls back to the tie for any other value, as winnerArea() does, so voice and banner agree.
const char* RoundPresenter::winnerVoice(int winner) {
    return winner == BaccaratPlayer   ? "playerWin_zh.ogg"
           : winner == BaccaratBanker ? "bankerWin_zh.ogg"
                                      : "tieWin_zh.ogg";
}
