// The table's buttons: clearing and repeating bets, the pop-ups, the score
// panel, the achievements, and back to the main menu.
#include "audio/PokerAudio.h"
#include "baccarat/TBaccaratDestop.h"
#include "cards/PublicRandom.h"
#include "control/BaccaratControl.h"
#include "control/GameCenter.h"
#include "frame/CCBMyReader.h"
#include "stage/actions/CompositeActions.h"
#include "stage/actions/InstantActions.h"
#include "stage/actions/IntervalActions.h"
#include "storage/Localisation.h"
#include "table/CCdesktop.h"
#include "widgets/quitChoose.h"

namespace {

void click() {
    playerEffect(kClickSound, false);
}

// Z-order of the score panel once it has been toggled: above the table's pop-ups.
constexpr int kPanelZOrder = 101;
// Longer than the panel's slide out: then it is put out of sight.
constexpr float kPanelGoneSeconds = 0.5f;

}  // namespace

// Sends the chips back to the middle tray chip, for seat 0 alone or for all seats. The flights
// have no callback, so they do not enter the count that ends a settlement.
void CCdesktop::clearDesktopInfo(bool ownOnly) {
    const int seats = ownOnly ? 1 : kBaccaratSeatNum;
    for (int seat = 0; seat < seats; ++seat) {
        for (auto& chips : seatChips[seat]) {
            for (const auto& chip : chips)
                playJettonAndRelease(chip.get(), jetons[1].get(), 0, 1.0f, nullptr, nullptr);
            // The lists are emptied while the sprites still fly: the scene holds them until they
            // have faded, and the new round's chips do not mix with them.
            chips.clear();
        }
    }
    BaccaratControl::shared().clearBet(ownOnly);
    hidePointsAndAreas();
    // Shows the round about to be played: with roundNo at 3 the label reads 4.
    if (roundNum)
        roundNum->setString(
            formatStr("%d", BaccaratControl::shared().getBaccaratDesktop()->roundNo + 1));
    showBetInfo(true);
}

// The sender decides how much is cleared. From a button it is the player's own chips; bet() and
// roundEndDelayCallback pass null, which clears all seats.
void CCdesktop::cleanClick(stage::Ref* sender) {
    click();
    if (!bettingOpen) return;
    if (dealPoker) dealPoker->runTimeline("clean cards");
    clearDesktopInfo(sender != nullptr);
}

// Clears the player's own chips, then repeats the stakes the controller remembers from before. The
// chips go through bet() one by one, so the limits apply to them as to touched ones, and a refused
// chip does not stop the rest.
void CCdesktop::sameClick(stage::Ref* sender) {
    click();
    if (!bettingOpen) return;
    cleanClick(sender);
    BaccaratControl& control = BaccaratControl::shared();
    for (int area = 0; area < kBaccaratAreaNum; ++area) {
        for (int kind = 0; kind < kBaccaratChipKinds; ++kind) {
            const int times = control.getPrevBetJetton(0, area, kind);
            for (int i = 0; i < times; ++i) {
                // A start within half a second, so the chips do not move as one block: a draw of
                // 50 gives 0.25 s.
                bet(jetons[kind].get(), areaSprites[area],
                    static_cast<float>(myPublicRandom(100)) / 200);
            }
        }
    }
}

// Asks before leaving a running match; one that is over is left at once. While a round is being
// shown the button does nothing but click.
void CCdesktop::homeClick(stage::Ref*) {
    click();
    if (!bettingOpen) return;
    if (BaccaratControl::shared().isMatchEnd()) {
        homeClickCallback(nullptr);
        return;
    }
    auto* dialog = dynamic_cast<quitChoose*>(CCBMyReader::showLayer("quitChoose.ccbi", 0));
    if (!dialog) return;
    // The dialog's OK comes back to this scene and leads to homeClickCallback.
    dialog->callbackTarget = this;
    dialog->okCallback = quitChoose::callbackOf(&CCdesktop::homeClickCallback);
}

void CCdesktop::homeClickCallback(stage::Ref*) {
    CCBMyReader::showScence("mainInterface.ccbi");
}

void CCdesktop::scoresClick(stage::Ref*) {
    click();
    if (bettingOpen) CCBMyReader::showLayer("scoresTable.ccbi", 0);
}

void CCdesktop::setupClick(stage::Ref*) {
    click();
    if (bettingOpen) CCBMyReader::showLayer("gameSetup.ccbi", 0);
}

void CCdesktop::helpClick(stage::Ref*) {
    click();
    if (bettingOpen) CCBMyReader::showLayer("helpMain.ccbi", 0);
}

void CCdesktop::toolsClick(stage::Ref*) {
    click();
}

// Works during a round too, as betting is not asked for here.
void CCdesktop::resultClick(stage::Ref*) {
    click();
    if (!myScorePanel) return;
    reorderChild(myScorePanel.get(), kPanelZOrder);
    // Drops a Hide still waiting from the last closing; otherwise reopening the panel within half
    // a second would make it vanish again.
    myScorePanel->stopAllActions();
    if (panelHidden) {
        myScorePanel->setVisible(true);
        myScorePanel->runTimeline("show panel");
    } else {
        myScorePanel->runTimeline("hide panel");
        // Off the edge it is not drawn, and its labels count as nothing on the screen.
        myScorePanel->runAction(stage::Sequence::create(
            {stage::DelayTime::create(kPanelGoneSeconds), stage::Hide::create()}));
    }
    // Flipped as the slide begins, so the areas under a closing panel take touches again at once.
    panelHidden = !panelHidden;
}

void CCdesktop::honorClick(stage::Ref*) {
    click();
    if (!bettingOpen) return;
    if (achieveButton) {
        // The blink runs forever and may be stopped while the button is grey, so white is set
        // again by hand.
        achieveButton->stopAllActions();
        achieveButton->setColor({255, 255, 255});
    }
    GameCenter::shared().readAchievement();
    CCBMyReader::showLayer("showAchievement.ccbi", 0);
}
