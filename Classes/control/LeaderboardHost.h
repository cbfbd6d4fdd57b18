// The host's leaderboard and achievement service as the achievements see it.
// The Java bridge installs its implementation; with none installed the reports
// go nowhere, as on a desktop without a host.
#pragma once

#include <string>

class LeaderboardHost {
public:
    virtual ~LeaderboardHost() = default;
    // Submits `score` to the leaderboard `id`.
    virtual void submitScore(const std::string& id, long long score) = 0;
    // Reports the earned achievement `id`; `flag` as the achievement table gives it.
    virtual void reportAchivement(const std::string& id, bool flag) = 0;
};
