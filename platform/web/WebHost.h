// The browser's host: the desktop host's pop-ups (sign-in, the leaderboard of
// the players kept in this browser, the achievements) and its keeping of
// scores; a share puts the share text on the clipboard and reports whether it
// got there through the call-back a phone's host calls.
#pragma once

#include "DesktopHost.h"

namespace web {

class WebHost : public desktop::DesktopHost {
public:
    // The page's one host; also the platform's own (platformGameHost).
    static WebHost& shared();

    void shareContent(const std::string& message, const std::string& platform) override;
    // The page's own address: the game is had where it is played.
    std::string downloadAddress() override;

private:
    WebHost();
};

}  // namespace web
