/*
 * Lets native code reach static Java methods and pass strings both ways. setJavaVM must come
 * first; getEnv then finds the environment of the calling thread, and getStaticMethodInfo uses it
 * to look up a class and method. Failed lookups clear the pending Java exception, because few JNI
 * calls are allowed while one is waiting.
 */
#include "stage/base/JniHelper.h"

#include "stage/base/Log.h"
#include "stage/base/ModifiedUtf8.h"

namespace stage {

namespace {

JavaVM*& keptJavaVM() {
    static JavaVM* vm = nullptr;
    return vm;
}

// JNI 1.4 is all the helper needs; every later JVM accepts it.
constexpr jint kRequiredJniVersion = JNI_VERSION_1_4;

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    keptJavaVM() = vm;
}

JavaVM* JniHelper::getJavaVM() {
    return keptJavaVM();
}

// A JNIEnv belongs to one thread, so it is asked for on each call and not kept. A thread the
// virtual machine does not know yet is attached here.
JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = keptJavaVM();
    if (vm == nullptr) return nullptr;
    void* env = nullptr;
    const jint status = vm->GetEnv(&env, kRequiredJniVersion);
    if (status == JNI_OK) return static_cast<JNIEnv*>(env);
    if (status != JNI_EDETACHED) {
        log("JniHelper: no JNI environment of the required version");
        return nullptr;
    }
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
        log("JniHelper: could not attach the thread to the virtual machine");
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* classPath,
                                    const char* methodName, const char* signature) {
    // Reset first, so a failed lookup leaves no old handles behind.
    info = JniMethodInfo{};
    JNIEnv* env = getEnv();
    if (env == nullptr) {
        log("JniHelper: no virtual machine, skipped %s.%s%s", classPath, methodName, signature);
        return false;
    }
    jclass classID = env->FindClass(classPath);
    if (classID == nullptr) {
        env->ExceptionClear();
        log("JniHelper: class %s not found, skipped %s%s", classPath, methodName, signature);
        return false;
    }
    jmethodID methodID = env->GetStaticMethodID(classID, methodName, signature);
    if (methodID == nullptr) {
        env->ExceptionClear();
        // On failure the class reference is released here; on success it passes to the caller
        // inside info.
        env->DeleteLocalRef(classID);
        log("JniHelper: static method %s.%s%s not found, skipped", classPath, methodName,
            signature);
        return false;
    }
    info = JniMethodInfo{env, classID, methodID};
    return true;
}

// NewStringUTF expects modified UTF-8, which differs from UTF-8 for U+0000 and for characters
// above U+FFFF.
jstring JniHelper::newStringUtf8(JNIEnv* env, std::string_view utf8) {
    if (env == nullptr) return nullptr;
    return env->NewStringUTF(utf8ToModifiedUtf8(utf8).c_str());
}

std::string JniHelper::stringToUtf8(JNIEnv* env, jstring text) {
    if (env == nullptr || text == nullptr) return "";
    const char* modified = env->GetStringUTFChars(text, nullptr);
    if (modified == nullptr) {
        env->ExceptionClear();
        return "";
    }
    // The length counts bytes of modified UTF-8, not characters. The text is converted into its
    // own string before the buffer is released.
    const jsize length = env->GetStringUTFLength(text);
    std::string utf8 = modifiedUtf8ToUtf8(std::string_view(modified, static_cast<size_t>(length)));
    env->ReleaseStringUTFChars(text, modified);
    return utf8;
}

// Meant for right after a Java call, before further JNI calls on this thread.
void JniHelper::clearCallException(JNIEnv* env, const char* classPath, const char* methodName) {
    if (!env->ExceptionCheck()) return;
    env->ExceptionDescribe();
    env->ExceptionClear();
    log("JniHelper: %s.%s threw an exception", classPath, methodName);
}

JniHelper::LocalRefs::~LocalRefs() {
    for (jobject ref : refs) env->DeleteLocalRef(ref);
}

// Returns its argument, so a new string can be kept and used in one expression; null passes
// through unrecorded.
jstring JniHelper::LocalRefs::keep(jstring ref) {
    if (ref != nullptr) refs.push_back(ref);
    return ref;
}

}  // namespace stage
