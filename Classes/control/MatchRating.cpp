/*
 * Rates a match from the seats' net results, with the bet ceiling times the star base as the line
 * for both the third star and the crushing defeat.
 */
#include "control/MatchRating.h"

#include "baccarat/TBaccaratDestop.h"
#include "control/DataFiles.h"
#include "control/Saturating.h"

int64_t MatchRating::bankerScore() const {
    int64_t seats = 0;
    for (const BaccaratUser& user : users) seats += user.matchScore;
    return -seats;
}

int64_t MatchRating::threeStarScore() const {
    return saturating::multiply(ceiling, dataFiles::star3Base());
}

int32_t MatchRating::stars(bool ended) const {
    const int64_t m = users[0].matchScore;
    if (!ended || m <= 0) return -1;
    int32_t stars = 1;
    // Draws count as beating the others, but the line below must be exceeded: at 40000, a result
    // of 40000 gets no star for it and 40001 does. The two extra stars are independent.
    bool beatsEveryone = m >= bankerScore();
    for (int seat = 1; seat < baccaratSeatNum; ++seat) {
        beatsEveryone = beatsEveryone && m >= users[seat].matchScore;
    }
    if (beatsEveryone) ++stars;
    if (m > threeStarScore()) ++stars;
    return stars;
}

bool MatchRating::isSuperFail() const {
    const int64_t m = users[0].matchScore;
    return m <= 0 && m < saturating::subtract(0, threeStarScore());
}

int32_t MatchRating::winningStreak(const TBaccaratDestop& table) {
    int32_t streak = 0;
    for (int round = table.roundNo; round >= 0 && round < baccaratResultCapacity; --round) {
        // A net result of 0 ends the streak just as a loss does.
        if (table.results[round].seatNet[0] <= 0) break;
        ++streak;
    }
    return streak;
}
