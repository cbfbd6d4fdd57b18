#include "audio/PokerAudio.h"

#include "control/BaccaratControl.h"
#include "stage/audio/AudioEngine.h"
#include "stage/reader/AnimationManager.h"
#include "storage/GameData.h"
#include "storage/Localisation.h"
#include "storage/PictureNames.h"

double settingVolume(const char* key) {
    return BaccaratControl::readSetting(key);
}

unsigned int PokerAudio::playPokerEffect(std::string name, bool loop) {
    const double volume = settingVolume(gamedata::Setting::kEffectVolume);
    if (volume <= 0) return 0;
    stage::AudioEngine& engine = stage::AudioEngine::shared();
    engine.setEffectsVolume(static_cast<float>(volume));
    return engine.playEffect(name, loop);
}

void PokerAudio::stopEffect(unsigned int id) {
    stage::AudioEngine::shared().stopEffect(id);
}

unsigned int playerEffect(std::string name, bool loop) {
    return PokerAudio::playPokerEffect(std::move(name), loop);
}

void stopEffect(unsigned int id) {
    if (id != 0) {
        PokerAudio::stopEffect(id);
    } else {
        stage::AudioEngine::shared().stopAllEffects();
    }
}

void playVoice(std::string name) {
    const double volume = settingVolume(gamedata::Setting::kVoiceVolume);
    if (volume <= 0) return;
    if (!isChinese()) name = englishVariantName(name);
    stage::AudioEngine& engine = stage::AudioEngine::shared();
    engine.setEffectsVolume(static_cast<float>(volume));
    engine.playEffect(name, false);
}

void preLoadEffect() {
    stage::AudioEngine::shared().preloadEffect(kClickSound);
}

void installSceneSoundPlayer() {
    stage::AnimationManager::setSoundPlayer(
        [](const std::string& file) { playerEffect(file, false); });
}
