// Chips placed by the seats, their derived counts, and the computer bettors' plans.
#include "baccarat/TBaccaratAI.h"
#include "control/BaccaratControl.h"

namespace {

// Area -1 stands for all areas together, so it passes along with the real area numbers.
bool isAreaOrAll(int area) {
    return area >= -1 && area < baccaratAreaNum;
}

// Chips of the bets `b`, whose derived counts are up to date.
int32_t chipsOf(const BaccaratBet& b, int seat, int area, int chip) {
    if (!isAreaOrAll(area)) return 0;
    // Across all areas only the total of all chip kinds is kept, so asking for one kind here gives
    // 0.
    if (area == -1) return chip == -1 ? b.userBetNum[seat] : 0;
    if (chip == -1) return b.betNum[seat][area];
    return b.betJetton[seat][area][chip];
}

// Clears the derived counts along with the chips, so the two agree without a recount.
void clearSeat(BaccaratBet& b, int seat) {
    for (int area = 0; area < baccaratAreaNum; ++area) {
        for (int chip = 0; chip < baccaratChipKinds; ++chip) b.betJetton[seat][area][chip] = 0;
        b.betNum[seat][area] = 0;
        b.betScore[seat][area] = 0;
    }
    b.userBetNum[seat] = 0;
    b.userBetScore[seat] = 0;
}

}  // namespace

void BaccaratControl::computerBet() {
    // Starts at 1 because seat 0 is the human player.
    for (int seat = 1; seat < baccaratSeatNum; ++seat) {
        if (users[seat].isComputer && users[seat].ai != nullptr) users[seat].ai->executeBet();
    }
}

void BaccaratControl::setComputerBetStatus(int seat, int index) {
    if (users[seat].ai != nullptr) users[seat].ai->setBet(index);
}

void BaccaratControl::betJetton(int area, int chip) {
    betJetton(0, area, chip);
}

void BaccaratControl::betJetton(int seat, int area, int chip) {
    // Only the raw chip count changes; the derived counts are out of date until countBetNum runs.
    // The three numbers index the array directly and must be in range.
    ++bet.betJetton[seat][area][chip];
}

// Rebuilds each total from betJetton after zeroing it, so repeated calls give the same result. For
// example, 3 chips worth 100 and 2 worth 1000 on one area give betNum 5 and betScore 2300.
void BaccaratControl::countBetNum() {
    for (int seat = 0; seat < baccaratSeatNum; ++seat) {
        bet.userBetNum[seat] = 0;
        bet.userBetScore[seat] = 0;
        for (int area = 0; area < baccaratAreaNum; ++area) {
            bet.betNum[seat][area] = 0;
            bet.betScore[seat][area] = 0;
            for (int chip = 0; chip < baccaratChipKinds; ++chip) {
                const int32_t chips = bet.betJetton[seat][area][chip];
                bet.betNum[seat][area] += chips;
                // Widened before the multiplication, so the product is computed in 64 bits.
                bet.betScore[seat][area] += static_cast<int64_t>(chips) * bet.jetton[chip];
            }
            bet.userBetNum[seat] += bet.betNum[seat][area];
            bet.userBetScore[seat] += bet.betScore[seat][area];
        }
    }
}

int32_t BaccaratControl::getBetJetton(int seat, int area, int chip) {
    if (!isAreaOrAll(area)) return 0;
    // Only the totals are derived; a single chip kind is read as placed.
    if (chip == -1) countBetNum();
    return chipsOf(bet, seat, area, chip);
}

int64_t BaccaratControl::getBetJettonScore(int chip) {
    return bet.jetton[chip];
}

int32_t BaccaratControl::getBetScore(int seat, int area) {
    if (!isAreaOrAll(area)) return 0;
    countBetNum();
    const auto score = [this, area](int s) {
        return area == -1 ? bet.userBetScore[s] : bet.betScore[s][area];
    };
    if (seat != -1) return static_cast<int32_t>(score(seat));
    // Seat -1 adds up all seats; with area -1 as well, the result is all the money on the table.
    // The sum is kept in 64 bits and narrowed only on return.
    int64_t total = 0;
    for (int s = 0; s < baccaratSeatNum; ++s) total += score(s);
    return static_cast<int32_t>(total);
}

int32_t BaccaratControl::getPrevBetJetton(int seat, int area, int chip) {
    // Read without a recount, so prevBet must have been copied from bets whose derived counts were
    // up to date.
    return chipsOf(prevBet, seat, area, chip);
}

void BaccaratControl::clearBet(bool humanOnly) {
    // Seat 0 comes first, so a limit of 1 clears the human player alone. prevBet is left as it
    // was.
    const int seats = humanOnly ? 1 : baccaratSeatNum;
    for (int seat = 0; seat < seats; ++seat) clearSeat(bet, seat);
}
