#include "bridge/HostCallbacks.h"

#include "bridge/ShareCallback.h"
#include "cards/PublicRandom.h"
#include "control/BaccaratControl.h"
#include "stage/base/ExitRequest.h"
#include "stage/base/Log.h"
#include "storage/Localisation.h"

namespace {

// The reward is a draw below this, times the step.
constexpr int signInRewardDraws = 100;
constexpr int signInRewardStep = 100;

std::string shareOutcomeMessage(bool success) {
    if (!success) return TRANS("分享失败！请检查网络连接");
    BaccaratControl& control = BaccaratControl::shared();
    if (!control.signIn()) return TRANS("今天已经签过到了，明天再来吧！");
    const int reward = myPublicRandom(signInRewardDraws) * signInRewardStep;
    control.addMoney(reward);
    return formatStr(TRANS("祝贺！今天签到获得筹码：%d！").c_str(), reward);
}

}  // namespace

std::string hostTranslate(const std::string& text) {
    return TRANS(text);
}

std::string shareCallback(bool success) {
    const std::string message = shareOutcomeMessage(success);
    ShareRegistration::callRegistered();
    return message;
}

void loadUser(const std::string& id, const std::string& name) {
    BaccaratControl::shared().readSavedUser(id, name);
}

void setPackageName(const std::string& name) {
    stage::log("packageName: %s", name.c_str());
}

void exitApp() {
    stage::requestExit();
}
