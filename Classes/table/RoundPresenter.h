// How a round shows on the table: the cards redrawn from the hands, the
// winner's banner and blinking areas, each seat's result rising
// after the chips have landed, the achievements button blinking while one is
// unread, and the words of the welcome and of the end of the match. The
// table scene decides when; this draws.
#pragma once

#include <string>

#include "baccarat/BaccaratType.h"
#include "control/MatchConstants.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/MenuItem.h"
#include "stage/nodes/Sprite.h"

class CCdealCards;
struct roundResult;

// A result label rises in, stays 2 s and fades out; each step `pace` times as long.
void playUpdateScoreAction(stage::Label* label, float pace = 1);

class RoundPresenter {
public:
    // What a loaded table shows of a round; any of them may be missing.
    struct Nodes {
        CCdealCards* cards = nullptr;
        stage::Label* playerPoint = nullptr;
        stage::Label* bankerPoint = nullptr;
        stage::Sprite* winnerBanner = nullptr;
        stage::Label* winnerText = nullptr;
        stage::Sprite* areas[kBaccaratAreaNum] = {};
        stage::Label* roundLabels[kBaccaratSeatNum] = {};
        stage::MenuItemImage* achieveButton = nullptr;
    };

    // The nodes of a loaded table; the match's end not handled yet.
    void attach(const Nodes& nodes);

    // Points and banner out of sight, every area out (a blink stopped).
    void hidePointsAndAreas();
    // The dealt cards drawn on the dealing layer's sprites.
    void redrawCards();
    // The banner names the winner and the pairs, and the winning areas
    // blink three times and stay lit.
    void revealResult(const roundResult& result);
    // The round's animations from now on take `pace` times their time (1 normal, 0.5 fast).
    void setPace(float atPace) { pace = atPace; }
    // The last round's results go at once, back where they rise from (the next round is dealt).
    void hideRoundResults();
    // The winner's banner goes (the call to bet takes its place).
    void hideWinnerBanner();
    // Each seat's net of `result` (when there is one), in red for a gain and
    // green for a loss, with the player's sound; then every result label rises.
    void showRoundResults(const roundResult* result);

    // Blinks the achievements button until it is opened.
    void blinkAchieveButton();
    // The button still and white again.
    void stillAchieveButton();

    // The match-result screen has been asked for.
    bool isMatchEndHandled() const { return matchEndHandled; }
    void setMatchEndHandled() { matchEndHandled = true; }

    // The welcome of a match at `level`, with the three stars' conditions.
    static std::string welcomeText(int level);
    // The end-of-match words: a player who cannot stake the smallest chip is sent for the gift.
    static std::string matchEndText(bool broke);
    // The voice that calls the winner.
    static const char* winnerVoice(int winner);

private:
    void showWinnerBanner(const roundResult& result);

    Nodes nodes;
    float restY[kBaccaratSeatNum] = {};  // where each result label rests
    bool matchEndHandled = false;
    float pace = 1;
};
