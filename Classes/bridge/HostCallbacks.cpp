#include "bridge/HostCallbacks.h"

#include <utility>

#include "bridge/ShareCallback.h"
#include "cards/PublicRandom.h"
#include "control/BaccaratControl.h"
#include "control/MoneyFormat.h"
#include "stage/base/ExitRequest.h"
#include "stage/base/Log.h"
#include "storage/Localisation.h"

namespace {

// The reward is a draw below this, times the step.
constexpr int kSignInRewardDraws = 100;
constexpr int kSignInRewardStep = 100;

// A host that says why a share failed (the desktop's picture, the page's
// clipboard) gets no advice about a network; a phone's host says nothing.
std::string shareOutcomeMessage(bool success, bool explained) {
    if (!success) return explained ? TRANS("分享没有完成！") : TRANS("分享失败！请检查网络连接");
    BaccaratControl& control = BaccaratControl::shared();
    if (!control.signIn()) return TRANS("今天的每日分享奖励已经领过了，明天再来吧！");
    const int reward = myPublicRandom(kSignInRewardDraws) * kSignInRewardStep;
    control.addMoney(reward);
    return formatStr(TRANS("祝贺！获得每日分享奖励 %s！").c_str(),
                     moneyFormat::signedChange(reward, false).c_str());
}

std::string& lastMessage() {
    static std::string message;
    return message;
}

struct PlayerListener {
    const void* owner = nullptr;
    std::function<void()> listener;
};

PlayerListener& playerListener() {
    static PlayerListener slot;
    return slot;
}

}  // namespace

std::string hostTranslate(const std::string& text) {
    return TRANS(text);
}

std::string shareCallback(bool success, const std::string& note) {
    std::string message = shareOutcomeMessage(success, !note.empty());
    if (!note.empty()) message += "\n" + note;
    lastMessage() = message;
    ShareRegistration::callRegistered();
    return message;
}

const std::string& lastShareMessage() {
    return lastMessage();
}

void loadUser(const std::string& id, const std::string& name) {
    // The record is switched first, so the listener already sees the new player.
    BaccaratControl::shared().readSavedUser(id, name);
    // A copy: the listener may replace itself while it runs.
    const std::function<void()> listener = playerListener().listener;
    if (listener) listener();
}

void setPlayerListener(const void* owner, std::function<void()> listener) {
    playerListener() = {owner, std::move(listener)};
}

void clearPlayerListener(const void* owner) {
    // The owner check keeps a screen that closes late from removing its successor's listener.
    if (playerListener().owner == owner) playerListener() = {};
}

void setPackageName(const std::string& name) {
    stage::log("packageName: %s", name.c_str());
}

void exitApp() {
    stage::requestExit();
}
