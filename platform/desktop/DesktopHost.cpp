/*
 * Answers the game's host calls on the desktop. Sign-in, leaderboard and achievements each show a
 * scene through CCBMyReader, while scores and achievement reports go to the local leaderboard
 * under the id and name of user record 0. A share runs straight through: text to the clipboard,
 * picture to a free name in the pictures folder, then one shareCallback with the outcome. The
 * scenes' loaders are registered by installDesktopHost, which therefore has to run before a pop-up
 * is asked for.
 */
#include "DesktopHost.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <utility>

#include "bridge/HostCallbacks.h"
#include "bridge/LocalLeaderboard.h"
#include "control/BaccaratControl.h"
#include "frame/CCBMyReader.h"
#include "screens/HostSceneLoaders.h"
#include "stage/base/FileUtils.h"
#include "stage/reader/LoaderLibrary.h"
#include "storage/Localisation.h"

namespace desktop {
namespace {

constexpr char kSignInScene[] = "signInDialog.ccbi";
constexpr char kLeaderboardScene[] = "showLeaderboard.ccbi";
constexpr char kAchievementsScene[] = "showAchievement.ccbi";

// An unset variable and an empty one look the same to the callers, and both mean falling back.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The folder user-dirs.dirs names on a line XDG_PICTURES_DIR="$HOME/...".
std::string userDirsPictures(const std::string& home) {
    std::string config = environment("XDG_CONFIG_HOME");
    // A relative path is ignored as if the variable were unset, since it would depend on the
    // working directory.
    if (config.empty() || config[0] != '/') config = home + "/.config";
    const auto text = stage::FileUtils::readWholeFile(config + "/user-dirs.dirs");
    if (!text) return {};
    std::istringstream lines(*text);
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=\"";
    while (std::getline(lines, line)) {
        // An empty line already fails the prefix test, so back() is not reached on one.
        if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // With home /home/u, "$HOME/Images" becomes "/home/u" + "/Images". A value that is still
        // not absolute is passed over and the search goes on.
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        if (!value.empty() && value[0] == '/') return value;
    }
    return {};
}

std::string currentPlayerId() {
    return BaccaratControl::shared().readUserInfo(0).guserID;
}
std::string currentPlayerName() {
    return BaccaratControl::shared().readUserInfo(0).userName;
}

}  // namespace

std::string picturesDirectory() {
    const std::string fromEnvironment = environment("XDG_PICTURES_DIR");
    if (!fromEnvironment.empty() && fromEnvironment[0] == '/') return fromEnvironment;
    const std::string home = stage::FileUtils::homeDirectory();
    const std::string named = userDirsPictures(home);
    return named.empty() ? home + "/Pictures" : named;
}

std::string sharePicturePath(const std::string& directory, long long time) {
    const std::time_t when = static_cast<std::time_t>(time);
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string stem = directory + "/baccarat-" + stamp;
    std::string path = stem + ".png";
    // If baccarat-20240102-030405.png is taken, the next name tried ends in -2.png, then -3.png.
    // The name is only found free here, not reserved, so it should be used right away.
    for (int n = 2; stage::FileUtils::isPathTaken(path); ++n)
        path = stem + "-" + std::to_string(n) + ".png";
    return path;
}

DesktopHost::DesktopHost(ShareOutlets shareOutlets) : outlets(std::move(shareOutlets)) {}

// Every platform shares the same way on the desktop.
void DesktopHost::shareContent(const std::string& message, const std::string&) {
    // Done before the picture, so the text is in the clipboard even when saving fails.
    if (outlets.setClipboard) outlets.setClipboard(message);
    const std::string directory = picturesDirectory();
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    const std::string path =
        sharePicturePath(directory, static_cast<long long>(std::time(nullptr)));
    // Evaluated left to right: a folder that cannot be made or an outlet left unset counts as not
    // saved, and savePicture is then not called.
    const bool saved = !error && outlets.savePicture && outlets.savePicture(path);
    const std::string note =
        saved ? formatStr(TRANS("图片已保存到%s，分享的文字已复制到剪贴板。").c_str(), path.c_str())
              : formatStr(TRANS("图片无法保存到%s").c_str(), directory.c_str());
    shareCallback(saved, note);
}

void DesktopHost::showLeadboard() {
    CCBMyReader::showLayer(kLeaderboardScene, 0);
}

void DesktopHost::showAchievement() {
    CCBMyReader::showLayer(kAchievementsScene, 0);
}

void DesktopHost::userLogin() {
    CCBMyReader::showLayer(kSignInScene, 0);
}

void DesktopHost::submitScore(const std::string& id, long long score) {
    boardSubmitScore(currentPlayerId(), currentPlayerName(), id, score);
}

void DesktopHost::reportAchivement(const std::string& id, bool) {
    boardReportAchievement(currentPlayerId(), currentPlayerName(), id);
}

void installDesktopHost(DesktopHost& host) {
    registerHostSceneLoaders(stage::LoaderLibrary::shared());
    installGameHost(&host);
}

}  // namespace desktop
