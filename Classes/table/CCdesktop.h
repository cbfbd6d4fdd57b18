// The table scene ("desktop.ccbi"), where a match is played: the five bet
// areas, the chip tray, the seats of the player and of up to four computer
// players, the labels of stakes, money and results, the score panel, the
// dealing layer and the buttons. The controller keeps every rule and all
// money; the scene reads it, asks it to record bets and play rounds, and
// animates: chips flying onto the areas, the deal, chips flying to the
// winners and to the bank, the result labels, and the end of the match.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "control/MatchConstants.h"
#include "frame/CCBCustomClass.h"
#include "frame/CCBCustomLoader.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/MenuItem.h"
#include "stage/nodes/Sprite.h"
#include "table/CCdealCards.h"
#include "table/CCscorePanel.h"

class CCdesktop : public CCBCustomClass {
public:
    // Touch priority of the table: just above the menus' -128.
    static constexpr int kTouchPriority = -127;
    // Extra chips flown to a seat per chip on a winning area, by area.
    static constexpr int payoutChips[kBaccaratAreaNum] = {1, 1, 8, 11, 11};
    // Seconds a refused bet's message stays, and the end-of-match one.
    static constexpr float kRefusalSeconds = 1.0f;
    static constexpr float kMatchEndSeconds = 3.0f;
    static constexpr float kWelcomeSeconds = 5.0f;
    // Hold-to-repeat: the first chip after 1 s, then one every 0.25 s.
    static constexpr float kFirstRepeatSeconds = 1.0f;
    static constexpr float kRepeatSeconds = 0.25f;
    // The pause after a round before the table clears itself.
    static constexpr float kRoundEndSeconds = 5.0f;
    // Chips start flying this long after the result is shown.
    static constexpr float kSettleDelay = 2.0f;

    static stage::RefPtr<CCdesktop> create() { return stage::RefPtr<CCdesktop>(new CCdesktop()); }

    bool onAssignVariable(stage::Ref* target, const std::string& memberName,
                          stage::Node* node) override;
    stage::MenuHandler onResolveMenuItemSelector(stage::Ref* target,
                                                 const std::string& selectorName) override;
    stage::CallbackHandler onResolveCallback(stage::Ref* target,
                                             const std::string& callbackName) override;
    // Empties the chip lists.
    void nodeLoaded(stage::Node* node, stage::NodeLoader* loader) override;
    // Resets the state, takes touches, shows the match and runs "new match".
    void afterLoadFromCCB() override;

    // --- Labels from the controller ---
    void showMatchInfo();
    void showRoundInfo();
    // Stakes and seat money; `full` also the match results of seat 0 and the bank.
    void showBetInfo(bool full);
    void showRank();

    // --- Touches and betting ---
    bool onTouchBegan(stage::Touch& touch) override;
    void onTouchEnded(stage::Touch& touch) override;
    // Lights `area` (none: only the old one goes out) and starts hold-to-repeat.
    void selectedPay(stage::Sprite* area);
    void touchedCallback(float dt);
    // Checks and places one chip of the kind of `chip` on `area` after `delay` s.
    void bet(stage::Sprite* chip, stage::Sprite* area, float delay);
    // A new chip like `chip` flies from `from` onto `area`; `callBack` runs
    // with it when it sets off. The new chip, owned by the scene.
    stage::Sprite* playJettonAction(stage::Sprite* chip, stage::Vec2 from, stage::Sprite* area,
                                    float delay, void (CCdesktop::*callBack)(stage::Node*));
    // `chip` (or a copy of it appearing at `copyFrom`) flies to `target` and
    // goes; `callBack` runs when it has gone and counts as a pending flight.
    void playJettonAndRelease(stage::Sprite* chip, stage::Node* target, float baseDelay,
                              float spread, stage::Sprite* copyFrom,
                              void (CCdesktop::*callBack)(stage::Node*));
    void releaseSprite(stage::Node* node);
    void playBetEffect();

    // --- Computer bets ---
    void showComputerBetAction();
    void computerBetCallback(stage::Node* chip);
    void instantShowComputerBetAction();

    // --- Clearing and buttons ---
    void clearDesktopInfo(bool ownOnly);
    void cleanClick(stage::Ref* sender);
    void sameClick(stage::Ref* sender);
    void homeClick(stage::Ref* sender);
    void homeClickCallback(stage::Ref* sender);
    void scoresClick(stage::Ref* sender);
    void setupClick(stage::Ref* sender);
    void toolsClick(stage::Ref* sender);
    void helpClick(stage::Ref* sender);
    void resultClick(stage::Ref* sender);
    void honorClick(stage::Ref* sender);

    // --- The round ---
    void playClick(stage::Ref* sender);
    void dealCardsCallback();
    void roundEndAction();
    void showSettleAction();
    void playJetton(float dt);
    void settleJettonCallBack(stage::Node* chip);
    void roundEndDelayCallback(float dt);
    // True when the match is over, with its message; the result screen is asked for once.
    bool isMatchEnd();
    void matchEndAction();
    void newMatchCallback(stage::Node* sender);

