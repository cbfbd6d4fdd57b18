// The SDL_mixer functions the audio engine calls. Where the build opens the
// library late (STAGE_MIXER_OPENED_LATE: the Linux desktop), it is opened when
// the sound device first is, not when the program starts: it and what it
// pulls in (synthesisers, sound servers) cost every start milliseconds, and
// headless runs never play. Elsewhere (the browser, Android) they are the
// functions linked in.
#pragma once

#include <SDL_mixer.h>

namespace stage {

struct MixerLibrary {
    decltype(&Mix_Init) init;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_LoadWAV) loadWav;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_GetChunk) getChunk;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_Pause) pause;
    decltype(&Mix_Resume) resume;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_LoadMUS) loadMusic;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_HaltMusic) haltMusic;
    decltype(&Mix_PauseMusic) pauseMusic;
    decltype(&Mix_ResumeMusic) resumeMusic;
    decltype(&Mix_PlayingMusic) playingMusic;
    decltype(&Mix_PausedMusic) pausedMusic;
    decltype(&Mix_VolumeMusic) volumeMusic;
};

// The functions, the library opened on the first call; null, with SDL's error
// set, when it cannot be opened or lacks one of them.
const MixerLibrary* mixerLibrary();

}  // namespace stage
