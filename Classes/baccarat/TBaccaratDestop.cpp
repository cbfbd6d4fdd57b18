/*
 * Supplies the Baccarat rules to the generic table and runs its rounds. executeRound prepares the
 * round and repeats roundDeal until statusEnd; onExecuteDeal decides whether the seat takes a
 * card, and JudgeDealFinish which transition applies. The recorder's log is shared by the drawing
 * rules, the pair bets and dealtCards, which find cards by fixed entry numbers. A turn without a
 * card therefore still counts as done and keeps its place in the log.
 */
#include "baccarat/TBaccaratDestop.h"

#include <algorithm>
#include <utility>

#include "cards/PublicRandom.h"

namespace {

// Log entries of a round: 0 the start, then the deals in turn.
constexpr int kLogPlayerFirst = 1;
constexpr int kLogBankerFirst = 2;
constexpr int kLogPlayerSecond = 3;
constexpr int kLogBankerSecond = 4;
constexpr int kLogPlayerThird = 5;
constexpr int kLogBankerThird = 6;

// A round takes at most nine operations; the bound only matters for a shoe
// that runs dry in mid-round, which would otherwise be dealt forever.
constexpr int kRoundOperationLimit = 16;

bool isCard(const TPokerCard& c) {
    return c.count > 0;
}

// Compares value, not rank: a ten and a king both have rank 0 but are no pair. Missing cards never
// pair.
bool samePair(const TPokerCard& a, const TPokerCard& b) {
    return isCard(a) && isCard(b) && a.value == b.value;
}

// What a round can change in the shoe, kept for a re-deal.
struct ShoeSnapshot {
    int32_t remain;
    int32_t total;
    TPokerMatrix counter;
    TPokerCard cards[kPokerBoxCapacity];

    explicit ShoeSnapshot(const TPokerMachine& shoe)
        : remain(shoe.remain), total(shoe.total), counter(shoe.counter) {
        // Only the first `remain` cards are still to be dealt, so only they are saved and put
        // back.
        std::copy(shoe.box.cards, shoe.box.cards + remain, cards);
    }

    void restore(TPokerMachine& shoe) const {
        // The count is held twice, in the shoe and in its box, and both must go back together.
        shoe.remain = shoe.box.remain = remain;
        shoe.total = total;
        shoe.counter = counter;
        std::copy(cards, cards + remain, shoe.box.cards);
    }
};

}  // namespace

TBaccaratDestop::TBaccaratDestop() : roundNo(0), results{} {}

// Needs a table that already has a setting, as deckNum is written through that pointer first.
void TBaccaratDestop::matchBegin(int level, int deckNum) {
    setting->deckNum = deckNum;
    // A separate copy, so init does not read from the very object that the table's setting points
    // to.
    const TPokerSetting s = *setting;
    init(s);
    recorder.init(setting);
    // Set after recorder.init, so that the initialisation cannot overwrite it.
    recorder.matchLevel = level;
    firstDealer = 0;
    roundNo = 0;
    clearStatusInfo();
    shoe.shuffle();
}

bool TBaccaratDestop::isMatchEnd() const {
    // Two hands of three cards can use six.
    return shoe.remain < 6;
}

void TBaccaratDestop::roundBegin() {
    recorder.newRound();
    ++roundNo;
    clearStatusInfo();
    dealer = firstDealer = currentSeat = 0;
    pokers[kBaccaratPlayerSeat].clear();
    pokers[kBaccaratBankerSeat].clear();
    status = statusStart;
}

void TBaccaratDestop::executeRound() {
    roundBegin();
    for (int i = 0; i < kRoundOperationLimit && status != statusEnd; ++i) roundDeal();
    // Reached when the limit stopped the loop; the round is closed by hand so that it still gets a
    // result.
    if (status != statusEnd) {
        status = statusEnd;
        roundEnd();
    }
}

void TBaccaratDestop::executeRound(int mainSide) {
    const bool canRedeal = mainSide >= BaccaratPlayer && mainSide <= BaccaratTie;
    if (!canRedeal) {
        executeRound();
        return;
    }
    // Both the round index and the shoe must be saved before the first deal changes them.
    const int32_t roundIndex = recorder.roundIndex;
    const ShoeSnapshot before(shoe);
    executeRound();
    const roundResult* result = currentResult();
    // Past the last record there is no result to compare, so such rounds are never dealt again.
    if (!result || result->winner != mainSide) return;
    // At level 4 the draws 0 to 4 pass, a chance of 5 in 100. The draw is made only after a win of
    // mainSide, so other rounds take no random number here.
    if (myPublicRandom(100) >= currentLevel() + 1) return;
    recorder.roundIndex = roundIndex;
    before.restore(shoe);
    // roundBegin adds one again, so the second deal gets the same round number and overwrites the
    // first result.
    roundNo = roundIndex;
    reorderTopFour();
    // The plain version is called, so a round is dealt at most twice, even if mainSide wins again.
    executeRound();
}

// The top is the end of the array. Cards A, B, C, D from the top become B, C, D, A, which shifts
// the first three deals by one card.
void TBaccaratDestop::reorderTopFour() {
    const int top = shoe.remain - 1;
    if (top < 3) return;
    std::swap(shoe.box.cards[top], shoe.box.cards[top - 1]);
    std::swap(shoe.box.cards[top - 1], shoe.box.cards[top - 2]);
    std::swap(shoe.box.cards[top - 2], shoe.box.cards[top - 3]);
}

