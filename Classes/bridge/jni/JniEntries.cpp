// The library's entries for the Java host: the load entry, which keeps the
// virtual machine, and the native methods of com.Vexmoor.baccarat.jniInterface.
#include <jni.h>

#include "bridge/HostCallbacks.h"
#include "bridge/JavaHost.h"
#include "stage/base/JniHelper.h"

namespace {

std::string utf8Of(JNIEnv* env, jstring text) {
    return stage::JniHelper::stringToUtf8(env, text);
}

}  // namespace

extern "C" {

// The virtual machine calls this once when it loads the library, before the native methods below
// can be used. The machine is stored before the host is installed, since the host's calls go
// through JniHelper.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    stage::JniHelper::setJavaVM(vm);
    installGameHost(&JavaHost::shared());
    // Tells the virtual machine which JNI version the library needs.
    return JNI_VERSION_1_4;
}

// Java finds this function by its exported name, which spells out package, class and method, so
// renaming any of them on one side breaks the link.
JNIEXPORT jstring JNICALL Java_com_Vexmoor_baccarat_jniInterface_TRANS(JNIEnv* env, jobject,
                                                                       jstring text) {
    return stage::JniHelper::newStringUtf8(env, hostTranslate(utf8Of(env, text)));
}

JNIEXPORT jstring JNICALL Java_com_Vexmoor_baccarat_jniInterface_shareCallback(JNIEnv* env, jobject,
                                                                               jboolean success) {
    // A jboolean is a byte; comparing with JNI_FALSE makes any non-zero value true.
    return stage::JniHelper::newStringUtf8(env, shareCallback(success != JNI_FALSE));
}

JNIEXPORT void JNICALL Java_com_Vexmoor_baccarat_jniInterface_loadUser(JNIEnv* env, jobject,
                                                                       jstring id, jstring name) {
    loadUser(utf8Of(env, id), utf8Of(env, name));
}

JNIEXPORT void JNICALL Java_com_Vexmoor_baccarat_jniInterface_setPackageName(JNIEnv* env, jobject,
                                                                             jstring name) {
    setPackageName(utf8Of(env, name));
}

JNIEXPORT void JNICALL Java_com_Vexmoor_baccarat_jniInterface_exitApp(JNIEnv*, jobject) {
    exitApp();
}

}  // extern "C"
