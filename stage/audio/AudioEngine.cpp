/*
 * Plays effects and one music track through SDL_mixer, while keeping enough state of its own to
 * answer calls when no sound device is open. Requests are noted in the record if recording is on,
 * change the engine's fields, and reach the mixer only while deviceOpen is set. What the mixer has
 * loaded lives in Sounds, which exists from openDevice to closeDevice. Opening the device replays
 * the kept state: volumes, preloaded paths and the current music. Music whose file is missing
 * waits in awaitedMusic until filesArrived finds it.
 */
#include "stage/audio/AudioEngine.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "stage/audio/MixerLibrary.h"
#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"

namespace stage {

namespace {

// SDL_mixer's functions; only called while the device is open, which needs them.
const MixerLibrary& mixer() {
    // The pointer is dereferenced unchecked, so openDevice must first have seen mixerLibrary()
    // return non-null.
    return *mixerLibrary();
}

}  // namespace

// What SDL_mixer holds while the device is open.
struct AudioEngine::Sounds {
    std::map<std::string, Mix_Chunk*> chunks;  // by full path
    // An entry outlives its sound: it stays until the channel is used again, the effect is stopped
    // or Sounds is replaced. A new play on the channel overwrites it, so an old id cannot stop a
    // newer sound.
    std::map<int, unsigned> idOnChannel;
    Mix_Music* music = nullptr;

    // Playback is halted before anything is freed, so that the mixer is not left playing released
    // data. The device must still be open here.
    ~Sounds() {
        mixer().haltChannel(-1);
        mixer().haltMusic();
        for (auto& [path, chunk] : chunks) mixer().freeChunk(chunk);
        if (music) mixer().freeMusic(music);
    }

