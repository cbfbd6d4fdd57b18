// Judging a match from its seats: the house's result, the stars of the human
// player, a crushing defeat, and the winning streak on the table.
#pragma once

#include <cstdint>

#include "control/BaccaratUser.h"

class TBaccaratDestop;

class MatchRating {
public:
    // The seats of the match and its bet ceiling (the level's highestPay).
    MatchRating(const BaccaratUser (&users)[kBaccaratSeatNum], int64_t ceiling)
        : users(users), ceiling(ceiling) {}

    // The house's result in this match: minus the seats' match results.
    int64_t bankerScore() const;
    // Stars of a match that has `ended`: -1 when not ended or lost, else 1 to 3.
    int32_t stars(bool ended) const;
    // The match so far is a crushing defeat.
    bool isSuperFail() const;
    // The rules of the second and third stars, met or not whether the match is won.
    bool beatsEveryone() const;
    bool passesTopChipRule() const;

    // Rounds in a row, back from the current one, that seat 0 won on `table`.
    static int32_t winningStreak(const TBaccaratDestop& table);

private:
    // The third-star line, and minus the crushing-defeat line: the ceiling times the star base.
    int64_t threeStarScore() const;

    const BaccaratUser (&users)[kBaccaratSeatNum];
    int64_t ceiling;
};
