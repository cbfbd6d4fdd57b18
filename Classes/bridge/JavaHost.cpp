/*
 * Forwards the game's host requests to static Java methods, each found by class, method name and
 * JNI signature. The object holds no state, so one shared instance serves the whole process and
 * platformGameHost returns that same one.
 */
#include "bridge/JavaHost.h"

#include "stage/base/JniHelper.h"
#include "storage/Localisation.h"

JavaHost& JavaHost::shared() {
    // Built on the first call and kept until the process exits, so references to it stay valid.
    static JavaHost host;
    return host;
}

GameHost& platformGameHost() {
    return JavaHost::shared();
}

void JavaHost::shareContent(const std::string& message, const std::string& platform) {
    stage::JniHelper::callStaticVoidMethod(jniInterfaceClass, "shareContent",
                                           "(Ljava/lang/String;Ljava/lang/String;)V", message,
                                           platform);
}

void JavaHost::showLeadboard() {
    stage::JniHelper::callStaticVoidMethod(jniOpenKitClass, "showLeadboard", "()V");
}

void JavaHost::showAchievement() {
    stage::JniHelper::callStaticVoidMethod(jniOpenKitClass, "showAchievement", "()V");
}

void JavaHost::userLogin() {
    // Both methods take nothing and return nothing, so one signature fits whichever name is
    // chosen.
    stage::JniHelper::callStaticVoidMethod(jniOpenKitClass, isChinese() ? "authorizeQQ" : "login",
                                           "()V");
}

void JavaHost::submitScore(const std::string& id, long long score) {
    // J is JNI's 64-bit long, so the score is not narrowed.
    stage::JniHelper::callStaticVoidMethod(jniOpenKitClass, "submitScore", "(Ljava/lang/String;J)V",
                                           id, score);
}

void JavaHost::reportAchivement(const std::string& id, bool flag) {
    stage::JniHelper::callStaticVoidMethod(jniOpenKitClass, "reportAchivement",
                                           "(Ljava/lang/String;Z)V", id, flag);
}
