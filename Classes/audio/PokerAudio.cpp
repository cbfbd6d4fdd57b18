#include "audio/PokerAudio.h"

#include "stage/audio/AudioEngine.h"
#include "stage/reader/AnimationManager.h"
#include "storage/GameData.h"
#include "storage/Localisation.h"
#include "storage/PictureNames.h"
#include "storage/fileOperation.h"

double settingVolume(const char* key) {
    double volume = 0;
    fileOperation::readDocConfig(gamedata::Setting::kSection, key, &volume, gamedata::kCustomFile,
                                 gamedata::passphrase());
    return volume;
}

namespace {

// Effects and voices share the engine's one effect volume: each sets its own first.
unsigned int playAtVolume(const std::string& name, bool loop, double volume) {
    if (volume <= 0) return 0;
    stage::AudioEngine& engine = stage::AudioEngine::shared();
    engine.setEffectsVolume(static_cast<float>(volume));
    return engine.playEffect(name, loop);
}

}  // namespace

unsigned int PokerAudio::playPokerEffect(std::string name, bool loop) {
    return playAtVolume(name, loop, settingVolume(gamedata::Setting::kEffectVolume));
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

void previewEffect(const std::string& name, double volume) {
    playAtVolume(name, false, volume);
}

void playVoice(std::string name) {
    const double volume = settingVolume(gamedata::Setting::kVoiceVolume);
    if (volume <= 0) return;
    if (!isChinese()) name = englishVariantName(name);
    playAtVolume(name, false, volume);
}

void preLoadEffect() {
    stage::AudioEngine::shared().preloadEffect(kClickSound);
}

void installSceneSoundPlayer() {
    stage::AnimationManager::setSoundPlayer(
        [](const std::string& file) { playerEffect(file, false); });
}
