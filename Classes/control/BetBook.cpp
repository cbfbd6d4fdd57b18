/*
 * Keeps the derived chip and money totals of a round in step with the chips placed. Placing and
 * removing change only the single chip counts, so the totals are stale until recount() runs.
 * Readers that need totals run it first, while countedChips() relies on its caller for that.
 * Clearing zeroes chips and totals alike for the seats it covers.
 */
#include "control/BetBook.h"

namespace {

bool isAreaOrAll(int area) {
    return area >= -1 && area < kBaccaratAreaNum;
}

}  // namespace

void BetBook::place(int seat, int area, int chip) {
    ++bets.betJetton[seat][area][chip];
}

bool BetBook::remove(int seat, int area, int chip) {
    // Checked before the array is touched, so an index out of range is answered like a missing
    // chip.
    if (seat < 0 || seat >= kBaccaratSeatNum || area < 0 || area >= kBaccaratAreaNum || chip < 0 ||
        chip >= kBaccaratChipKinds)
        return false;
    int32_t& placed = bets.betJetton[seat][area][chip];
    if (placed <= 0) return false;
    --placed;
    return true;
}

void BetBook::recount() {
    for (int seat = 0; seat < kBaccaratSeatNum; ++seat) {
        bets.userBetNum[seat] = 0;
        bets.userBetScore[seat] = 0;
        for (int area = 0; area < kBaccaratAreaNum; ++area) {
            bets.betNum[seat][area] = 0;
            bets.betScore[seat][area] = 0;
            for (int chip = 0; chip < kBaccaratChipKinds; ++chip) {
                const int32_t chips = bets.betJetton[seat][area][chip];
                bets.betNum[seat][area] += chips;
                // Widened before the multiplication, so a large stake is not formed in 32 bits.
                bets.betScore[seat][area] += static_cast<int64_t>(chips) * bets.jetton[chip];
            }
            bets.userBetNum[seat] += bets.betNum[seat][area];
            bets.userBetScore[seat] += bets.betScore[seat][area];
        }
    }
}

int32_t BetBook::chips(int seat, int area, int chip) {
    if (!isAreaOrAll(area)) return 0;
    // Only the totals are derived; a single chip kind is read as placed.
    if (chip == -1) recount();
    return countedChips(bets, seat, area, chip);
}

int32_t BetBook::countedChips(const BaccaratBet& b, int seat, int area, int chip) {
    if (!isAreaOrAll(area)) return 0;
    // No total across areas is kept per chip kind, so area -1 with a single kind reads as 0.
    if (area == -1) return chip == -1 ? b.userBetNum[seat] : 0;
    if (chip == -1) return b.betNum[seat][area];
    return b.betJetton[seat][area][chip];
}

int32_t BetBook::money(int seat, int area) {
    if (!isAreaOrAll(area)) return 0;
    recount();
    const auto score = [this, area](int s) {
        return area == -1 ? bets.userBetScore[s] : bets.betScore[s][area];
    };
    if (seat != -1) return static_cast<int32_t>(score(seat));
    // Seat -1 with area -1 adds up the whole table; the sum stays 64-bit until it is returned.
    int64_t total = 0;
    for (int s = 0; s < kBaccaratSeatNum; ++s) total += score(s);
    return static_cast<int32_t>(total);
}

void BetBook::clear(int seats) {
    for (int seat = 0; seat < seats; ++seat) {
        for (int area = 0; area < kBaccaratAreaNum; ++area) {
            for (int chip = 0; chip < kBaccaratChipKinds; ++chip)
                bets.betJetton[seat][area][chip] = 0;
            bets.betNum[seat][area] = 0;
            bets.betScore[seat][area] = 0;
        }
        bets.userBetNum[seat] = 0;
        bets.userBetScore[seat] = 0;
    }
}
