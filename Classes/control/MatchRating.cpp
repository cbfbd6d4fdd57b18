/*
 * Rates the human player in seat 0 from the match results of all seats. It keeps a reference to
 * the seats, not a copy, so each call sees their current results and the seats must outlive it.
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
    if (beatsEveryone()) ++stars;
    if (passesTopChipRule()) ++stars;
    return stars;
}

bool MatchRating::beatsEveryone() const {
    const int64_t m = users[0].matchScore;
    // Equality is enough here, while the top chip rule needs strictly more.
    bool beats = m >= bankerScore();
    for (int seat = 1; seat < kBaccaratSeatNum; ++seat)
        beats = beats && m >= users[seat].matchScore;
    return beats;
}

bool MatchRating::passesTopChipRule() const {
    return users[0].matchScore > threeStarScore();
}

bool MatchRating::isSuperFail() const {
    const int64_t m = users[0].matchScore;
    // With a ceiling of 100 and a star base of 3, -301 is a crushing defeat and -300 is not.
    return m <= 0 && m < saturating::subtract(0, threeStarScore());
}

int32_t MatchRating::winningStreak(const TBaccaratDestop& table) {
    int32_t streak = 0;
    // A round number outside the results gives 0; a net of 0 also ends the streak.
    for (int round = table.roundNo; round >= 0 && round < kBaccaratResultCapacity; --round) {
        if (table.results[round].seatNet[0] <= 0) break;
        ++streak;
    }
    return streak;
}