    // --- State, for the scene's own parts and tests (its members: bound<T>(name)) ---
    const std::vector<stage::RefPtr<stage::Sprite>>& chipsOf(int seat, int area) const {
        return seatChips[seat][area];
    }
    stage::Sprite* getSelectedChip() const { return selectedChip; }
    stage::Sprite* getPressedArea() const { return pressedArea; }
    stage::Sprite* getAreaSprite(int area) const { return areaSprites[area]; }
    stage::Sprite* getJeton(int kind) const { return jetons[kind].get(); }
    stage::Node* getSeatNode(int seat) const { return seatNodes[seat].get(); }
    stage::Label* getRoundLabel(int seat) const { return updateScoreLabels[seat].get(); }
    stage::Label* getNameLabel(int seat) const { return nameLabels[seat].get(); }
    stage::Label* getScoreLabel(int seat) const { return scoreLabels[seat].get(); }
    stage::Label* getSelfBetLabel(int area) const { return selfBetLabels[area].get(); }
    stage::Label* getBetLabel(int area) const { return betLabels[area].get(); }
    CCscorePanel* getScorePanel() const { return myScorePanel.get(); }
    CCdealCards* getDealPoker() const { return dealPoker.get(); }
    bool isBettingOpen() const { return bettingOpen; }
    bool isRoundPrepared() const { return roundPrepared; }
    bool isPanelHidden() const { return panelHidden; }
    int getPendingFlights() const { return pendingFlights; }

private:
    CCdesktop() = default;

    bool bindSeatLabel(const std::string& memberName, stage::Node* node);
    bool bindAreaMember(const std::string& memberName, stage::Node* node);
    bool bindLabel(const std::string& memberName, stage::Node* node);
    void shadowLabels();
    void showChipPictures(int level);
    void showSeatNames();
    // The chip kind of a tray chip: 0, 1 or 2.
    int chipKind(stage::Sprite* chip) const;
    int areaIndex(stage::Sprite* area) const;
    // Why a chip of `kind` on `area` cannot go down; empty when it can.
    std::string refusalOf(int kind, int area);
    void refuse(const std::string& message);
    // A pop-up message of the table, where it hides no bet area.
    void showMessage(const std::string& text, float seconds);
    static stage::Vec2 worldPositionOf(stage::Node* node);
    stage::Vec2 touchPoint(stage::Touch& touch);
    // The shown score panel covers `point`: the areas under it take no touches.
    bool isUnderScorePanel(stage::Vec2 point) const;
    void blinkAchieveButton();
    void hidePointsAndAreas();
    void redrawCards();
    void revealPoints();
    // The banner over the cards: the winner and the pairs that came.
    void showWinnerBanner(const struct roundResult& result);
    void settleChips(const struct roundResult& result);
    void showRoundResults(const struct roundResult& result);

    // Chips on the table per seat and area, in the order they came.
    std::vector<stage::RefPtr<stage::Sprite>> seatChips[kBaccaratSeatNum][kBaccaratAreaNum];
    // Where a seat's chips come from and go: the middle tray chip, the portraits.
    stage::RefPtr<stage::Node> seatNodes[kBaccaratSeatNum];
    stage::Sprite* areaSprites[kBaccaratAreaNum] = {};  // the bet areas (held in areaBacks)
    stage::Sprite* selectedChip = nullptr;              // the chip bet with; none after loading
    stage::Sprite* pressedArea = nullptr;               // the area last pressed
    bool panelHidden = true;                            // the score panel is out of sight
    bool bettingOpen = false;      // the player may bet and use the table buttons
    bool roundPrepared = false;    // table cleared and computer bets launched for the coming round
    int pendingFlights = 0;        // settlement flights not yet landed
    bool matchEndHandled = false;  // the result screen has been asked for

    stage::RefPtr<stage::Sprite> countPanel;                   // "countPanel"
    stage::RefPtr<stage::Sprite> levelTitle;                   // "levelTitle"
    stage::RefPtr<stage::Sprite> jetons[kBaccaratChipKinds];   // "jeton1" .. "jeton3"
    stage::RefPtr<CCscorePanel> myScorePanel;                  // "myScorePanel"
    stage::RefPtr<stage::Node> bankerPos;                      // "bankerPos"
    stage::RefPtr<CCdealCards> dealPoker;                      // "dealPoker"
    stage::RefPtr<stage::Sprite> areaBacks[kBaccaratAreaNum];  // "playerBack" .. "bankerPairBack"
    stage::RefPtr<stage::Label> roundNum, matchNumTitle, leftCards, playerPoint, bankerPoint,
        highestPay, bankerScore, playerScore;
    stage::RefPtr<stage::Label> nameLabels[kBaccaratSeatNum];         // "player%dName"
    stage::RefPtr<stage::Label> scoreLabels[kBaccaratSeatNum];        // "player%dScore"
    stage::RefPtr<stage::Label> updateScoreLabels[kBaccaratSeatNum];  // "player%dUpdateScore"
    stage::RefPtr<stage::Label> selfBetLabels[kBaccaratAreaNum];      // "playerSelfBet" ..
    stage::RefPtr<stage::Label> betLabels[kBaccaratAreaNum];          // "playerBet" ..
    stage::RefPtr<stage::Sprite> rank, slot1, slot2;                  // the rank badge
    stage::RefPtr<stage::MenuItemImage> achieveButton;                // "achieveButton"
    // "messagePlace": shifts the table's messages off the bet areas.
    stage::RefPtr<stage::Node> messagePlace;
    stage::RefPtr<stage::Sprite> winnerBanner;  // "winnerBanner": shown from the reveal
    stage::RefPtr<stage::Label> winnerText;     // "winnerText": who won, and the pairs
};

using CCdesktopLoader = CCBClassLoader<CCdesktop>;

// "$" and the grouped, shortened amount.
std::string dollarText(int64_t amount);

// A result label rises in, stays 2 s and fades out.
void playUpdateScoreAction(stage::Label* label);
