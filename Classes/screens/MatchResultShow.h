// The result of an ended match, popped up over the table: "achieveAction.ccbi"
// for a won level, "gameWin.ccbi" for the last level won, "gameOverAction.ccbi"
// for a lost match. A won result shows the level's trophy and the stars
// earned. Continue begins the next match the player can afford, trying the
// level after a won one first and then lower ones; Return goes back to the
// main menu. Neither button clicks. The result is modal: it claims every
// touch its buttons do not take.
// A won result also offers the two shares (the window's platform and Sina
// Weibo); the share's call-back stays registered while the result is open and
// shows the outcome (the daily reward) over it.
#pragma once

#include <string>

#include "bridge/ShareCallback.h"
#include "frame/SceneClass.h"
#include "stage/nodes/MenuItem.h"
#include "stage/nodes/Sprite.h"
#include "widgets/MatchResultOpening.h"

class MatchResultShow : public SceneClass<MatchResultShow>, public MatchResultView {
    friend SceneClass<MatchResultShow>;

public:
    // How long the message of a match that cannot begin stays.
    static constexpr float kRefusedMatchSeconds = 2;
    // How long the outcome of a share stays over the result.
    static constexpr float kShareMessageSeconds = 4;

    // Not won yet; Continue is off when the player is below the current
    // level's smallest chip. Takes touches as a modal pop-up.
    void afterLoadFromCCB() override;
    // Claims the touch, so nothing under the result gets it.
    bool onTouchBegan(stage::Touch& touch) override;

    // Keeps the outcome; a won match shows its trophy and stars. The match's
    // numbers and star rules are shown, and a lost match's reason.
    void takeResult(bool won, int level, int stars) override;
    // The trophy of `level` and `stars` lit (1 to 3); nothing for no star.
    void setInfo(int level, int stars);

    // The next match (the one played, when lost), else the highest below it
    // that can begin; when none can, the pop-up stays and says why.
    void continueClick(stage::Ref* sender);
    void returnClick(stage::Ref* sender);
    // Click; shares the progress on the window's platform / on Sina Weibo.
    void shareWindowClick(stage::Ref* sender);
    void shareSinaClick(stage::Ref* sender);
    // The share call-back: the outcome's message over the result.
    void shareFinished();

    bool won = false;     // the match was won
    int playedLevel = 0;  // the level just played
    int earnedStars = 0;  // the stars it earned

private:
    MatchResultShow() = default;
    static const MemberTable<MatchResultShow>& memberTable();
    static const SelectorTable<MatchResultShow>& selectorTable();

    stage::RefPtr<stage::Sprite> achieve;        // "achieve": trophy of the won level
    stage::RefPtr<stage::Sprite> star1;          // "star1": lit in the file
    stage::RefPtr<stage::Sprite> star2;          // "star2": lit in the file
    stage::RefPtr<stage::Sprite> star3;          // "star3": unlit in the file, same texture
    stage::RefPtr<stage::MenuItem> continueBtn;  // "continueBtn": the next match
    stage::RefPtr<stage::MenuItem> returnBtn;    // "returnBtn": the main menu
    stage::RefPtr<stage::Node> figures;          // "figures": the match's numbers, top down
    stage::RefPtr<stage::Node> starRules;        // "starRules": each star's rule, met or missed
    ShareRegistration share;                     // the last share's call-back, while open
};

using MatchResultShowLoader = CCBClassLoader<MatchResultShow>;
