/*
 * Applies a finished round to the seats and to the human player's progress. The two steps do not
 * call each other: one moves money for every seat, the other rates a single player.
 */
#include "control/RoundSettlement.h"

#include "baccarat/TBaccaratDestop.h"
#include "control/BetPayout.h"
#include "control/DataFiles.h"
#include "control/Saturating.h"

namespace roundSettlement {

void placeWinnings(BaccaratUser (&users)[kBaccaratSeatNum], const BaccaratBet& bets,
                   roundResult& result) {
    for (int seat = 0; seat < kBaccaratSeatNum; ++seat) {
        BaccaratUser& user = users[seat];
        // Starts from minus the seat's whole stake and adds back what each area returns: 300
        // staked and 600 paid back give a net of 300.
        int64_t net = -bets.userBetScore[seat];
        for (int area = 0; area < kBaccaratAreaNum; ++area) {
            net += betPayBack(area, bets.betScore[seat][area], result);
        }
        result.seatNet[seat] = net;
        user.totalScore = saturating::add(user.totalScore, net);
        // Summed in 64 bits and only then narrowed, so the match result stops at the 32-bit ends.
        user.matchScore = saturating::narrow(saturating::add(user.matchScore, net));
    }
}

void rateRound(BaccaratUser& player, int level, int32_t stars) {
    if (stars <= 0) return;
    if (level >= 0 && level < kBaccaratStarLevels && player.userStar[level] < stars) {
        player.userStar[level] = stars;
    }
    // Levels open strictly in turn: with 2 cleared, stars on level 3 raise the player to 3, while
    // stars on 2 or 5 leave the level alone.
    const int32_t cleared = usableLevel(player.level);
    if (cleared < dataFiles::currentMaxLevel() && cleared == level - 1) player.level = level;
}

}  // namespace roundSettlement
