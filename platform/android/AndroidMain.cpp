// The game's entry on Android, inside SDL2's Android project: SDLActivity
// loads this library (whose load entry, JNI_OnLoad of the bridge, keeps the
// virtual machine) and calls SDL_main on its thread once the drawing surface
// exists. The bundle is copied out of the APK's assets into the app's
// internal storage, which also holds the player's records; then the
// surface's size goes to the renderer entry, which starts the game once, and
// the driver runs the frames until the activity ends.
#include <SDL.h>
#include <SDL_main.h>
#include <SDL_system.h>
#include <jni.h>

#include <optional>
#include <string>
#include <vector>

#include "BundleExtraction.h"
#include "RecordsPlace.h"
#include "stage/application/Driver.h"
#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"
#include "startup/RendererEntry.h"

namespace {

// A new copy of the bundle for every build of the library.
constexpr char kBundleStamp[] = __DATE__ " " __TIME__;

// The APK's assets: listed through the activity's AssetManager, read through
// SDL, which opens relative paths among the assets.
class ApkAssets : public android::AssetSource {
public:
    std::vector<std::string> list(const std::string& directory) override {
        std::vector<std::string> names;
        auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
        auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
        if (!env || !activity) return names;
        jclass activityClass = env->GetObjectClass(activity);
        jmethodID getAssets =
            env->GetMethodID(activityClass, "getAssets", "()Landroid/content/res/AssetManager;");
        jobject manager = getAssets ? env->CallObjectMethod(activity, getAssets) : nullptr;
        jclass managerClass = manager ? env->GetObjectClass(manager) : nullptr;
        jmethodID listMethod =
            managerClass
                ? env->GetMethodID(managerClass, "list", "(Ljava/lang/String;)[Ljava/lang/String;")
                : nullptr;
        jstring path = env->NewStringUTF(directory.c_str());
        auto array =
            listMethod ? static_cast<jobjectArray>(env->CallObjectMethod(manager, listMethod, path))
                       : nullptr;
        if (env->ExceptionCheck()) env->ExceptionClear();
        const jsize count = array ? env->GetArrayLength(array) : 0;
        for (jsize i = 0; i < count; ++i) {
            auto name = static_cast<jstring>(env->GetObjectArrayElement(array, i));
            const char* utf = env->GetStringUTFChars(name, nullptr);
            names.emplace_back(utf);
            env->ReleaseStringUTFChars(name, utf);
            env->DeleteLocalRef(name);
        }
        for (jobject local :
             {static_cast<jobject>(array), static_cast<jobject>(path), manager,
              static_cast<jobject>(managerClass), static_cast<jobject>(activityClass), activity}) {
            if (local) env->DeleteLocalRef(local);
        }
        return names;
    }

    std::optional<std::string> read(const std::string& path) override {
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        if (!file) return std::nullopt;
        const Sint64 size = SDL_RWsize(file);
        std::string content(size > 0 ? static_cast<size_t>(size) : 0, '\0');
        const bool whole =
            size >= 0 && SDL_RWread(file, content.data(), 1, content.size()) == content.size();
        SDL_RWclose(file);
        if (!whole) return std::nullopt;
        return content;
    }
};

// The bundle copied into internal storage and the records beside it, where
// an earlier install keeps them.
bool setUpFiles() {
    const char* internal = SDL_AndroidGetInternalStoragePath();
    if (!internal) {
        stage::log("android: no internal storage: %s", SDL_GetError());
        return false;
    }
    const std::string home = std::string(internal) + "/";
    const std::string bundle = home + "bundle/";
    ApkAssets assets;
    if (!android::extractBundle(assets, bundle, kBundleStamp)) return false;
    stage::FileUtils& files = stage::FileUtils::shared();
    files.setBundleRoot(bundle);
    files.setWritablePath(android::recordsDirectory(home));
    return true;
}

// The surface in pixels, landscape (the longer side is the width).
void surfaceSize(int& width, int& height) {
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0) return;
    width = mode.w > mode.h ? mode.w : mode.h;
    height = mode.w > mode.h ? mode.h : mode.w;
}

}  // namespace

extern "C" int SDL_main(int, char*[]) {
    // --- set-up: the files, the surface, the game
    SDL_Init(SDL_INIT_VIDEO);
    if (!setUpFiles()) return 1;
    stage::DriverOptions options;
    surfaceSize(options.width, options.height);
    options.headless = false;
    options.openAudioDevice = true;
    stage::Driver driver(options);
    if (!driver.isOpen()) return 1;
    const auto launch = [&driver](stage::Application& app) { return driver.launch(app); };
    if (!baccaratRendererInit(options.width, options.height, launch)) return 1;

    // --- update and draw, until the activity goes
    return driver.runMainLoop();
}
