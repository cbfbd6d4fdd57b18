/*
 * Runs the game for a set number of fixed 1/60 second steps, handing over gestures before each
 * step and saving screenshots after it. Times in seconds become frame numbers through tapFrame,
 * counted from 1 like the screenshots' frames. The audio requests recorded along the way can be
 * written out as text at the end. A file that cannot be written does not stop the run but makes
 * its result 1.
 */
#include "HeadlessRun.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "stage/base/Log.h"

namespace desktop {
namespace {

// These words go into the audio record as they are, so changing one changes the record's text.
const char* kindName(stage::AudioRequest::Kind kind) {
    using Kind = stage::AudioRequest::Kind;
    switch (kind) {
        case Kind::PreloadEffect:
            return "preloadEffect";
        case Kind::UnloadEffect:
            return "unloadEffect";
        case Kind::PlayEffect:
            return "playEffect";
        case Kind::StopEffect:
            return "stopEffect";
        case Kind::StopAllEffects:
            return "stopAllEffects";
        case Kind::PauseAllEffects:
            return "pauseAllEffects";
        case Kind::ResumeAllEffects:
            return "resumeAllEffects";
        case Kind::EffectsVolume:
            return "effectsVolume";
        case Kind::PlayMusic:
            return "playMusic";
        case Kind::StopMusic:
            return "stopMusic";
        case Kind::PauseMusic:
            return "pauseMusic";
        case Kind::ResumeMusic:
            return "resumeMusic";
        case Kind::MusicVolume:
            return "musicVolume";
    }
    return "unknown";
}

// Builds one line without its newline, adding only the fields that matter for the kind: a looping
// effect with id 3 ends in " loop=1 id=3", music has no id, and a volume of 0.5 gives " 0.500".
std::string describe(const stage::AudioRequest& r) {
    using Kind = stage::AudioRequest::Kind;
    std::string line = kindName(r.kind);
    if (!r.file.empty()) line += " " + r.file;
    if (r.kind == Kind::PlayEffect || r.kind == Kind::PlayMusic)
        line += r.loop ? " loop=1" : " loop=0";
    if (r.kind == Kind::PlayEffect || r.kind == Kind::StopEffect)
        line += " id=" + std::to_string(r.id);
    if (r.kind == Kind::EffectsVolume || r.kind == Kind::MusicVolume) {
        char volume[32];
        std::snprintf(volume, sizeof volume, " %.3f", r.volume);
        line += volume;
    }
    return line;
}

// Presses the taps due before `frame` and releases those pressed on the frame before.
void handTaps(stage::Driver& driver, const std::vector<TapAt>& taps, int frame) {
    // With taps in time order, one pressed on frame 5 is released on frame 6 before a tap due on
    // frame 6 is pressed.
    for (const TapAt& tap : taps) {
        const int pressed = tapFrame(tap.seconds);
        if (pressed == frame - 1) driver.touchUp({tap.x, tap.y});
        if (pressed == frame) driver.touchDown({tap.x, tap.y});
    }
}

// Moves, lifts and presses the drags (and holds) due at `frame`: pressed
// before frame tapFrame(seconds), moved along the line on the frames after,
// lifted at the end before frame tapFrame(seconds + duration), one frame at
// the least after the press.
void handDrags(stage::Driver& driver, const std::vector<DragAt>& drags, int frame) {
    for (const DragAt& drag : drags) {
        const int pressed = tapFrame(drag.seconds);
        // The one-frame minimum also keeps the division below from being by zero when the duration
        // is 0.
        const int lifted = std::max(pressed + 1, tapFrame(drag.seconds + drag.duration));
        if (frame <= pressed || frame > lifted) continue;
        // A drag at 1 second lasting 0.5 is pressed on frame 61 and lifted on 91; frame 76 gives t
        // = 15/30, halfway, and frame 91 gives 1, the end point.
        const float t = static_cast<float>(frame - pressed) / static_cast<float>(lifted - pressed);
        const stage::Vec2 at{drag.x + (drag.toX - drag.x) * t, drag.y + (drag.toY - drag.y) * t};
        driver.touchMove(at);
        if (frame == lifted) driver.touchUp(at);
    }
    // Presses wait for a second pass, so a drag ending on this frame is lifted before another
    // starts, whatever their order in the list.
    for (const DragAt& drag : drags) {
        if (tapFrame(drag.seconds) == frame) driver.touchDown({drag.x, drag.y});
    }
}

bool saveShots(stage::Driver& driver, const std::vector<ShotAt>& shots, int frame) {
    bool saved = true;
    for (const ShotAt& shot : shots) {
        // savePng stands before the && so that one failed shot does not skip the others.
        if (shot.frame == frame) saved = driver.savePng(shot.file) && saved;
    }
    return saved;
}

bool writeAudioRecord(const std::string& file) {
    std::ofstream out(file);
    out << describeAudioRecord(stage::AudioEngine::shared().getRecord());
    // A file that could not be opened is caught here too, since the stream is then already in a
    // failed state.
    if (!out) stage::log("baccarat: cannot write the audio record %s", file.c_str());
    return static_cast<bool>(out);
}

}  // namespace

void handGestures(stage::Driver& driver, const DesktopOptions& options, int frame) {
    handTaps(driver, options.taps, frame);
    handDrags(driver, options.drags, frame);
    for (const KeyAt& key : options.keys) {
        if (tapFrame(key.seconds) == frame) pressKey(driver, key);
    }
}

// Hands the driver a key-down event directly, with no key-up after it.
void pressKey(stage::Driver& driver, const KeyAt& key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key.keycode;
    event.key.keysym.mod = static_cast<Uint16>(key.modifiers);
    driver.handleEvent(event);
}

int tapFrame(float seconds) {
    return static_cast<int>(std::lround(seconds * kFramesPerSecond)) + 1;
}

std::string describeAudioRecord(const std::vector<stage::AudioRequest>& record) {
    std::string text;
    // An empty record gives empty text.
    for (const stage::AudioRequest& request : record) text += describe(request) + "\n";
    return text;
}

int runHeadless(stage::Driver& driver, const DesktopOptions& options) {
    bool written = true;
    const Uint64 start = SDL_GetTicks64();
    for (int frame = 1; frame <= options.frames; ++frame) {
        handGestures(driver, options, frame);
        driver.step(1.0f / kFramesPerSecond);
        written = saveShots(driver, options.shots, frame) && written;
        // Heard, the frames keep time with the sound device.
        const Uint64 due = start + static_cast<Uint64>(frame) * 1000 / kFramesPerSecond;
        // Due times are counted from the start, not from the last frame, so rounding does not add
        // up: frames 1, 2 and 60 are due at 16, 33 and 1000 ms. A late frame is followed by no
        // wait.
        if (options.sound && SDL_GetTicks64() < due)
            SDL_Delay(static_cast<Uint32>(due - SDL_GetTicks64()));
    }
    // Releases a tap pressed on the last frame and lifts a drag due just after it. No step
    // follows, but it comes before the audio record is written.
    handGestures(driver, options, options.frames + 1);
    if (!options.audioRecordFile.empty())
        written = writeAudioRecord(options.audioRecordFile) && written;
    return written ? 0 : 1;
}

}  // namespace desktop
