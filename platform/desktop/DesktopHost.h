// The desktop's host: what the Java host does on a phone, in the game's own
// pop-ups. Sign-in opens the sign-in dialog, the leaderboard its pop-up
// ranking the players kept on this device, the achievements button the
// game's achievements; a share puts the text in the clipboard and a picture
// of the screen in the user's pictures folder, then reports through the same
// shareCallback a phone's host calls. Scores and achievement reports are kept
// in the player's document for the leaderboard.
#pragma once

#include <functional>
#include <string>

#include "bridge/GameHost.h"

namespace desktop {

// How a share reaches the desktop: tests replace both.
struct ShareOutlets {
    // Puts the text in the clipboard.
    std::function<void(const std::string& text)> setClipboard;
    // Saves a PNG of what is on screen; false when it could not be written.
    std::function<bool(const std::string& path)> savePicture;
};

class DesktopHost : public GameHost {
public:
    explicit DesktopHost(ShareOutlets outlets);

    void shareContent(const std::string& message, const std::string& platform) override;
    void showLeadboard() override;
    void showAchievement() override;
    void userLogin() override;
    void submitScore(const std::string& id, long long score) override;
    void reportAchivement(const std::string& id, bool flag) override;

private:
    ShareOutlets outlets;
};

// Installs `host` as the game's host and registers its pop-ups' loaders.
void installDesktopHost(DesktopHost& host);

// The user's pictures folder: $XDG_PICTURES_DIR, else the one named in
// user-dirs.dirs ($XDG_CONFIG_HOME, else ~/.config), else ~/Pictures.
std::string picturesDirectory();

// A new file name for a share picture in `directory` at `time` (local):
// baccarat-YYYYMMDD-HHMMSS.png, with -2, -3... when anything stands there
// already (a link that leads nowhere included: the picture is never made
// through one).
std::string sharePicturePath(const std::string& directory, long long time);

}  // namespace desktop
