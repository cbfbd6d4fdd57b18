// A round from the controller's side: dealt against seat 0's main side, then
// settled by the payout table, rated and saved.
#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "control/BetPayout.h"
#include "control/DataFiles.h"
#include "control/Saturating.h"

// Counting comes first because the main side is read from betNum. With chips on both Player and
// Banker, Player would be taken as the main side; with none on either, baccaratNoMainSide is
// passed on.
void BaccaratControl::executeRound() {
    countBetNum();
    int mainSide = baccaratNoMainSide;
    if (bet.betNum[0][BaccaratPlayer] > 0) {
        mainSide = BaccaratPlayer;
    } else if (bet.betNum[0][BaccaratBanker] > 0) {
        mainSide = BaccaratBanker;
    }
    desktop->executeRound(mainSide);
    // Keeps the bets of this round as the previous ones before the winnings are worked out.
    prevBet = bet;
    settle();
}

void BaccaratControl::settle() {
    roundResult* result = desktop->currentResult();
    // Without a result nothing is paid, rated or saved.
    if (result == nullptr) return;
    placeWinnings(*result);
    rateRound();
    judgeUserDays();
    // Needed even though judgeUserDays saves too, because that method returns early once the day
    // has been counted.
    saveUserInfo();
}

void BaccaratControl::placeWinnings(roundResult& result) {
    for (int seat = 0; seat < baccaratSeatNum; ++seat) {
        BaccaratUser& user = users[seat];
        // The whole stake is taken off first, and each area then adds back what it returns. A lone
        // 100 on Player in a tie gives -100 + 100 = 0.
        int64_t net = -bet.userBetScore[seat];
        for (int area = 0; area < baccaratAreaNum; ++area) {
            net += betPayBack(area, bet.betScore[seat][area], result);
        }
        result.seatNet[seat] = net;
        user.totalScore = saturating::add(user.totalScore, net);
        user.matchScore = saturating::narrow(saturating::add(user.matchScore, net));
    }
}

// Stars and the next level are updated after every round, also in mid-match.
void BaccaratControl::rateRound() {
    const int32_t stars = getStar();
    if (stars <= 0) return;
    const int level = desktop->currentLevel();
    BaccaratUser& player = users[0];
    // Only a better result replaces the stored stars, and the range check keeps level inside the
    // array.
    if (level >= 0 && level < baccaratStarLevels && player.userStar[level] < stars) {
        player.userStar[level] = stars;
    }
    // Only a match exactly one level above the highest cleared raises it: at level 2, stars in a
    // level 3 match lead to 3, while replaying level 2 changes nothing.
    if (player.level < dataFiles::currentMaxLevel() && player.level == level - 1) ++player.level;
}

// The match also ends early when the player can no longer afford the smallest chip.
bool BaccaratControl::isMatchEnd() {
    return desktop->isMatchEnd() || users[0].totalScore < bet.jetton[0];
}

int64_t BaccaratControl::addMoney(int64_t amount) {
    BaccaratUser& player = users[0];
    // A debt is dropped before the amount is added: -50 plus 200 gives 200, not 150.
    if (player.totalScore < 0) player.totalScore = 0;
    player.totalScore = saturating::add(player.totalScore, amount);
    saveUserInfo();
    return player.totalScore;
}
