/*
 * Compares the controller's state after one frame with that of the frame before and records broken
 * money rules as text. Each pass takes a snapshot, tests the bets being laid, then uses the change
 * in round number to tell a settled round from a new match or a gift. The snapshot is stored last,
 * because the settlement checks need the balances from before the payout. Faults only accumulate;
 * none stops the run.
 */
#include "RoundChecks.h"

#include <algorithm>
#include <iterator>

#include "ControlAccess.h"
#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "control/BetLimits.h"

namespace monkey {
namespace {

constexpr int kAreas = kBaccaratAreaNum;
constexpr int kChipKinds = kBaccaratChipKinds;
// A winning pair pays 11 to 1: no seat wins more than 11 times its stake.
constexpr int kBestPayout = 11;

std::string money(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace

// With no table the snapshot stays invalid, and afterFrame then keeps the older one to compare
// with the next table.
RoundChecks::Snapshot RoundChecks::take(BaccaratControl& control) {
    Snapshot s;
    TBaccaratDestop* table = control.getBaccaratDesktop();
    if (table == nullptr) return s;
    s.valid = true;
    s.level = table->currentLevel();
    s.roundNo = table->roundNo;
    for (int seat = 0; seat < kBaccaratSeatNum; ++seat)
        s.money[seat] = control.getUserTotalScore(seat);
    s.bankerScore = control.readBankerScore();
    s.prestige = control.readUserInfo(0).prestige;
    return s;
}

void RoundChecks::afterFrame(BaccaratControl& control, int frame) {
    const Snapshot now = take(control);
    if (!now.valid) return;
    checkBetting(control, frame);
    // The first valid snapshot has nothing to be compared with, so it only becomes the baseline.
    if (last.valid) {
        // A changed level or a falling round number means another match: going from round 7 to 0
        // on one level adds one to matches.
        const bool sameMatch = now.level == last.level && now.roundNo >= last.roundNo;
        if (!sameMatch || (now.roundNo == 0 && last.roundNo != 0)) ++seen.matches;
        // Only a step of exactly one within a match is a settlement, such as round 4 to 5.
        if (sameMatch && now.roundNo == last.roundNo + 1) {
            checkSettledRound(control, now, frame);
        } else if (now.money[0] > last.money[0]) {
            ++seen.moneyGifts;
        }
        // Counts rises, not their size: going from 30 to 32 in one frame adds one.
        if (now.prestige > last.prestige) ++seen.daysCounted;
    }
    seen.highestLevel = std::max(seen.highestLevel, now.level);
    last = now;
}

// Seat 0's chips of the round being prepared; those of the round just played
// stay on the table (and in the bets) until the next chip clears them.
bool RoundChecks::isPreparingRound(const BaccaratControl& control) {
    // One differing chip count in any area is enough; equal layouts, both empty included, give
    // false.
    return !std::equal(
        std::begin(ControlAccess::bet(control).betJetton[0]),
        std::end(ControlAccess::bet(control).betJetton[0]),
        std::begin(ControlAccess::prevBet(control).betJetton[0]),
        [](const auto& a, const auto& b) { return std::equal(a, a + kChipKinds, b); });
}

void RoundChecks::checkBetting(BaccaratControl& control, int frame) {
    if (!isPreparingRound(control)) return;
    const std::int64_t staked = control.getBetScore(0, -1);
    const std::int64_t has = control.getUserTotalScore(0);
    // A negative balance counts as zero, so a seat at -50 with nothing staked raises no fault.
    if (staked > std::max<std::int64_t>(has, 0))
        fault(frame, "seat 0 has " + money(staked) + " down with " + money(has));
    if (staked > control.getHighestPay())
        fault(frame, "seat 0 has " + money(staked) + " down, above the ceiling " +
                         money(control.getHighestPay()));
    if (control.getBetJetton(0, -1, -1) > kTableChipLimit)
        fault(frame,
              "seat 0 has " + std::to_string(control.getBetJetton(0, -1, -1)) + " chips down");
}

void RoundChecks::checkSettledRound(BaccaratControl& control, const Snapshot& now, int frame) {
    ++seen.rounds;
    // The result is looked up by the new round number, while the stakes come from the previous
    // bet.
    const roundResult& result = control.getBaccaratDesktop()->results[now.roundNo];
    std::int64_t netSum = 0;
    for (int seat = 0; seat < kBaccaratSeatNum; ++seat) {
        std::int64_t stake = 0;
        int chips = 0;
        for (int area = 0; area < kAreas; ++area) {
            for (int chip = 0; chip < kChipKinds; ++chip) {
                const int placed = control.getPrevBetJetton(seat, area, chip);
                chips += placed;
                // Widened to 64 bits before multiplying, so large chip values cannot overflow an
                // int.
                stake += placed * std::int64_t{ControlAccess::prevBet(control).jetton[chip]};
            }
        }
        const std::int64_t net = result.seatNet[seat];
        const std::string who =
            "round " + std::to_string(now.roundNo) + ", seat " + std::to_string(seat);
        netSum += net;
        if (now.money[seat] - last.money[seat] != net)
            fault(frame, who + ": money moved by " + money(now.money[seat] - last.money[seat]) +
                             ", its net is " + money(net));
        // A stake of 1,000 allows a net from -1,000 to 11,000; a seat without a stake must net
        // exactly 0.
        if (net < -stake || net > kBestPayout * stake)
            fault(frame, who + ": net " + money(net) + " on a stake of " + money(stake));
        if (stake > ControlAccess::prevBet(control).highestPay)
            fault(frame, who + ": stake " + money(stake) + " above the ceiling " +
                             money(ControlAccess::prevBet(control).highestPay));
        if (seat == 0) {
            // Measured against the earlier balance, since the current one already includes the
            // round's net.
            if (stake > last.money[0])
                fault(frame, who + ": staked " + money(stake) + " with " + money(last.money[0]));
            if (chips > kTableChipLimit)
                fault(frame, who + ": " + std::to_string(chips) + " chips");
            seen.highestStake = std::max(seen.highestStake, stake);
        }
    }
    // Seat nets of +300 and -100 sum to 200, so the house must have moved by -200.
    const std::int64_t house = now.bankerScore - last.bankerScore;
    if (netSum + house != 0)
        fault(frame, "round " + std::to_string(now.roundNo) + ": the seats' nets " + money(netSum) +
                         " and the house's " + money(house) + " do not cancel");
}

// A betting rule that stays broken adds a line on every frame it is checked.
void RoundChecks::fault(int frame, const std::string& what) {
    faultLines.push_back("frame " + std::to_string(frame) + ": " + what);
}

}  // namespace monkey