    // Loads a file once and hands out the same chunk afterwards. Sounds keeps ownership. A failed
    // load is not remembered, so the next call tries the file again and logs again.
    Mix_Chunk* chunkFor(const std::string& path) {
        if (auto found = chunks.find(path); found != chunks.end()) return found->second;
        Mix_Chunk* chunk = mixer().loadWav(path.c_str());
        if (!chunk) {
            log("stage: cannot read sound %s: %s", path.c_str(), Mix_GetError());
            return nullptr;
        }
        chunks[path] = chunk;
        return chunk;
    }
};

namespace {

int mixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

}  // namespace

AudioEngine& AudioEngine::shared() {
    // Never deleted, so no destructor calls into SDL_mixer while the program's statics are torn
    // down.
    static AudioEngine* engine = new AudioEngine();
    return *engine;
}

bool AudioEngine::openDevice() {
    if (deviceOpen) return true;
    if (!mixerLibrary()) {
        log("stage: no sound library (%s); sound is off", SDL_GetError());
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("stage: no sound device (%s); sound is off", SDL_GetError());
        return false;
    }
    // init returns the formats it has ready as bits, so the OGG bit is tested rather than the
    // whole value. On either failure the steps already taken are undone, and a later call can
    // start afresh.
    if ((mixer().init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0 ||
        mixer().openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("stage: cannot open the sound device (%s); sound is off", Mix_GetError());
        mixer().quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mixer().allocateChannels(32);
    deviceOpen = true;
    // Must exist before the preloading and startMusic below, which both store into it.
    sounds = std::make_shared<Sounds>();
    mixer().volume(-1, mixerVolume(effectsVolume * effectsGain));
    mixer().volumeMusic(mixerVolume(musicVolume * musicGain));
    // What was asked for before the device opened.
    for (const std::string& path : preloaded) sounds->chunkFor(path);
    // musicPlaying may have been set while there was no device; musicPath and musicLoop then still
    // hold what to start.
    if (musicPlaying) startMusic();
    return true;
}

void AudioEngine::closeDevice() {
    if (!deviceOpen) return;
    // Sounds goes first because its destructor needs the mixer open. The preloaded paths stay, so
    // reopening loads those effects again, whereas the music does not restart.
    sounds.reset();
    mixer().closeAudio();
    mixer().quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
    musicPlaying = false;
}

void AudioEngine::note(AudioRequest request) {
    if (recording) record.push_back(std::move(request));
}

void AudioEngine::noteFile(AudioRequest::Kind kind, const std::string& file, bool loop,
                           unsigned id) {
    note({kind, file, loop, id, 0});
}

bool AudioEngine::fileExists(const std::string& file, std::string& fullPath) const {
    fullPath = FileUtils::shared().fullPathForFilename(file);
    // An empty name is refused whatever path it resolves to. fullPath is filled in even when the
    // result is false.
    if (!file.empty() && FileUtils::isFileExist(fullPath)) return true;
    log("stage: sound %s not found", file.c_str());
    return false;
}

void AudioEngine::preloadEffect(const std::string& file) {
    noteFile(AudioRequest::Kind::PreloadEffect, file);
    std::string path;
    if (!fileExists(file, path)) return;
    // Kept even without a device, so that openDevice can load the effect later.
    preloaded.insert(path);
    if (deviceOpen) sounds->chunkFor(path);
}

void AudioEngine::unloadEffect(const std::string& file) {
    noteFile(AudioRequest::Kind::UnloadEffect, file);
    const std::string path = FileUtils::shared().fullPathForFilename(file);
    preloaded.erase(path);
    if (!deviceOpen) return;
    auto found = sounds->chunks.find(path);
    if (found == sounds->chunks.end()) return;
    // Passing -1 only asks for the number of channels. Those holding this chunk are halted before
    // it is freed.
    for (int channel = 0; channel < mixer().allocateChannels(-1); ++channel) {
        if (mixer().getChunk(channel) == found->second) mixer().haltChannel(channel);
    }
    mixer().freeChunk(found->second);
    sounds->chunks.erase(found);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    std::string path;
    unsigned id = 0;
    if (fileExists(file, path)) {
        // The id is taken before the chunk is loaded, so an unreadable file uses one up: if the
        // first play gets 1 and the second fails with 0, the third gets 3. Without a device an
        // existing file still gets an id. With all channels busy the id is returned too, though
        // nothing is heard.
        id = nextId++;
        if (deviceOpen) {
            Mix_Chunk* chunk = sounds->chunkFor(path);
            const int channel = chunk ? mixer().playChannel(-1, chunk, loop ? -1 : 0) : -1;
            if (channel >= 0) {
                mixer().volume(channel, mixerVolume(effectsVolume * effectsGain));
                sounds->idOnChannel[channel] = id;
            } else if (!chunk) {
                id = 0;
            }
        }
    }
    noteFile(AudioRequest::Kind::PlayEffect, file, loop, id);
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    noteFile(AudioRequest::Kind::StopEffect, "", false, id);
    if (!deviceOpen || id == 0) return;
    for (const auto& [channel, playing] : sounds->idOnChannel) {
        if (playing == id) {
            mixer().haltChannel(channel);
            sounds->idOnChannel.erase(channel);
            // Returning at once matters: the erase has invalidated the iterator the loop would
            // advance.
            return;
        }
    }
}

void AudioEngine::stopAllEffects() {
    note({AudioRequest::Kind::StopAllEffects, "", false, 0, 0});
    if (!deviceOpen) return;
    mixer().haltChannel(-1);
    sounds->idOnChannel.clear();
}

void AudioEngine::pauseAllEffects() {
    note({AudioRequest::Kind::PauseAllEffects, "", false, 0, 0});
    if (deviceOpen) mixer().pause(-1);
}

void AudioEngine::resumeAllEffects() {
    note({AudioRequest::Kind::ResumeAllEffects, "", false, 0, 0});
    if (deviceOpen) mixer().resume(-1);
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    note({AudioRequest::Kind::EffectsVolume, "", false, 0, effectsVolume});
    if (deviceOpen) mixer().volume(-1, mixerVolume(effectsVolume * effectsGain));
}

void AudioEngine::setMixGains(float effects, float music) {
    effectsGain = std::clamp(effects, 0.0f, 1.0f);
    musicGain = std::clamp(music, 0.0f, 1.0f);
    if (!deviceOpen) return;
    mixer().volume(-1, mixerVolume(effectsVolume * effectsGain));
    mixer().volumeMusic(mixerVolume(musicVolume * musicGain));
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    noteFile(AudioRequest::Kind::PlayMusic, file, loop);
    awaitedMusic.clear();
    std::string path;
    if (!fileExists(file, path)) {
        // Music already playing is left alone; only the name and loop flag are stored for
        // filesArrived.
        awaitedMusic = file;
        awaitedMusicLoop = loop;
        return;
    }
    musicPath = path;
    musicLoop = loop;
    musicPlaying = true;
    musicPaused = false;
    if (deviceOpen) startMusic();
}

void AudioEngine::startMusic() {
    mixer().haltMusic();
    if (sounds->music) mixer().freeMusic(sounds->music);
    sounds->music = mixer().loadMusic(musicPath.c_str());
    if (!sounds->music) {
        log("stage: cannot read music %s: %s", musicPath.c_str(), Mix_GetError());
        musicPlaying = false;
        return;
    }
    // For music 1 means played once, while playChannel takes 0 for that; -1 loops endlessly in
    // both.
    mixer().playMusic(sounds->music, musicLoop ? -1 : 1);
    // Music paused before the device opened is loaded and started, then held until resumed.
    if (musicPaused) mixer().pauseMusic();
}

void AudioEngine::filesArrived() {
    if (awaitedMusic.empty()) return;
    if (!FileUtils::isFileExist(FileUtils::shared().fullPathForFilename(awaitedMusic))) return;
    // The exchange passes a separate string. Passing awaitedMusic itself would lose the name,
    // since playBackgroundMusic clears that field before using its argument. The retry is recorded
    // as another PlayMusic request.
    playBackgroundMusic(std::exchange(awaitedMusic, {}), awaitedMusicLoop);
}

void AudioEngine::stopBackgroundMusic() {
    // Without this, filesArrived could later start music that has since been stopped.
    awaitedMusic.clear();
    note({AudioRequest::Kind::StopMusic, "", false, 0, 0});
    musicPlaying = false;
    musicPaused = false;
    if (deviceOpen) mixer().haltMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    note({AudioRequest::Kind::PauseMusic, "", false, 0, 0});
    musicPaused = true;
    if (deviceOpen) mixer().pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    note({AudioRequest::Kind::ResumeMusic, "", false, 0, 0});
    musicPaused = false;
    if (deviceOpen) mixer().resumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    // The mixer knows when a track played once has ended. Without a device only the flags count,
    // so such a track is reported as playing until it is stopped or paused.
    if (deviceOpen) return mixer().playingMusic() != 0 && mixer().pausedMusic() == 0;
    return musicPlaying && !musicPaused;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume = std::clamp(volume, 0.0f, 1.0f);
    note({AudioRequest::Kind::MusicVolume, "", false, 0, musicVolume});
    if (deviceOpen) mixer().volumeMusic(mixerVolume(musicVolume * musicGain));
}

void AudioEngine::end() {
    musicPlaying = false;
    musicPaused = false;
    // Replacing the old Sounds runs its destructor, which halts and frees everything, and leaves
    // an empty one for later plays.
    if (deviceOpen) sounds = std::make_shared<Sounds>();
}

}  // namespace stage
