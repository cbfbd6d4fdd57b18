// The audio engine: sound effects (preload, play with a loop flag, an id per
// play, stop one or all, pause and resume, one volume for all effects) and
// one background music track (play once or looping, stop, pause, resume,
// volume). File names are resolved through the file utilities. Sound goes
// through SDL_mixer (OGG) once openDevice has succeeded; without a device
// every call still works and only nothing is heard. Every request can be
// recorded, so tests and headless runs see what was asked for.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace stage {

// One request made of the audio engine, as recorded.
struct AudioRequest {
    enum class Kind {
        PreloadEffect,
        UnloadEffect,
        PlayEffect,
        StopEffect,
        StopAllEffects,
        PauseAllEffects,
        ResumeAllEffects,
        EffectsVolume,
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        MusicVolume,
    };
    Kind kind;
    std::string file;   // as asked for (effects, music)
    bool loop = false;  // PlayEffect, PlayMusic
    unsigned id = 0;    // PlayEffect (the id returned, 0 when refused), StopEffect
    float volume = 0;   // EffectsVolume, MusicVolume (as clamped)
};

class AudioEngine {
public:
    static AudioEngine& shared();

    // Opens the audio device through SDL_mixer with OGG support; the effects
    // preloaded and the music playing until then are loaded and started. False,
    // with a log line, when there is no device; the engine then plays nothing.
    bool openDevice();
    void closeDevice();
    bool hasDevice() const { return deviceOpen; }

    // Records every request from now on (on) or stops recording (off).
    void setRecording(bool on) { recording = on; }
    const std::vector<AudioRequest>& getRecord() const { return record; }
    void clearRecord() { record.clear(); }

    // Reads an effect ahead of its first play. Missing files are logged.
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    // Plays an effect; returns its id (never 0), or 0 with a log line when the
    // file does not exist or cannot be read.
    unsigned playEffect(const std::string& file, bool loop = false);
    // Stops the effect of that id if it still plays; unknown ids are ignored.
    void stopEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    // 0 to 1 (clamped), for every effect, playing or to come.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume; }

    // The share of full scale effects and music get under their volumes (0 to
    // 1, clamped; 1 by default), so that sounds heard together leave the mix
    // headroom instead of clipping. Volumes read and recorded stay as set.
    void setMixGains(float effects, float music);

    // Replaces the music with `file`, played once or looping; a missing file is
    // logged, and remembered until filesArrived() or other music is asked for.
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume; }

    // Sound files that were missing may exist now (a browser fetches them after
    // the first frame): the music asked for while its file was missing starts.
    void filesArrived();

    // Stops everything and frees every sound; the device stays as it is.
    void end();

private:
    AudioEngine() = default;
    struct Sounds;
    void note(AudioRequest request);
    void noteFile(AudioRequest::Kind kind, const std::string& file, bool loop = false,
                  unsigned id = 0);
    bool fileExists(const std::string& file, std::string& fullPath) const;
    void startMusic();

    bool deviceOpen = false;
    bool recording = false;
    std::vector<AudioRequest> record;
    float effectsVolume = 1;
    float musicVolume = 1;
    float effectsGain = 1;
    float musicGain = 1;
    unsigned nextId = 1;
    bool musicPlaying = false;
    bool musicPaused = false;
    std::string musicPath;  // full path of the music last asked for
    bool musicLoop = false;
    std::string awaitedMusic;  // music asked for before its file existed
    bool awaitedMusicLoop = false;
    std::set<std::string> preloaded;  // full paths of the effects preloaded
    std::shared_ptr<Sounds> sounds;
};

}  // namespace stage
