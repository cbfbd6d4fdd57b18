// What the table shows of the controller between rounds: the level's title,
// ceiling and chip pictures, the seats' names, portraits and money, the round
// and shoe counts, the stakes on each area, the match results of the player
// and the bank, and the player's rank badge. Every label may be missing; a
// seat without a name label shows nothing.
#pragma once

#include <cstdint>
#include <string>

#include "baccarat/BaccaratType.h"
#include "control/MatchConstants.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/Sprite.h"

// "$" and the grouped, shortened amount.
std::string dollarText(int64_t amount);

class TableBoard {
public:
    struct Nodes {
        stage::Label* matchNumTitle = nullptr;  // its own text: a format of the level
        stage::Sprite* levelTitle = nullptr;
        stage::Label* highestPay = nullptr;
        stage::Sprite* chips[kBaccaratChipKinds] = {};
        stage::Node* seats[kBaccaratSeatNum] = {};  // a computer seat's portrait
        stage::Label* names[kBaccaratSeatNum] = {};
        stage::Label* money[kBaccaratSeatNum] = {};
        stage::Label* roundNum = nullptr;
        stage::Label* leftCards = nullptr;
        stage::Label* ownStakes[kBaccaratAreaNum] = {};
        stage::Label* allStakes[kBaccaratAreaNum] = {};
        stage::Label* playerScore = nullptr;
        stage::Label* bankerScore = nullptr;
        stage::Sprite* rank = nullptr;
        stage::Sprite* slot1 = nullptr;
        stage::Sprite* slot2 = nullptr;
    };

    void attach(const Nodes& nodes);

    // The level: its caption and title, its chips' pictures, its ceiling, the seats.
    void showMatch();
    // The number of the round played last (`ahead`: of the coming one) and the cards left.
    void showRoundNumber(bool ahead);
    void showCardsLeft();
    // Stakes per area and each seat's money less its stakes; `full` also the
    // match results of the player and the bank.
    void showStakes(bool full);
    // The player's rank and prestige.
    void showRank();

private:
    // The chip buttons show the values of the match being played.
    void showChipPictures();
    void showSeatNames();

    Nodes nodes;
};
