/*
 * Runs the result pop-up: it binds the scene's nodes and buttons, takes the outcome of the match
 * and leads on to the next table or the main menu. Loading comes first, since it resets won;
 * takeResult then stores the outcome, which continueClick later uses to choose a level. The
 * numbers shown come from the shared BaccaratControl, not from takeResult's arguments. Both shares
 * report back through shareFinished.
 */
#include "screens/MatchResultShow.h"

#include "audio/PokerAudio.h"
#include "bridge/HostCallbacks.h"
#include "bridge/JavaBridge.h"
#include "control/BaccaratControl.h"
#include "frame/CCBMyReader.h"
#include "frame/TouchHelpers.h"
#include "screens/MatchResultFigures.h"
#include "stage/application/Director.h"
#include "storage/Localisation.h"
#include "widgets/CCinfoShow.h"

const MemberTable<MatchResultShow>& MatchResultShow::memberTable() {
    static const MemberTable<MatchResultShow> members(
        CCB_BIND_SITE, {{"achieve", &MatchResultShow::achieve},
                        {"star1", &MatchResultShow::star1},
                        {"star2", &MatchResultShow::star2},
                        {"star3", &MatchResultShow::star3},
                        {"continueBtn", &MatchResultShow::continueBtn},
                        {"returnBtn", &MatchResultShow::returnBtn},
                        {"figures", &MatchResultShow::figures},
                        {"starRules", &MatchResultShow::starRules}});
    return members;
}

const SelectorTable<MatchResultShow>& MatchResultShow::selectorTable() {
    static const SelectorTable<MatchResultShow> selectors{
        {"continueClick:", &MatchResultShow::continueClick},
        {"returnClick:", &MatchResultShow::returnClick},
        {"shareWindowClick:", &MatchResultShow::shareWindowClick},
        {"shareSinaClick:", &MatchResultShow::shareSinaClick}};
    return selectors;
}

void MatchResultShow::afterLoadFromCCB() {
    won = false;
    BaccaratControl& control = BaccaratControl::shared();
    // Money equal to the smallest chip still leaves Continue enabled, as the comparison is strict.
    if (continueBtn && control.readUserInfo(0).totalScore < control.getBetJettonScore(0))
        continueBtn->setEnabled(false);
    // Modal like the other pop-ups: the table's buttons and areas under it
    // take no touches; its own menu, registered after it, still does.
    setTouchPriority(kModalPriority);
    // Swallowing works on touches that onTouchBegan claims, and it claims each one it is given, so
    // both are needed to block the table.
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

bool MatchResultShow::onTouchBegan(stage::Touch&) {
    return true;
}

void MatchResultShow::setInfo(int level, int stars) {
    if (stars <= 0) return;
    if (achieve) {
        // Level 3 loads "achieve-3.png"; if the picture cannot be loaded, the sprite keeps the one
        // from the scene file.
        if (stage::Texture2D* trophy = stage::Director::shared().getTextureCache().addImage(
                formatStr("achieve-%d.png", level))) {
            achieve->setTexture(trophy);
        }
    }
    if (!star1 || !star2 || !star3) return;
    // The file lights two stars and leaves the third unlit.
    if (stars == 1) {
        // star1 must copy star2 before star2 is overwritten with the unlit picture; the other way
        // round would leave no star lit. Two stars need no change.
        star1->setTextureRect(star2->getTextureRect());
        star2->setTextureRect(star3->getTextureRect());
    } else if (stars >= 3) {
        star3->setTextureRect(star2->getTextureRect());
    }
}

void MatchResultShow::continueClick(stage::Ref*) {
    // After winning level 4 the tries run 5, 4, 3 and so on down. The call that succeeds has
    // already begun the match, so it must not be repeated before the table opens.
    int level = playedLevel + (won ? 1 : 0);
    BaccaratControl& control = BaccaratControl::shared();
    while (!control.beginNewMatch(level) && level > 0) --level;
    // Level 0 means that no level could begin.
    if (level > 0) {
        CCBMyReader::showScence("desktop.ccbi");
    } else {
        ShowMessage(this, TRANS("你的资金不足！"), kRefusedMatchSeconds);
    }
}

void MatchResultShow::returnClick(stage::Ref*) {
    CCBMyReader::showScence("mainInterface.ccbi");
}

void MatchResultShow::takeResult(bool won, int level, int stars) {
    // The parameter hides the member of the same name, hence this->.
    this->won = won;
    playedLevel = level;
    earnedStars = stars;
    if (won) setInfo(level, stars);
    const MatchSummary summary = BaccaratControl::shared().matchSummary();
    // An empty reason makes figureLines leave that line out.
    const std::string reason = won ? "" : matchResultFigures::defeatReason(summary);
    matchResultFigures::show(matchResultFigures::figureLines(summary, reason), figures);
    matchResultFigures::show(matchResultFigures::ruleLines(summary), starRules);
}

void MatchResultShow::shareWindowClick(stage::Ref*) {
    playerEffect(kClickSound, false);
    // The returned registration is kept in the member so that the call-back stays registered while
    // the result is open.
    share = shareWindow(shareCallbackOf(this, &MatchResultShow::shareFinished));
}

void MatchResultShow::shareSinaClick(stage::Ref*) {
    playerEffect(kClickSound, false);
    share = shareSina(shareCallbackOf(this, &MatchResultShow::shareFinished));
}

void MatchResultShow::shareFinished() {
    ShowMessage(this, lastShareMessage(), kShareMessageSeconds);
}
