// A headless run of the game: fixed 1/60 s frames, taps, drags and holds at
// design coordinates and keys at their times, PNGs of chosen frames, and the audio record
// written out at the end.
#pragma once

#include <string>
#include <vector>

#include "DesktopOptions.h"
#include "stage/application/Driver.h"
#include "stage/audio/AudioEngine.h"

namespace desktop {

// The frame a tap at `seconds` is pressed before (1 is the first frame).
int tapFrame(float seconds);

// Hands `driver` the touches of the options' taps, drags and holds, and the
// keys, that are due before frame `frame` (1 is the first frame; frames + 1
// lifts the last).
void handGestures(stage::Driver& driver, const DesktopOptions& options, int frame);

// Hands `driver` the key as the window would.
void pressKey(stage::Driver& driver, const KeyAt& key);

// Runs options.frames frames on `driver` (the game already launched).
// Returns 0, or 1 when a screenshot or the audio record could not be written.
int runHeadless(stage::Driver& driver, const DesktopOptions& options);

// One line per request, e.g. "playEffect clickButton.ogg loop=0 id=1".
std::string describeAudioRecord(const std::vector<stage::AudioRequest>& record);

}  // namespace desktop
