// A headless run of the game: fixed 1/60 s frames, taps at design
// coordinates at their times, PNGs of chosen frames, and the audio record
// written out at the end.
#pragma once

#include <string>
#include <vector>

#include "CommandLine.h"
#include "stage/AudioEngine.h"
#include "stage/Driver.h"

namespace desktop {

// The frame a tap at `seconds` is pressed before (1 is the first frame).
int tapFrame(float seconds);

// Runs options.frames frames on `driver` (the game already launched).
// Returns 0, or 1 when a screenshot or the audio record could not be written.
int runHeadless(stage::Driver& driver, const DesktopOptions& options);

// One line per request, e.g. "playEffect clickButton.ogg loop=0 id=1".
std::string describeAudioRecord(const std::vector<stage::AudioRequest>& record);

}  // namespace desktop
