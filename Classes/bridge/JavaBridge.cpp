#include "bridge/JavaBridge.h"

#include <utility>

#include "control/BaccaratControl.h"
#include "control/DataFiles.h"
#include "storage/GameData.h"
#include "storage/Localisation.h"

namespace {

// The download address follows the translated text; it stays out of the
// translation key, so changing the address leaves the translations valid. One
// literal, so the translation check finds it whole.
// clang-format off
constexpr const char* shareMessageFormat = "我正在玩的这款app游戏，银月牌局，唯一个关卡模式百家乐游戏，我已经通过第%d关，得到%lld分了，敢与我挑战吗！下载地址：";
// clang-format on

// The host's own address (a web page's), else the game data's.
std::string downloadAddress() {
    std::string address = gameHost().downloadAddress();
    if (address.empty()) address = dataFiles::systemString(gamedata::System::kDownloadAddress);
    return address;
}

}  // namespace

std::string shareMessage() {
    const BaccaratUser player = BaccaratControl::shared().readUserInfo(0);
    std::string message = formatStr(TRANS(shareMessageFormat).c_str(), player.level,
                                    static_cast<long long>(player.totalScore));
    message += downloadAddress();
    return message;
}

ShareRegistration shareWindow(std::function<void()> callback) {
    return shareContent(std::move(callback), isChinese() ? "TencentWeibo" : "Facebook");
}

ShareRegistration shareSina(std::function<void()> callback) {
    return shareContent(std::move(callback), "SinaWeibo");
}

ShareRegistration shareContent(std::function<void()> callback, const std::string& platform) {
    ShareRegistration registration = ShareRegistration::registerCallback(std::move(callback));
    gameHost().shareContent(shareMessage(), platform);
    return registration;
}

void leadboard() {
    gameHost().showLeadboard();
}

void achievement() {
    gameHost().showAchievement();
}

void userLogin() {
    gameHost().userLogin();
}

void submitScore(const std::string& id, long long score) {
    gameHost().submitScore(id, score);
}

void reportAchivement(const std::string& id, bool flag) {
    gameHost().reportAchivement(id, flag);
}
