#include "sim/MatchSimulator.h"

#include <algorithm>

#include "baccarat/TBaccaratAI.h"
#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "control/DataFiles.h"
#include "control/GameClock.h"
#include "storage/GameData.h"

namespace {

// The table shows four computer seats; chips of seats beyond them are never booked.
constexpr int tableComputerSeats = 4;
constexpr int64_t defaultCeilingsOfMoney = 10;

int64_t levelValue(int level, const char* key) {
    return dataFiles::int64Of(dataFiles::levelSetting(level), key);
}

// A seat's money on an area from its chips: exact, where the controller's
// money reading is narrowed to 32 bits.
int64_t stakeOf(BaccaratControl& control, int seat, int area) {
    int64_t stake = 0;
    for (int chip = 0; chip < baccaratChipKinds; ++chip) {
        stake += control.getBetJetton(seat, area, chip) * control.getBetJettonScore(chip);
    }
    return stake;
}

bool sameCard(const TPokerCard& a, const TPokerCard& b) {
    return a.category == b.category && a.value == b.value;
}

}  // namespace

MatchSimulator::MatchSimulator(BaccaratControl& c, const SimulationPlan& p)
    : control(c), plan(p), human(p.human) {}

std::string MatchSimulator::check() {
    const int top = dataFiles::currentMaxLevel();
    if (plan.level < 0 || plan.level > top) {
        return "level " + std::to_string(plan.level) + " is not between 1 and " +
               std::to_string(top);
    }
    if (plan.level > 0 && startingMoney() < levelValue(plan.level, gamedata::BaseScore::kJetton1)) {
        return "money " + std::to_string(startingMoney()) +
               " is below the smallest chip of level " + std::to_string(plan.level);
    }
    return "";
}

int64_t MatchSimulator::startingMoney() {
    if (plan.money >= 0) return plan.money;
    if (plan.level == 0) return control.getUserTotalScore(0);
    return defaultCeilingsOfMoney * levelValue(plan.level, gamedata::BaseScore::kHighestPay);
}

// addMoney forgives a debt before it adds.
void MatchSimulator::setHumanMoney(int64_t money) {
    control.addMoney(money - std::max<int64_t>(control.getUserTotalScore(0), 0));
}

int MatchSimulator::run(SimulationStats& stats) {
    if (plan.level == 0 && plan.money >= 0) setHumanMoney(plan.money);
    int played = 0;
    for (; played < plan.matches; ++played) {
        MatchRecord match;
        match.match = played;
        if (!beginMatch(match)) break;
        while (!control.isMatchEnd()) playRound(match, stats);
        match.stars = control.getStar();
        match.humanNet = control.getUserMatchScore(0);
        match.humanMoney = control.getUserTotalScore(0);
        match.houseResult = control.readBankerScore();
        stats.addMatch(match);
        if (matchObserver) matchObserver(match);
    }
    return played;
}

bool MatchSimulator::beginMatch(MatchRecord& match) {
    if (plan.level > 0) {
        setHumanMoney(startingMoney());
        if (!control.beginNewMatch(plan.level)) return false;
    } else {
        while (!control.beginNewMatch()) {
            // A gift that pays nothing would be waited for forever.
            const int64_t before = control.getUserTotalScore(0);
            if (!claimGift() || control.getUserTotalScore(0) <= before) return false;
            ++match.giftsBefore;
        }
    }
    match.level = control.getBaccaratDesktop()->currentLevel();
    match.decks = static_cast<int>(levelValue(match.level, gamedata::BaseScore::kSuitNum));
    return true;
}

// A broke player waits out the casino gift's countdown on the game clock.
bool MatchSimulator::claimGift() {
    const int32_t left = control.giftTimeLeft();
    if (left < 0) return false;
    if (left == 0) return true;
    GameClock::advance(left);
    return control.giftTimeLeft() == 0;
}

void MatchSimulator::playRound(MatchRecord& match, SimulationStats& stats) {
    control.clearBet(false);
    control.computerBet();
    bookComputerChips();
    human.placeBets(control, stats.humanChips);
    RoundRecord round = roundBefore(match);
    control.executeRound();
    roundAfter(round);
    ++match.rounds;
    if (round.redealt) ++match.redeals;
    stats.addRound(round);
    if (roundObserver) roundObserver(round);
}

// Every planned chip of the seated computer players, booked as the table books them.
void MatchSimulator::bookComputerChips() {
    const int seats = std::min(control.getPlayerNum(), tableComputerSeats);
    for (int seat = 1; seat <= seats; ++seat) {
        const TBaccaratAI* bettor = control.readUserInfo(seat).ai;
        if (bettor == nullptr) continue;
        for (int i = 0; i < bettor->getBetNum(); ++i) {
            const BacAIBet chip = bettor->getBet(i);
            control.betJetton(seat, chip.area, chip.chip);
            control.setComputerBetStatus(seat, i);
        }
    }
}

RoundRecord MatchSimulator::roundBefore(const MatchRecord& match) {
    RoundRecord round;
    round.match = match.match;
    round.level = match.level;
    round.decks = match.decks;
    for (int seat = 0; seat < baccaratSeatNum; ++seat) {
        round.moneyBefore[seat] = control.getUserTotalScore(seat);
        for (int area = 0; area < baccaratAreaNum; ++area) {
            round.staked[seat][area] = stakeOf(control, seat, area);
        }
    }
    if (round.staked[0][BaccaratPlayer] > 0) {
        round.mainSide = BaccaratPlayer;
    } else if (round.staked[0][BaccaratBanker] > 0) {
        round.mainSide = BaccaratBanker;
    }
    round.houseResult = control.readBankerScore();
    const TPokerMachine& shoe = control.getBaccaratDesktop()->shoe;
    for (int k = 0; k < 4; ++k) topCards[k] = shoe.box.cards[shoe.remain - 1 - k];
    return round;
}

// A re-deal moves the top card to the fourth place, so the opening cards are
// no longer the top four in order; four identical top cards would hide one,
// and then the re-dealt round is the same round.
void MatchSimulator::roundAfter(RoundRecord& round) {
    TBaccaratDestop& table = *control.getBaccaratDesktop();
    round.result = *table.currentResult();
    round.houseResult = control.readBankerScore() - round.houseResult;
    for (int seat = 0; seat < baccaratSeatNum; ++seat) {
        round.moneyAfter[seat] = control.getUserTotalScore(seat);
    }
    TPokerCard player[3];
    TPokerCard banker[3];
    table.dealtCards(baccaratPlayerSeat, player);
    table.dealtCards(baccaratBankerSeat, banker);
    const TPokerCard opening[4] = {player[0], banker[0], player[1], banker[1]};
    for (int k = 0; k < 4; ++k) round.redealt = round.redealt || !sameCard(opening[k], topCards[k]);
}
