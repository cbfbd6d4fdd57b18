// Natives of bridgetest.Probe. Linked against the game's JNI library, so every
// call reaches the very instances the host's native methods use.
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/JavaBridge.h"
#include "bridge/JavaHost.h"
#include "bridge/ShareCallback.h"
#include "cards/PublicRandom.h"
#include "control/BaccaratControl.h"
#include "control/GameCenter.h"
#include "control/GameClock.h"
#include "stage/base/DeviceLanguage.h"
#include "stage/base/ExitRequest.h"
#include "stage/base/FileUtils.h"
#include "stage/base/JniHelper.h"
#include "stage/base/Log.h"
#include "storage/GameData.h"
#include "storage/Localisation.h"
#include "storage/fileOperation.h"

namespace {

using stage::JniHelper;

// A screen that offers sharing: it keeps its registration, and counts the outcomes.
struct ShareScreen {
    // Being a member, the registration is destroyed together with the screen whose address its
    // call-back holds.
    ShareRegistration registration;
    void onShared() { ++sharesSeen(); }
    // The count belongs to the process, not to a screen, so it survives a dropped or replaced
    // screen. It is not reset here, so compare values taken before and after an action.
    static int& sharesSeen() {
        static int count = 0;
        return count;
    }
};

// Holds the one current screen; null until the first share and again after dropShareTarget.
std::unique_ptr<ShareScreen>& shareScreen() {
    static std::unique_ptr<ShareScreen> screen;
    return screen;
}

// Filled by the sink that captureLog installs and copied out by the native loggedLines. It lives
// for the whole process, as the sink may be called long after captureLog returns.
std::vector<std::string>& loggedLines() {
    static std::vector<std::string> lines;
    return lines;
}

int& exitRequests() {
    static int count = 0;
    return count;
}

std::string utf8(JNIEnv* env, jstring text) {
    return JniHelper::stringToUtf8(env, text);
}
jstring java(JNIEnv* env, const std::string& text) {
    return JniHelper::newStringUtf8(env, text);
}

// Asks the shared controller again for each query instead of keeping a copy here, so two natives
// called in turn may see different values if the record changed in between.
BaccaratUser player() {
    return BaccaratControl::shared().readUserInfo(0);
}

ShareScreen& freshShareScreen() {
    // The new screen is built first, then the assignment destroys the old one along with its
    // registration. A reference returned earlier dangles from that moment.
    shareScreen() = std::make_unique<ShareScreen>();
    return *shareScreen();
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_bridgetest_Probe_setUp(JNIEnv* env, jclass, jstring writable,
                                                   jstring bundle) {
    stage::FileUtils::shared().setWritablePath(utf8(env, writable));
    stage::FileUtils::shared().setBundleRoot(utf8(env, bundle));
    stage::setDeviceLanguage("zh");
    // A fixed seed makes the sequence of random draws the same for each run that makes the same
    // calls.
    myPublicRandomize(20261223L);
}

JNIEXPORT void JNICALL Java_bridgetest_Probe_setLanguage(JNIEnv* env, jclass, jstring code) {
    stage::setDeviceLanguage(utf8(env, code));
}

JNIEXPORT void JNICALL Java_bridgetest_Probe_setClock(JNIEnv*, jclass, jlong seconds) {
    GameClock::set(seconds);
}

JNIEXPORT void JNICALL Java_bridgetest_Probe_advanceClock(JNIEnv*, jclass, jlong seconds) {
    GameClock::advance(seconds);
}

JNIEXPORT jlong JNICALL Java_bridgetest_Probe_money(JNIEnv*, jclass) {
    return player().totalScore;
}

JNIEXPORT jint JNICALL Java_bridgetest_Probe_level(JNIEnv*, jclass) {
    return player().level;
}

JNIEXPORT jstring JNICALL Java_bridgetest_Probe_playerId(JNIEnv* env, jclass) {
    return java(env, player().guserID);
}

JNIEXPORT jstring JNICALL Java_bridgetest_Probe_playerName(JNIEnv* env, jclass) {
    return java(env, player().userName);
}

JNIEXPORT jstring JNICALL Java_bridgetest_Probe_guestId(JNIEnv* env, jclass) {
    return java(env, fileOperation::readAppConfig(gamedata::System::kSection,
                                                  gamedata::System::kDefaultUserID,
                                                  gamedata::kConfigFile, gamedata::passphrase()));
}

JNIEXPORT jlong JNICALL Java_bridgetest_Probe_giftInit(JNIEnv*, jclass) {
    // The result is passed back through the pointer, so money starts at 0 and stays 0 if the read
    // stores nothing.
    int64_t money = 0;
    fileOperation::readAppConfig(gamedata::System::kSection, gamedata::System::kGiftInit, &money,
                                 gamedata::kConfigFile, gamedata::passphrase());
    return money;
}

JNIEXPORT jstring JNICALL Java_bridgetest_Probe_translateNatively(JNIEnv* env, jclass,
                                                                  jstring text) {
    return java(env, TRANS(utf8(env, text)));
}

JNIEXPORT void JNICALL Java_bridgetest_Probe_shareWindow(JNIEnv*, jclass) {
    ShareScreen& screen = freshShareScreen();
    // The call-back keeps the screen's plain address, so the screen must stay at one place on the
    // heap. Storing the returned registration inside that same screen ties their lifetimes
    // together.
    screen.registration = shareWindow(shareCallbackOf(&screen, &ShareScreen::onShared));
}

JNIEXPORT void JNICALL Java_bridgetest_Probe_shareSina(JNIEnv*, jclass) {
    ShareScreen& screen = freshShareScreen();
    screen.registration = shareSina(shareCallbackOf(&screen, &ShareScreen::onShared));
}

JNIEXPORT void JNICALL Java_bridgetest_Probe_dropShareTarget(JNIEnv*, jclass) {
    // Destroys the screen and its registration, as when a player leaves while sharing is still
    // open. The count can still be read afterwards to see whether a late outcome was delivered.
    shareScreen().reset();
}

JNIEXPORT jint JNICALL Java_bridgetest_Probe_shareCallbacks(JNIEnv*, jclass) {
    return ShareScreen::sharesSeen();
}

JNIEXPORT void JNICALL Java_bridgetest_Probe_leadboard(JNIEnv*, jclass) {
    leadboard();
}

JNIEXPORT void JNICALL Java_bridgetest_Probe_achievement(JNIEnv*, jclass) {
    achievement();
}

JNIEXPORT void JNICALL Java_bridgetest_Probe_userLogin(JNIEnv*, jclass) {
    userLogin();
}

JNIEXPORT void JNICALL Java_bridgetest_Probe_submitScore(JNIEnv* env, jclass, jstring id,
                                                         jlong score) {
    submitScore(utf8(env, id), score);
}

JNIEXPORT void JNICALL Java_bridgetest_Probe_reportAchivement(JNIEnv* env, jclass, jstring id,
                                                              jboolean flag) {
    // A jboolean is an unsigned byte, so comparing with JNI_FALSE turns any nonzero value into
    // true.
    reportAchivement(utf8(env, id), flag != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_bridgetest_Probe_saveAchievementThroughGameCenter(JNIEnv* env, jclass,
                                                                              jstring id,
                                                                              jboolean flag) {
    // The temporary string lives until the end of this statement, so the pointer from c_str is
    // valid during the call and no longer.
    GameCenter::shared().saveAchievement(utf8(env, id).c_str(), flag != JNI_FALSE);
}

// Many calls inside one native frame: leaked local references would pile up here.
JNIEXPORT void JNICALL Java_bridgetest_Probe_submitScoreRepeatedly(JNIEnv* env, jclass, jstring id,
                                                                   jint times) {
    // The id is converted once, outside the loop, so what piles up can come only from submitScore.
    // The scores sent run from 0 to times - 1; zero or negative times send none.
    const std::string text = utf8(env, id);
    for (jint i = 0; i < times; ++i) submitScore(text, i);
}

// A missing class, a missing method and an existing method with another signature.
JNIEXPORT void JNICALL Java_bridgetest_Probe_callMissing(JNIEnv*, jclass) {
    // A failed JNI lookup leaves a Java exception pending, and most JNI functions must not be
    // called in that state. Three failures in a row therefore work only if each exception is
    // cleared before the next call.
    JniHelper::callStaticVoidMethod("com/Vexmoor/baccarat/jniAbsent", "showLeadboard", "()V");
    JniHelper::callStaticVoidMethod(jniOpenKitClass, "showRanking", "()V");
    JniHelper::callStaticVoidMethod(jniOpenKitClass, "submitScore", "(Ljava/lang/String;I)V",
                                    std::string("grp.baccarat.Scores.MaxScore"), 5);
}

JNIEXPORT void JNICALL Java_bridgetest_Probe_captureLog(JNIEnv*, jclass) {
    // Old lines are dropped before the sink is set, so the list holds only what is logged from
    // here on. The sink copies each line, since a string_view does not own its text.
    loggedLines().clear();
    stage::setLogSink([](std::string_view line) { loggedLines().emplace_back(line); });
}

JNIEXPORT jobjectArray JNICALL Java_bridgetest_Probe_loggedLines(JNIEnv* env, jclass) {
    jclass stringClass = env->FindClass("java/lang/String");
    // The count is taken once and sizes both the array and the loop, so a line logged during the
    // copying cannot write past the array's end.
    const jsize count = static_cast<jsize>(loggedLines().size());
    jobjectArray lines = env->NewObjectArray(count, stringClass, nullptr);
    for (jsize i = 0; i < count; ++i) {
        jstring line = java(env, loggedLines()[static_cast<size_t>(i)]);
        env->SetObjectArrayElement(lines, i, line);
        // The array itself keeps the string reachable. Without this release each line would hold a
        // local reference until the native returns, and a long log could exhaust the table.
        env->DeleteLocalRef(line);
    }
    env->DeleteLocalRef(stringClass);
    return lines;
}

JNIEXPORT void JNICALL Java_bridgetest_Probe_countExitRequests(JNIEnv*, jclass) {
    // Reset before the handler is set, so a test counts from zero even if an earlier one asked to
    // exit.
    exitRequests() = 0;
    stage::setExitHandler([] { ++exitRequests(); });
}

JNIEXPORT jint JNICALL Java_bridgetest_Probe_exitRequests(JNIEnv*, jclass) {
    return exitRequests();
}

}  // extern "C"
