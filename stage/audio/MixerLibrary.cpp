/*
 * Provides one table of SDL_mixer functions, obtained in one of two ways chosen at build time.
 * With STAGE_MIXER_OPENED_LATE the library is opened on the first request and its functions are
 * looked up by name, so the program can run without it; otherwise the table points at the linked
 * functions. Callers get null if the late opening failed.
 */
#include "stage/audio/MixerLibrary.h"

#include <SDL.h>

namespace stage {

namespace {

#if defined(STAGE_MIXER_OPENED_LATE)
// Fills `function` from the library; false, with SDL's error set, when it lacks it.
template <typename Function>
bool resolve(void* library, const char* name, Function& function) {
    // The cast trusts the type of the table's member, so that type must match the library
    // function's real signature.
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return function != nullptr;
}

bool opened(MixerLibrary& mixer) {
    void* library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    // The chain stops at the first failure, leaving SDL's error about that step for the caller to
    // log. Members after it stay null, which is why a partly filled table is not handed out.
    return library && resolve(library, "Mix_Init", mixer.init) &&
           resolve(library, "Mix_Quit", mixer.quit) &&
           resolve(library, "Mix_OpenAudio", mixer.openAudio) &&
           resolve(library, "Mix_CloseAudio", mixer.closeAudio) &&
           resolve(library, "Mix_AllocateChannels", mixer.allocateChannels) &&
           resolve(library, "Mix_LoadWAV", mixer.loadWav) &&
           resolve(library, "Mix_FreeChunk", mixer.freeChunk) &&
           resolve(library, "Mix_GetChunk", mixer.getChunk) &&
           resolve(library, "Mix_PlayChannel", mixer.playChannel) &&
           resolve(library, "Mix_HaltChannel", mixer.haltChannel) &&
           resolve(library, "Mix_Pause", mixer.pause) &&
           resolve(library, "Mix_Resume", mixer.resume) &&
           resolve(library, "Mix_Volume", mixer.volume) &&
           resolve(library, "Mix_LoadMUS", mixer.loadMusic) &&
           resolve(library, "Mix_FreeMusic", mixer.freeMusic) &&
           resolve(library, "Mix_PlayMusic", mixer.playMusic) &&
           resolve(library, "Mix_HaltMusic", mixer.haltMusic) &&
           resolve(library, "Mix_PauseMusic", mixer.pauseMusic) &&
           resolve(library, "Mix_ResumeMusic", mixer.resumeMusic) &&
           resolve(library, "Mix_PlayingMusic", mixer.playingMusic) &&
           resolve(library, "Mix_PausedMusic", mixer.pausedMusic) &&
           resolve(library, "Mix_VolumeMusic", mixer.volumeMusic);
}

#endif

}  // namespace

const MixerLibrary* mixerLibrary() {
#if defined(STAGE_MIXER_OPENED_LATE)
    static MixerLibrary mixer{};
    // Runs once, on the first call. A failure is remembered as well: later calls return null
    // without looking for the library again.
    static const bool found = opened(mixer);
    return found ? &mixer : nullptr;
#else
    // The values are matched to members by position, so their order must follow the declaration of
    // MixerLibrary.
    static const MixerLibrary linked{
        Mix_Init,        Mix_Quit,       Mix_OpenAudio,  Mix_CloseAudio,  Mix_AllocateChannels,
        Mix_LoadWAV,     Mix_FreeChunk,  Mix_GetChunk,   Mix_PlayChannel, Mix_HaltChannel,
        Mix_Pause,       Mix_Resume,     Mix_Volume,     Mix_LoadMUS,     Mix_FreeMusic,
        Mix_PlayMusic,   Mix_HaltMusic,  Mix_PauseMusic, Mix_ResumeMusic, Mix_PlayingMusic,
        Mix_PausedMusic, Mix_VolumeMusic};
    return &linked;
#endif
}

}  // namespace stage
