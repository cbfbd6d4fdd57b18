// Ending a match on screen: the jingle, the result scene for the outcome
// popped up over the running scene, and the scene dimmed behind it. The
// result is opened by scene name, so the table that ends the match need not
// know the screen that shows it; that screen takes the outcome through
// MatchResultView.
#pragma once

// What the root of a result scene offers: the outcome of the ended match.
class MatchResultView {
public:
    // The match was `won` at `level` with `stars`; called once, right after
    // the scene is loaded.
    virtual void takeResult(bool won, int level, int stars) = 0;

protected:
    ~MatchResultView() = default;
};

// Plays "win_0.ogg" or "gameOver.ogg", pops up "achieveAction.ccbi" (a won
// level), "gameWin.ccbi" (the last level won) or "gameOverAction.ccbi" (a
// lost match) at the centre of the window, hands it the outcome, and dims the
// running scene behind it over 2 s. Nothing more when the scene does not load
// or its root is no MatchResultView.
void showMatchResult(bool won, int level, int stars);
