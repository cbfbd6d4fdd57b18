// Sound effects and the dealer's voices. Each play reads the player's volume
// for its kind from the settings of custom.dat at that moment, so a change
// in the settings is heard at the next sound; a volume of 0 (or none stored)
// plays nothing. Voices have Chinese ("_zh") and English ("_en") files and
// follow the device language. Effects and voices share the engine's one
// effect volume: each play sets it to its own kind's volume first.
#pragma once

#include <string>

// The button click every screen plays before acting.
inline constexpr char kClickSound[] = "clickButton.ogg";

class PokerAudio {
public:
    // Plays the effect `name` at "effectVolume", looping when `loop`; the
    // engine's sound id, or 0 when nothing was played.
    static unsigned int playPokerEffect(std::string name, bool loop);
    // Stops the effect of that id.
    static void stopEffect(unsigned int id);
};

// PokerAudio::playPokerEffect.
unsigned int playerEffect(std::string name, bool loop);
// playerEffect(name, false), unless `atOnce` plays of `name` have begun
// within the last `seconds` (about the sound's length): many chips set down
// together sound as a few, and the mix keeps its headroom. 0 when skipped.
unsigned int playerEffectAtMost(const std::string& name, int atOnce, float seconds);
// Stops effect `id`; 0 stops every effect.
void stopEffect(unsigned int id);
// Plays the effect `name` once at `volume` (a volume being chosen, not yet stored); 0 plays
// nothing.
void previewEffect(const std::string& name, double volume);
// Plays the voice `name` once at "voiceVolume", its "_en" file on a non-Chinese device.
void playVoice(std::string name);
// Preloads the click sound (once, at start-up).
void preLoadEffect();
// Gives effects and music the shares of full scale under which everything
// the game plays together stays below clipping (once, at start-up).
void setUpMixHeadroom();
// Sends the sound keyframes of every scene timeline through playerEffect (not
// looping), so they follow the effect volume too (once, at start-up).
void installSceneSoundPlayer();

// The player's volume setting `key` of custom.dat; 0 when absent.
double settingVolume(const char* key);
