// The table scene ("desktop.ccbi"), where a match is played: the five bet
// areas, the chip tray, the seats of the player and of up to four computer
// players, the labels of stakes, money and results, the score panel, the
// dealing layer and the buttons. The controller keeps every rule and all
// money; the scene reads it, asks it to record bets and play rounds, and
// animates. Behind this class: the labels of the match, the seats and the
// stakes (TableBoard), what touches may do (BettingInput), the chips on the
// felt and their flights (ChipFlights), how a round shows (RoundPresenter),
// the card-by-card reveal (RevealSequence) and the call to bet (BettingCall).
// A tap on the felt during the reveal or the settlement finishes it at once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "control/MatchConstants.h"
#include "frame/SceneClass.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/MenuItem.h"
#include "stage/nodes/Sprite.h"
#include "table/BettingCall.h"
#include "table/BettingInput.h"
#include "table/CCdealCards.h"
#include "table/CCscorePanel.h"
#include "table/CardSqueeze.h"
#include "table/ChipFlights.h"
#include "table/FeltRoads.h"
#include "table/RevealSequence.h"
#include "table/RoundPresenter.h"
#include "table/RoundShortcuts.h"
#include "table/TableBoard.h"
#include "table/TableTaps.h"

class CCdesktop : public SceneClass<CCdesktop> {
    friend SceneClass<CCdesktop>;

public:
    // Touch priority of the table: just above the menus' -128.
    static constexpr int kTouchPriority = -127;
    // Extra chips flown to a seat per chip on a winning area, by area.
    static constexpr const int (&payoutChips)[kBaccaratAreaNum] = ChipFlights::payoutChips;
    // Seconds a refused bet's message stays, and the end-of-match one.
    static constexpr float kRefusalSeconds = 1.0f;
    static constexpr float kMatchEndSeconds = 3.0f;
    // How long the message of an achievement earned in a round stays.
    static constexpr float kAchievementSeconds = 2.5f;
    static constexpr float kWelcomeSeconds = 5.0f;
    // Hold-to-repeat: the first chip after 1 s, then one every 0.25 s.
    static constexpr float kFirstRepeatSeconds = 1.0f;
    static constexpr float kRepeatSeconds = 0.25f;
    // The pause after a round before the table clears itself (the last
    // cards stay dimmed until then or the first chip).
    static constexpr float kRoundEndSeconds = 2.5f;
    // Chips start flying this long after the result is shown.
    static constexpr float kSettleDelay = 0.25f;
    // Fast play: every animation of a round at this share of its time.
    static constexpr float kFastPace = 0.5f;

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
    // As a touch on the tray's chip of `kind` (0 to 2): it is picked.
    void pickChip(int kind);
    // As a tap on the bet area `area` (area order): one chip of the picked kind.
    void betOnArea(int area);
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
    // The bet area `area` (0 to 4), or null.
    stage::Sprite* areaSprite(int area) const;
    // The refusal sound and `message` for 1 s.
    void refuse(const std::string& message);

    // --- Computer bets ---
    void showComputerBetAction();
    void computerBetCallback(stage::Node* chip);
    void instantShowComputerBetAction();

    // --- Clearing and buttons ---
    void clearDesktopInfo(bool ownOnly);
    void cleanClick(stage::Ref* sender);
    // REBET; pressed again on the bets it put down, it deals them.
    void sameClick(stage::Ref* sender);
    // The last round's bets, each chip checked; `sender` given: only the player's chips cleared
    // first.
    void repeatLastBets(stage::Ref* sender);
    void homeClick(stage::Ref* sender);
    void homeClickCallback(stage::Ref* sender);
    void scoresClick(stage::Ref* sender);
    void setupClick(stage::Ref* sender);
    // The briefcase: opens statistics and history.
    void toolsClick(stage::Ref* sender);
    void helpClick(stage::Ref* sender);
    // Opens the full roads view (the score panel), or closes it when open.
    void resultClick(stage::Ref* sender);
    // Closes the full roads view; false when it was not open.
    bool closeRoadsView();
    // The rank ladder and what the days count, from their plates (while betting is open).
    void rankClick(stage::Ref* sender);
    void daysClick(stage::Ref* sender);
    void honorClick(stage::Ref* sender);

    // --- The round's shortcuts (RoundShortcuts), for buttons, keys and clicks ---
    void undoLastChip() { shortcuts.undoLastChip(); }
    void doubleStakes() { shortcuts.doubleStakes(); }
    bool rebetAndDeal() { return shortcuts.rebetAndDeal(); }
    void startAutoPlay(int rounds) { shortcuts.startAutoPlay(rounds); }
    void stopAutoPlay() { shortcuts.stopAutoPlay(); }
    const RoundShortcuts& roundShortcuts() const { return shortcuts; }
    void undoClick(stage::Ref* sender);
    void doubleClick(stage::Ref* sender);
    void autoClick(stage::Ref* sender);
    // A round count button: its tag is the number of rounds.
    void autoRoundsClick(stage::Ref* sender);
    // The cards waiting for the player's squeeze turn over at once (OPEN, the Space key).
    void openWaitingCards();
    void openClick(stage::Ref* sender);
    const CardSqueeze& squeeze() const { return *cardSqueeze; }