bool TBaccaratDestop::JudgeDealFinish(TPokerDestop*, TPokerRoundConvert row, TPokerOperation* op) {
    if (row.from != statusDeal || row.operation != operDeal) return false;
    const bool playerTurn = op->seat == kBaccaratPlayerSeat;
    // After a Player turn dealing goes on; after a Banker turn isBankerDealCard picks exactly one
    // of the two rows.
    if (row.to == statusDeal) return playerTurn || isBankerDealCard();
    if (row.to == statusEnd) return !playerTurn && !isBankerDealCard();
    return false;
}

bool TBaccaratDestop::onExecuteDeal(TPokerDestop*, TPokerOperation* op) {
    if (bufferNum >= kPokerBufferCapacity) return false;
    op->combination.cardNum = static_cast<uint8_t>(setting->dealStep);
    op->combination.cards = &buffer[bufferNum];
    // A turn without a card logs the empty card, like its key card.
    buffer[bufferNum] = pokerEmptyCard();
    if (status == statusEnd || !seatTakesCard(op->seat)) return true;
    TPokerCard wanted = op->combination.keyCard;
    // An operation that names no card passes null to dealCard instead of a wanted card.
    const bool any = wanted == pokerEmptyCard();
    const TPokerCard card = dealCard(op->seat, any ? nullptr : &wanted);
    pokers[op->seat].get(card);
    buffer[bufferNum++] = card;
    // The log is later read through key cards, so the card really dealt must be stored here.
    op->combination.keyCard = card;
    return true;
}

bool TBaccaratDestop::seatTakesCard(int seat) const {
    if (seat == kBaccaratPlayerSeat) return isPlayerDealCard();
    if (seat == kBaccaratBankerSeat) return isBankerDealCard();
    return false;
}

int TBaccaratDestop::seatCardNum(int seat) const {
    return pokers[seat].hand.size;
}

int TBaccaratDestop::seatPoints(int seat) const {
    return handPoints(pokers[seat].hand.cards, pokers[seat].hand.size);
}

bool TBaccaratDestop::isPlayerDealCard() const {
    const int n = seatCardNum(kBaccaratPlayerSeat);
    if (n > 2) return false;
    if (n < 2) return true;
    return playerDraws(seatPoints(kBaccaratPlayerSeat));
}

bool TBaccaratDestop::isBankerDealCard() const {
    const int n = seatCardNum(kBaccaratBankerSeat);
    if (n > 2) return false;
    if (n < 2) return true;
    const bool playerHasThird = seatCardNum(kBaccaratPlayerSeat) >= 3;
    // Taken from the log because the hand is sorted, and its last card need not be the third one
    // dealt.
    const int third = playerHasThird ? recorder.logKeyCard(kLogPlayerThird).rank : 0;
    return bankerDraws(seatPoints(kBaccaratBankerSeat), seatPoints(kBaccaratPlayerSeat),
                       playerHasThird, third);
}

bool TBaccaratDestop::playerDraws(int playerPoints) {
    return playerPoints <= 5;
}

// For example, a Banker on 4 draws against a third card of 2 to 7 but stands against an 8. On 7 or
// more the Banker stands in every case.
bool TBaccaratDestop::bankerDraws(int bankerPoints, int playerPoints, bool playerHasThird,
                                  int playerThirdPoint) {
    const int b = bankerPoints;
    const int t = playerThirdPoint;
    if (!playerHasThird) return (playerPoints == 6 || playerPoints == 7) ? b <= 5 : b <= 2;
    switch (b) {
        case 0:
        case 1:
        case 2:
            return true;
        case 3:
            return t != 8;
        case 4:
            return t >= 2 && t <= 7;
        case 5:
            return t >= 4 && t <= 7;
        case 6:
            return t == 6 || t == 7;
        default:
            return false;
    }
}

int TBaccaratDestop::handPoints(const TPokerCard* cards, int n) {
    int sum = 0;
    for (int i = 0; i < n; ++i) sum += cards[i].rank;
    // A 7 and an 8 make 15, so 5 points; an empty hand has 0.
    return sum % 10;
}

void TBaccaratDestop::roundEnd() {
    roundNo = recorder.roundIndex;
    roundResult* result = currentResult();
    if (!result) return;
    const int player = seatPoints(kBaccaratPlayerSeat);
    const int banker = seatPoints(kBaccaratBankerSeat);
    result->winner =
        banker > player ? BaccaratBanker : (banker < player ? BaccaratPlayer : BaccaratTie);
    result->playerPoint = static_cast<uint8_t>(player);
    result->bankerPoint = static_cast<uint8_t>(banker);
    result->playerPair =
        samePair(recorder.logKeyCard(kLogPlayerFirst), recorder.logKeyCard(kLogPlayerSecond));
    result->bankerPair =
        samePair(recorder.logKeyCard(kLogBankerFirst), recorder.logKeyCard(kLogBankerSecond));
}

roundResult* TBaccaratDestop::currentResult() {
    // Record 0 is never handed out, and from round 250 on the result is null, so callers must
    // check.
    if (roundNo <= 0 || roundNo >= kBaccaratResultCapacity) return nullptr;
    return &results[roundNo];
}

int TBaccaratDestop::dealtCards(int seat, TPokerCard* cards) const {
    static constexpr int kPlayerEntries[3] = {kLogPlayerFirst, kLogPlayerSecond, kLogPlayerThird};
    static constexpr int kBankerEntries[3] = {kLogBankerFirst, kLogBankerSecond, kLogBankerThird};
    if (seat != kBaccaratPlayerSeat && seat != kBaccaratBankerSeat) return 0;
    int n = 0;
    for (int entry : seat == kBaccaratPlayerSeat ? kPlayerEntries : kBankerEntries) {
        const TPokerCard c = recorder.logKeyCard(entry);
        // Entries without a card are skipped, so a hand that stood gives two cards; the caller's
        // array needs room for three.
        if (isCard(c)) cards[n++] = c;
    }
    return n;
}
