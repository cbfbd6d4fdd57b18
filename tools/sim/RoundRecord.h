// What the simulator saw of one round and of one match: the stakes, the
// settled record, every seat's money before and after, the house's result,
// and whether the round was dealt again against the human's main side.
#pragma once

#include <cstdint>

#include "baccarat/TBaccaratDestop.h"
#include "control/MatchConstants.h"

struct RoundRecord {
    int match = 0;                       // index of the match in the run, from 0
    int level = 0;                       // level of the match
    int decks = 0;                       // decks of the level's shoe
    int mainSide = kBaccaratNoMainSide;  // the human's main side handed to the table
    bool redealt = false;                // the table dealt the round again
    roundResult result{};                // the round as the controller settled it
    int64_t staked[kBaccaratSeatNum][kBaccaratAreaNum] = {};  // money per seat and area
    int64_t moneyBefore[kBaccaratSeatNum] = {};               // each seat's money before the round
    int64_t moneyAfter[kBaccaratSeatNum] = {};                // and after it
    int64_t houseResult = 0;  // change of the controller's house score in the round
};

struct MatchRecord {
    int match = 0;
    int level = 0;
    int decks = 0;
    int rounds = 0;
    int redeals = 0;
    int stars = -1;           // the controller's rating at the end (-1 lost)
    int64_t humanNet = 0;     // seat 0's result in the match
    int64_t humanMoney = 0;   // seat 0's money at the end
    int64_t houseResult = 0;  // the house's result in the match
    int giftsBefore = 0;      // casino gifts claimed to begin this match
};

// Money in a round is conserved: the seats' nets and the house's result add
// up to zero, each seat's money moved by its net, and each net is what its
// stakes brought back at the payouts less what they cost.
bool isMoneyConserved(const RoundRecord& round);
