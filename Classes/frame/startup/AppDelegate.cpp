/*
 * Wires the game together at launch and halts or resumes drawing and sound as the app leaves and
 * returns. The launch steps run in order: resolution and scene loaders are set before the main
 * scene is read.
 */
#include "frame/startup/AppDelegate.h"

#include "audio/PokerAudio.h"
#include "frame/CCBMyReader.h"
#include "frame/DeviceProfile.h"
#include "frame/startup/BackKey.h"
#include "frame/startup/SceneLoaders.h"
#include "stage/AudioEngine.h"
#include "stage/Director.h"
#include "stage/reader/LoaderLibrary.h"

bool AppDelegate::applicationDidFinishLaunching() {
    stage::Director& director = stage::Director::shared();
    director.setAnimationInterval(kAnimationInterval);
    setPlayformResolution();
    registerSceneLoaders(stage::LoaderLibrary::shared());
    preLoadEffect();
    installSceneSoundPlayer();
    installBackKey();
    // Comes last because building the scene from its file needs the loaders registered above.
    director.runWithScene(CCBMyReader::sceneWithAutoFile("mainInterface"));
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
