// Operations of the card table and the rows of a table setting that drive it:
// operation types, statuses, the operation record, transition rows and the
// rules that offer operations to seats.
#pragma once

#include <cstdint>

#include "cards/TPokerCard.h"

// Operation types; each has an operation hook chain of the same number.
enum TPokerOperType : int32_t {
    operStart = 0,
    operDeal = 1,
    operDraw = 2,
    operPut = 3,
    operPass = 4,
    operWait = 5,
    operBegin = 6,
};

// Table statuses, named after their role in the generic setting.
enum TPokerStatus : int32_t {
    statusStart = 0,       // round begun, nothing dealt
    statusDeal = 1,        // opening deal in progress
    statusDealerPut = 2,   // the leading seat must put cards
    statusFollow = 3,      // the other seats put or pass in turn
    statusDealerDraw = 4,  // the leader draws
    statusPlayerDraw = 5,  // the other seats draw in turn
    statusEnd = 6,         // round over; entering it runs onExecuteEnd
    statusIdle = 7,        // cleared, no round running
};

// A seat's operation: passed by value into the table, by pointer to hooks.
struct TPokerOperation {
    int32_t type;                  // TPokerOperType
    TPokerCardsPoint combination;  // its cards; keyCard names a wanted card for deals and draws
    uint8_t seat;                  // seat the operation belongs to
};

// One row of the transition table.
struct TPokerRoundConvert {
    int32_t from;       // status the row applies in
    int32_t operation;  // operation type it applies to
    int32_t to;         // status entered when the row is taken
    int32_t judge;      // judge chain index 0-5; a row whose chain is empty is never taken
    bool takeDealer;    // taking the row makes the operation's seat the dealer
    bool advanceSeat;   // taking the row passes the turn to the next seat
};

// One rule offering an operation to a seat.
struct TPokerCandidateRule {
    int32_t status;     // status the rule applies in
    bool forDealer;     // applies to the dealer seat (true) or the others (false)
    bool forCurrent;    // applies to the seat whose turn it is (true) or the others (false)
    int32_t operation;  // operation type offered
    bool automatic;     // may be requested without asking the seat
};
