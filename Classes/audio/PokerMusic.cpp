/*
 * Keeps one countdown for background music going across scene changes. playMusic hangs a node on
 * the scene, makes it the counting one and schedules callBack, which starts a random track and
 * draws the next pause. The time left and the counting node are shared by all nodes, so a newcomer
 * carries on from its predecessor.
 */
#include "audio/PokerMusic.h"

#include "audio/PokerAudio.h"
#include "cards/PublicRandom.h"
#include "stage/audio/AudioEngine.h"
#include "storage/GameData.h"

const char* const musicList[] = {
    "music1.ogg", "music2.ogg", "music3.ogg", "music4.ogg", "music5.ogg", "music6.ogg", ""};

namespace {

constexpr int kShortestPause = 40;
constexpr int kPauseSpread = 40;

// The node that counts down: the newest alive.
PokerMusic* counting = nullptr;

int trackCount() {
    int count = 0;
    while (musicList[count][0] != '\0') ++count;
    return count;
}

}  // namespace

float PokerMusic::timeLeft = PokerMusic::kTickSeconds;

PokerMusic* PokerMusic::playMusic(stage::Node* parent) {
    if (!parent) return nullptr;
    stage::RefPtr<PokerMusic> music(new PokerMusic());
    parent->addChild(music);
    if (!stage::AudioEngine::shared().isBackgroundMusicPlaying()) timeLeft = kTickSeconds;
    counting = music.get();
    music->schedule(&PokerMusic::callBack, kTickSeconds);
    return music;
}

void PokerMusic::callBack(float dt) {
    if (counting != this) return;
    timeLeft -= dt;
    if (timeLeft > 0) return;
    const double volume = settingVolume(gamedata::Setting::kMusicVolume);
    if (volume <= 0) return;
    stage::AudioEngine& engine = stage::AudioEngine::shared();
    engine.setBackgroundMusicVolume(static_cast<float>(volume));
    engine.playBackgroundMusic(musicList[myPublicRandom(trackCount())], false);
    // The pause runs from the track's start: a draw of 2 gives 42 s, used up at the ninth 5 s
    // tick, after 45 s.
    timeLeft = static_cast<float>(kShortestPause + myPublicRandom(kPauseSpread));
}

PokerMusic::~PokerMusic() {
    // A node destroyed after its successor took over must leave the countdown alone, or the music
    // would stop for good.
    if (counting == this) counting = nullptr;
}

void playMusic(stage::Node* parent) {
    PokerMusic::playMusic(parent);
}
