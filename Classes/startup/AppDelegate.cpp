#include "startup/AppDelegate.h"

#include <string>
#include <vector>

#include "audio/PokerAudio.h"
#include "frame/CCBMyReader.h"
#include "frame/DeviceProfile.h"
#include "stage/application/Director.h"
#include "stage/audio/AudioEngine.h"
#include "stage/base/Log.h"
#include "stage/drawing/TextureCache.h"
#include "stage/input/Keyboard.h"
#include "stage/reader/LoaderLibrary.h"
#include "startup/BackKey.h"
#include "startup/BundleCheck.h"
#include "startup/SceneLoaders.h"
#include "storage/Localisation.h"
#include "storage/StoreNotices.h"
#include "table/TableKeys.h"
#include "widgets/CCinfoShow.h"
#include "widgets/StoreNoticeShow.h"

namespace {

// The pictures of the messages checked before the main menu shows and of the
// menu (the worded ones named as the Chinese), in the order the start-up reads
// them: decoded side by side while the rest starts.
const char* const kFirstScreenPictures[] = {"notices.png", "mainBackground.png", "menu.png",
                                            "menu_zh.png", "buttons.png"};

std::vector<std::string> firstScreenPictures() {
    std::vector<std::string> pictures;
    for (const char* picture : kFirstScreenPictures) pictures.push_back(nameForDevice(picture));
    return pictures;
}

// How long the message of a screen that cannot be opened stays.
constexpr float kUnavailableSceneSeconds = 3;

// A screen asked for later that cannot load: the player stays where they are, told why.
void tellSceneUnavailable(const std::string&) {
    ShowMessage(nullptr, TRANS("这个画面无法打开，游戏文件可能已损坏。"), kUnavailableSceneSeconds);
}

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    stage::Director& director = stage::Director::shared();
    director.setAnimationInterval(kAnimationInterval);
    setPlayformResolution();
    director.getTextureCache().decodeAhead(firstScreenPictures());
    registerSceneLoaders(stage::LoaderLibrary::shared());
    preLoadEffect();
    setUpMixHeadroom();
    installSceneSoundPlayer();
    installBackKey();
    stage::Keyboard::shared().setKeyHandler(tableKeyPressed);
    fault = checkGameData();
    stage::RefPtr<stage::Scene> menu = fault.empty() ? loadFirstScene(fault) : nullptr;
    if (!menu) {
        stage::log("The game's bundle is broken: %s", fault.c_str());
        return false;
    }
    CCBMyReader::setUnavailableSceneHandler(tellSceneUnavailable);
    // A save that fails in play is told over whatever shows; one before the menu, by the menu.
    storeNotices::setListener([] { showStoreNotices(nullptr); });
    director.runWithScene(menu);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    stage::Director::shared().stopAnimation();
    stage::AudioEngine::shared().pauseBackgroundMusic();
    stage::AudioEngine::shared().pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground() {
    stage::Director::shared().startAnimation();
    stage::AudioEngine::shared().resumeBackgroundMusic();
    stage::AudioEngine::shared().resumeAllEffects();
}
