// Calls from native code into static Java methods of the host. The virtual
// machine is kept from the library's load entry; each call looks its class and
// method up by class path ("com/example/Host"), name and JNI signature, is
// skipped with a log line when the look-up fails, and releases every local
// reference it made. Strings cross as standard UTF-8 on the native side.
#pragma once

#include <jni.h>

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

// A looked-up static method. `classID` is a local reference owned by the caller.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    // Keeps the virtual machine for every later call (the load entry hands it over).
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The JNI environment of the calling thread, attaching the thread when it is
    // not yet attached; null when no virtual machine is kept or attaching fails.
    static JNIEnv* getEnv();

    // Looks a static method up. On failure logs the class, method and signature,
    // clears the pending Java exception, releases what it made and returns false.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* classPath,
                                    const char* methodName, const char* signature);

    // Calls a static method returning nothing. Arguments are strings (passed as
    // java.lang.String), bool, or integers (up to 32 bits as jint, wider as
    // jlong), in the order of `signature`. A failed look-up skips the call; an
    // exception thrown by the method is logged and cleared.
    template <typename... Args>
    static void callStaticVoidMethod(const char* classPath, const char* methodName,
                                     const char* signature, const Args&... args);

    // A new local java.lang.String from standard UTF-8 text (NUL and characters
    // beyond U+FFFF included); null without an environment.
    static jstring newStringUtf8(JNIEnv* env, std::string_view utf8);

    // The standard UTF-8 text of a Java string; "" for null.
    static std::string stringToUtf8(JNIEnv* env, jstring text);

private:
    // Local references made for one call's arguments, released when it ends.
    class LocalRefs {
    public:
        explicit LocalRefs(JNIEnv* env) : env(env) {}
        ~LocalRefs();
        LocalRefs(const LocalRefs&) = delete;
        LocalRefs& operator=(const LocalRefs&) = delete;
        jstring keep(jstring ref);

    private:
        JNIEnv* env;
        std::vector<jobject> refs;
    };

    static jstring toJava(LocalRefs& refs, JNIEnv* env, const std::string& value) {
        return refs.keep(newStringUtf8(env, value));
    }
    static jstring toJava(LocalRefs& refs, JNIEnv* env, const char* value) {
        return refs.keep(newStringUtf8(env, value));
    }
    // bool as jboolean, integers of up to 32 bits as jint, wider ones as jlong.
    template <std::integral T>
    static auto toJava(LocalRefs&, JNIEnv*, T value) {
        if constexpr (std::same_as<T, bool>) {
            return static_cast<jboolean>(value ? JNI_TRUE : JNI_FALSE);
        } else if constexpr (sizeof(T) <= sizeof(jint)) {
            return static_cast<jint>(value);
        } else {
            return static_cast<jlong>(value);
        }
    }

    // Logs and clears an exception thrown by the method just called.
    static void clearCallException(JNIEnv* env, const char* classPath, const char* methodName);
};

template <typename... Args>
void JniHelper::callStaticVoidMethod(const char* classPath, const char* methodName,
                                     const char* signature, const Args&... args) {
    JniMethodInfo info;
    if (!getStaticMethodInfo(info, classPath, methodName, signature)) return;
    {
        LocalRefs refs(info.env);
        info.env->CallStaticVoidMethod(info.classID, info.methodID,
                                       toJava(refs, info.env, args)...);
        clearCallException(info.env, classPath, methodName);
    }
    info.env->DeleteLocalRef(info.classID);
}

}  // namespace stage
