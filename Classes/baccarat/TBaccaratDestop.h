// Punto-banco Baccarat on the generic card table. Seat 0 is the Player hand,
// seat 1 the Banker hand. A match starts with a freshly shuffled shoe of
// several decks without jokers; each round deals both hands by the drawing
// rules (there is no natural rule: a two-card 8 or 9 does not stop the other
// hand from drawing), counts the points, decides the winner and the two pair
// bets and stores one result record per round. A round that the human's main
// side would win may be dealt again from a slightly reordered shoe, with a
// chance that grows with the level.
#pragma once

#include <cstdint>

#include "baccarat/BaccaratSetting.h"
#include "baccarat/BaccaratType.h"
#include "cards/TPokerDestop.h"

// The result record of one round.
struct roundResult {
    int32_t winner;       // BaccaratPlayer, BaccaratBanker or BaccaratTie
    uint8_t playerPoint;  // Player hand points, 0-9
    uint8_t bankerPoint;  // Banker hand points, 0-9
    bool playerPair;      // the Player's first two cards have the same value
    bool bankerPair;      // the Banker's first two cards have the same value
    int64_t seatNet[6];   // per seat, net money of the round; written by the settlement
};

constexpr int kBaccaratResultCapacity = 250;
constexpr int kBaccaratPlayerSeat = 0;
constexpr int kBaccaratBankerSeat = 1;

class TBaccaratDestop : public TPokerDestop {
public:
    int32_t roundNo;  // current round's record: 0 after matchBegin, 1 in the first round
    roundResult results[kBaccaratResultCapacity];  // one per round of the match, by round number;
                                                   // record 0 unused

    // The generic table; callers then init with baccaratSetting() and matchBegin.
    TBaccaratDestop();

    // A match at `level` on a new shoe of deckNum decks (shuffled twice, the
    // second order is played): round number 0, status idle.
    void matchBegin(int level, int deckNum) override;
    // True when the shoe holds 5 cards or fewer: too few for a full round.
    bool isMatchEnd() const;
    // Prepares a round on the shoe as it stands (no reshuffle).
    void roundBegin() override;
    // Counts the hands and writes the round's record; run on reaching statusEnd.
    void roundEnd() override;
    bool JudgeDealFinish(TPokerDestop* t, TPokerRoundConvert row, TPokerOperation* op) override;
    bool onExecuteDeal(TPokerDestop* t, TPokerOperation* op) override;

    // Deals one round with the re-deal rule: when the winner equals mainSide
    // (a BaccaratType, or kBaccaratNoMainSide for none) and a draw below 100 is
    // under level + 1, the round is dealt again from the shoe as it was, with
    // its top card moved to the fourth place; the second deal stands.
    virtual void executeRound(int mainSide);
    // Begins and deals one round to its end.
    virtual void executeRound();

    // The drawing rules for the hands on the table: true when the hand's
    // next card is to be dealt.
    bool isPlayerDealCard() const;
    bool isBankerDealCard() const;

    // The drawing rules on plain numbers, so tools can run the game's own
    // rules without a table. Points are hand points 0-9 of two cards.
    // The Player draws a third card on 0-5.
    static bool playerDraws(int playerPoints);
    // The Banker's third card: against a Player third card of playerThirdPoint
    // by the Banker's table, else (Player stood on 6-9) on 0-5 against a 6 or
    // 7 and on 0-2 against an 8 or 9.
    static bool bankerDraws(int bankerPoints, int playerPoints, bool playerHasThird,
                            int playerThirdPoint);
    // Hand points of a list of cards whose ranks are point values.
    static int handPoints(const TPokerCard* cards, int n);

    // The match level (kept by the recorder).
    int currentLevel() const { return recorder.matchLevel; }
    // The record of the current round, or null before the first round.
    roundResult* currentResult();
    // Copies the seat's cards of this round in dealing order (at most 3) and
    // returns how many; read from the round's log, as the piles are sorted.
    int dealtCards(int seat, TPokerCard* cards) const;

private:
    int seatPoints(int seat) const;
    int seatCardNum(int seat) const;
    bool seatTakesCard(int seat) const;
    void reorderTopFour();
};
