// The Java host: every service is a static method of the host's classes,
// called through the engine's JNI helper (skipped, and logged, when the class
// or method is missing).
#pragma once

#include "bridge/GameHost.h"

// Host classes, as the look-ups name them.
constexpr const char* jniInterfaceClass = "com/Vexmoor/baccarat/jniInterface";
constexpr const char* jniOpenKitClass = "com/Vexmoor/baccarat/jniOpenKit";

class JavaHost : public GameHost {
public:
    // The one Java host.
    static JavaHost& shared();

    // jniInterface.shareContent(message, platform).
    void shareContent(const std::string& message, const std::string& platform) override;
    // jniOpenKit.showLeadboard().
    void showLeadboard() override;
    // jniOpenKit.showAchievement().
    void showAchievement() override;
    // jniOpenKit.authorizeQQ() on a Chinese device, jniOpenKit.login() elsewhere.
    void userLogin() override;
    // jniOpenKit.submitScore(id, score).
    void submitScore(const std::string& id, long long score) override;
    // jniOpenKit.reportAchivement(id, flag).
    void reportAchivement(const std::string& id, bool flag) override;

private:
    JavaHost() = default;
};
