#include "audio/PokerAudio.h"

#include <deque>
#include <map>

#include "control/BaccaratControl.h"
#include "stage/application/Director.h"
#include "stage/audio/AudioEngine.h"
#include "stage/nodes/Scene.h"
#include "stage/reader/AnimationManager.h"
#include "storage/GameData.h"
#include "storage/Localisation.h"

double settingVolume(const char* key) {
    return BaccaratControl::readSetting(key);
}

namespace {

// The shares of full scale under the player's volumes. The loudest moments
// of a match (two voices over the chips' loop and the music, each voice
// raising every effect to the voice volume) then peak below -1 dBFS
// (tools/mix-peak.sh).
constexpr float kEffectsGain = 0.4f;
constexpr float kMusicGain = 0.45f;

// Seconds of play so far, on the frame clock.
double playSeconds() {
    const stage::Director& director = stage::Director::shared();
    return static_cast<double>(director.getTotalFrames()) * director.getAnimationInterval();
}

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
    // Id 0 is also what a muted playPokerEffect returns, so handing such an id on to this function
    // silences all effects.
    if (id != 0) {
        PokerAudio::stopEffect(id);
    } else {
        stage::AudioEngine::shared().stopAllEffects();
    }
}

unsigned int playerEffectAtMost(const std::string& name, int atOnce, float seconds) {
    // When each play began, and on which scene: a new scene (or a new stage,
    // whose frame clock starts again) owes nothing to the plays before it.
    struct Begun {
        double at;
        const stage::Scene* scene;
    };
    static std::map<std::string, std::deque<Begun>> begun;
    std::deque<Begun>& starts = begun[name];
    const double now = playSeconds();
    const stage::Scene* scene = stage::Director::shared().getRunningScene();
    std::erase_if(starts, [&](const Begun& b) {
        return now - b.at >= seconds || now < b.at || b.scene != scene;
    });
    if (static_cast<int>(starts.size()) >= atOnce) return 0;
    const unsigned int id = playerEffect(name, false);
    if (id != 0) starts.push_back({now, scene});
    return id;
}

void previewEffect(const std::string& name, double volume) {
    playAtVolume(name, false, volume);
}

void playVoice(std::string name) {
    const double volume = settingVolume(gamedata::Setting::kVoiceVolume);
    if (volume <= 0) return;
    playAtVolume(nameForDevice(name), false, volume);
}

void preLoadEffect() {
    stage::AudioEngine::shared().preloadEffect(kClickSound);
}

void setUpMixHeadroom() {
    stage::AudioEngine::shared().setMixGains(kEffectsGain, kMusicGain);
}

void installSceneSoundPlayer() {
    stage::AnimationManager::setSoundPlayer(
        [](const std::string& file) { playerEffect(file, false); });
}
