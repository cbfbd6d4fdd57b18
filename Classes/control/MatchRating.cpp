// Judging a match: stars, a crushing defeat, the house's result and the winning streak.
#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "control/ControlData.h"
#include "control/Saturating.h"
#include "storage/GameData.h"

int64_t BaccaratControl::readBankerScore() {
    int64_t seats = 0;
    for (const BaccaratUser& user : users) seats += user.matchScore;
    return -seats;
}

// The third-star line, and minus the crushing-defeat line: the ceiling times the star base.
int64_t BaccaratControl::threeStarScore() {
    return saturating::multiply(bet.highestPay, controlData::star3Base());
}

int32_t BaccaratControl::getStar() {
    const int64_t m = users[0].matchScore;
    if (!isMatchEnd() || m <= 0) return -1;
    int32_t stars = 1;
    bool beatsEveryone = m >= readBankerScore();
    for (int seat = 1; seat < baccaratSeatNum; ++seat) {
        beatsEveryone = beatsEveryone && m >= users[seat].matchScore;
    }
    if (beatsEveryone) ++stars;
    if (m > threeStarScore()) ++stars;
    return stars;
}

bool BaccaratControl::isSuperFail() {
    const int64_t m = users[0].matchScore;
    return m <= 0 && m < saturating::subtract(0, threeStarScore());
}

int32_t BaccaratControl::getContinueWinNum() {
    return shared().continueWinNum();
}

int32_t BaccaratControl::continueWinNum() {
    int32_t streak = 0;
    for (int round = desktop->roundNo; round >= 0 && round < baccaratResultCapacity; --round) {
        if (desktop->results[round].seatNet[0] <= 0) break;
        ++streak;
    }
    return streak;
}

int32_t BaccaratControl::getPlayerNum() {
    return static_cast<int32_t>(controlData::systemInt(gamedata::System::kPlayerNum));
}
