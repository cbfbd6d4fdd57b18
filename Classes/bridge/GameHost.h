// The host's services as the game calls them: sharing, the leaderboard and
// achievement screens, sign-in, and the score and achievement reports. On a
// phone the Java host answers (JavaHost.h); the desktop program installs its
// own. Either answers through the same call-backs (HostCallbacks.h), so the
// game's side of every flow is one piece of code.
#pragma once

#include <string>

#include "control/LeaderboardHost.h"

class GameHost : public LeaderboardHost {
public:
    // Shares `message` on `platform` ("TencentWeibo", "Facebook", "SinaWeibo");
    // the outcome comes back through shareCallback.
    virtual void shareContent(const std::string& message, const std::string& platform) = 0;
    // Shows the host's leaderboard.
    virtual void showLeadboard() = 0;
    // Shows the host's achievements.
    virtual void showAchievement() = 0;
    // Lets the player sign in; the player chosen comes back through loadUser.
    virtual void userLogin() = 0;
    // Where the game can be had, when the host knows it better than the game
    // data (a web page's own address); empty otherwise.
    virtual std::string downloadAddress() { return {}; }
};

// The installed host; the platform's own while no other is installed.
GameHost& gameHost();

// The platform's own host, from the platform's build: the Java host
// (JavaHost.cpp) where the game is a JNI library, the page's in a browser.
GameHost& platformGameHost();

// Makes `host` (not owned, alive while installed) answer the game's calls and
// GameCenter's reports; null goes back to the platform's own host.
void installGameHost(GameHost* host);
