// Configuration of a card table: the deck, the seats, the opening deal, the
// ordering of piles, the transition table and the rules that offer operations.
// A setting is copied by value into the shoe, every pile and the recorder.
#pragma once

#include <cstdint>
#include <span>

#include "cards/TPokerCard.h"
#include "cards/TPokerOperation.h"

constexpr int kPokerSettingRowCapacity = 200;

// The status transition table: `num` rows in use.
struct TPokerConvertTable {
    int32_t num;
    TPokerRoundConvert rows[kPokerSettingRowCapacity];
};

// The operations offered to seats: `num` rules in use.
struct TPokerCandidateTable {
    int32_t num;
    TPokerCandidateRule rules[kPokerSettingRowCapacity];
};

struct TPokerSetting {
    bool hasJoker;      // the deck's two jokers (entries 53 and 54) are in the shoe
    int32_t deckNum;    // decks in the shoe, 1 to 8
    int32_t reserved1;  // reserved1-3: kept in the count table's header, read by nothing
    int32_t reserved2;
    int32_t reserved3;
    int32_t playerNum;    // seats at the table, 1 to 6
    int32_t handCards;    // cards each seat receives in the opening deal
    int32_t dealStep;     // cards handed out by one deal operation
    int32_t dealerCards;  // cards the dealer seat receives in the opening deal
    bool strictCompare;   // a pile's merged view also distinguishes categories
    bool sortByCategory;  // piles are ordered by category first, else by rank first
    TPokerConvertTable roundConverts;
    TPokerCandidateTable candidateRules;
    TPokerSuit deck;  // one deck: 52 cards, then the two jokers
};

// Building a setting: rows and rules appended to its tables in order, and the
// 52 cards of the four suits (values 1 to 13, count 1) appended to its deck
// with the rank `rankOf(value)`.
void appendRoundConverts(TPokerSetting& setting, std::span<const TPokerRoundConvert> rows);
void appendCandidateRules(TPokerSetting& setting, std::span<const TPokerCandidateRule> rules);
void appendFourSuits(TPokerSetting& setting, int (*rankOf)(int value));

// The generic default setting every card-engine constructor starts with:
// one deck with jokers, four seats of five cards, a dealer of six, and the
// put-pass-draw round of the generic table.
const TPokerSetting& pokerDefaultSetting();