    // --- The round ---
    void playClick(stage::Ref* sender);
    // DEAL without its click: the player's stake dealt, or the refusal of none.
    void dealRound();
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

    // The state behind the scene, read-only: whether betting is open, the
    // chip picked and the area pressed (betting()), the chips on the table
    // and the flights pending (chips()). Its nodes: bound<T>(member name).
    const BettingInput& betting() const { return input; }
    const ChipFlights& chips() const { return flights; }
    // The roads strip on the felt; the table feeds it at each reveal.
    FeltRoads& roads() { return feltRoads; }
    // The reveal of the round being dealt; the squeeze holds its sides through it.
    RevealSequence& revealSequence() { return reveal; }
    const BettingCall& call() const { return bettingCall; }

    // Told each moment of a round as it happens: "deal", the reveal's
    // "turn-player-1" .. "turn-banker-3", "banner", "settle-start",
    // "settle-end", "bets-open". For tools that time the game.
    using RoundListener = std::function<void(const std::string& event)>;
    void setRoundListener(RoundListener listener) { roundListener = std::move(listener); }

private:
    CCdesktop() = default;
    static const MemberTable<CCdesktop>& memberTable();
    static const SelectorTable<CCdesktop>& selectorTable();
    static const CallbackTable<CCdesktop>& callbackTable();

    void attachParts();
    // The side whose cards the player squeezes: the one holding the larger of
    // the player's stakes on Player and Banker, while the squeeze is on and
    // auto-play is not; -1 for none.
    int squeezedSide();
    void shadowLabels();
    // `operation` of this scene as a flight's call, or none.
    ChipFlights::FlightCall flightCall(void (CCdesktop::*operation)(stage::Node*));
    // Opens what the tapped place shows.
    void openTapped(TableTaps::Place place);
    // A pop-up message of the table, where it hides no bet area.
    void showMessage(const std::string& text, float seconds);
    static stage::Vec2 worldPositionOf(stage::Node* node);
    stage::Vec2 touchPoint(stage::Touch& touch);
    // A tap during the reveal or the settlement finishes it: true when it did.
    bool finishRunningStep();
    void note(const std::string& event);
    // DEAL glows while betting is open and the player has a chip down.
    void showDealGlow();

    // Where a seat's chips come from and go: the middle tray chip, the portraits.
    stage::RefPtr<stage::Node> seatNodes[kBaccaratSeatNum];  // "playerPos1" .. "playerPos4"
    stage::Sprite* areaSprites[kBaccaratAreaNum] = {};       // the bet areas (held in areaBacks)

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
    stage::RefPtr<stage::Node> rankPlate, daysPlate;    // "rankPlate", "daysPlate": their taps
    stage::RefPtr<stage::MenuItemImage> achieveButton;  // "achieveButton"
    // "messagePlace": shifts the table's messages off the bet areas.
    stage::RefPtr<stage::Node> messagePlace;
    stage::RefPtr<stage::Sprite> winnerBanner;       // "winnerBanner": shown from the reveal
    stage::RefPtr<stage::Label> winnerText;          // "winnerText": who won, and the pairs
    stage::RefPtr<stage::Node> betsBanner;           // "betsBanner": the call to bet
    stage::RefPtr<stage::MenuItemImage> dealButton;  // "dealButton": DEAL
    stage::RefPtr<stage::Node> roundBar;             // "roundBar": undo, double, auto
    stage::RefPtr<stage::Node> autoChoices;          // "autoChoices": 5, 10, 25 rounds
    stage::RefPtr<stage::Label> autoCounter;         // "autoCounter": the auto round of how many
    stage::RefPtr<stage::Node> openButton;           // "openButton": shown while cards wait
    stage::RefPtr<CardSqueeze> cardSqueeze;          // the cards waiting for the player's hand

    TableBoard board;
    FeltRoads feltRoads;
    TableTaps taps;
    BettingInput input;
    ChipFlights flights{*this, [this] { playBetEffect(); }};
    RoundPresenter presenter;
    RevealSequence reveal;
    BettingCall bettingCall;
    RoundListener roundListener;
    float pace = 1;  // of the round being played: 1, or kFastPace
    RoundShortcuts shortcuts{*this, flights};
};

using CCdesktopLoader = CCBClassLoader<CCdesktop>;
