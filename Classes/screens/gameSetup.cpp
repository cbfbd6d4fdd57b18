/*
 * Runs a settings panel in which a slider's value lives in the width of its filled picture.
 * Loading measures the music slider once, reads the stored settings and draws them; touches then
 * redraw a slider or flip a switch, and a music drag is heard at once. Closing turns the drawn
 * widths back into values, stores everything and hands both volumes to the audio engine. Both
 * sliders are drawn with the travel and scale measured on the music slider, so their pictures have
 * to match in size.
 */
#include "screens/gameSetup.h"

#include <algorithm>

#include "audio/PokerAudio.h"
#include "control/BaccaratControl.h"
#include "frame/TouchHelpers.h"
#include "stage/audio/AudioEngine.h"
#include "storage/GameData.h"

namespace {

// The knob stands this far beyond the end of the filled part.
constexpr int kKnobGap = 5;

void storeSetting(const char* key, double value) {
    BaccaratControl::writeSetting(key, value);
}

}  // namespace

const MemberTable<gameSetup>& gameSetup::memberTable() {
    static const MemberTable<gameSetup> members(CCB_BIND_SITE,
                                                {{"musicBack", &gameSetup::musicBack},
                                                 {"musicSolid", &gameSetup::musicSolid},
                                                 {"musicBar", &gameSetup::musicBar},
                                                 {"soundBack", &gameSetup::soundBack},
                                                 {"soundSolid", &gameSetup::soundSolid},
                                                 {"soundBar", &gameSetup::soundBar},
                                                 {"voiceCheck", &gameSetup::voiceCheck},
                                                 {"voiceUncheck", &gameSetup::voiceUncheck},
                                                 {"fastCheck", &gameSetup::fastCheck},
                                                 {"fastUncheck", &gameSetup::fastUncheck},
                                                 {"gameSetupInterace", &gameSetup::interfaceRoot}});
    return members;
}

const SelectorTable<gameSetup>& gameSetup::selectorTable() {
    static const SelectorTable<gameSetup> selectors{{"closeClick:", &gameSetup::closeClick}};
    return selectors;
}

// dragTo and writeGameSetup ask this first because both lead to a division by travel. A missing
// sprite or a travel of 0 or less counts as having no sliders.
bool gameSetup::hasSliders() const {
    return musicSolid && musicBar && soundSolid && soundBar && travel > 0;
}

void gameSetup::afterLoadFromCCB() {
    if (musicSolid && musicBar) {
        // Measured while the fill still has its full picture: showProcess cuts that same texture
        // rect, so measuring again later would give a shorter travel. A 200 wide fill with a 30
        // wide knob gives 200 - 30 + 5 = 175.
        baseScale = musicSolid->getScaleX();
        travel = static_cast<int>(musicSolid->getTextureRect().size.width -
                                  musicBar->getContentSize().width + kKnobGap);
    }
    // Has to follow the measuring, since drawing the stored values uses travel and baseScale.
    readGameSetup();
    setTouchPriority(kModalPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

stage::Vec2 gameSetup::touchPoint(const stage::Touch& touch) {
    return getTruePositon(this, convertTouchToNodeSpace(touch));
}

bool gameSetup::onTouchBegan(stage::Touch& touch) {
    const stage::Vec2 p = touchPoint(touch);
    // Forgets the last knob, so moving the finger after a touch on a check box drags nothing.
    dragged = nullptr;
    grabOffset = 0;
    // The knobs are tested before the tracks, so a touch where both overlap grabs the knob instead
    // of making it jump.
    if (CCRectContainsPoint(p, musicBar)) {
        dragged = musicBar;
    } else if (CCRectContainsPoint(p, soundBar)) {
        dragged = soundBar;
    } else if (CCRectContainsPoint(p, voiceCheck)) {
        // The exact comparison works because readGameSetup has already rounded the value to 0.0 or
        // 1.0.
        voiceValue = voiceValue == 1.0 ? 0.0 : 1.0;
        showVoice();
    } else if (CCRectContainsPoint(p, fastCheck)) {
        fastPlay = !fastPlay;
        showFastPlay();
    } else if (stage::Sprite* knob = knobOfTrackAt(p)) {
        // A tap on a track drags its knob from there, with no grab offset.
        dragged = knob;
        dragTo(p);
        return true;
    }
    // A knob at x 207 touched at x 210 gives 3, which dragTo subtracts so that an off-centre grab
    // does not count as movement.
    if (dragged) grabOffset = static_cast<int>(p.x - dragged->getPositionX());
    return true;
}

stage::Sprite* gameSetup::knobOfTrackAt(stage::Vec2 p) const {
    if (musicBack && CCRectContainsPoint(p, musicBack)) return musicBar.get();
    if (soundBack && CCRectContainsPoint(p, soundBack)) return soundBar.get();
    return nullptr;
}

void gameSetup::onTouchMoved(stage::Touch& touch) {
    dragTo(touchPoint(touch));
}

void gameSetup::dragTo(stage::Vec2 p) {
    // A zero scale is refused as well, because the touch distance is divided by travel *
    // baseScale.
    if (!dragged || !hasSliders() || baseScale == 0) return;
    const double knobHalf = musicBar->getTextureRect().size.width / 2;
    // Turns the touch back into a slider value. With the fill at x 100, scale 1, travel 175, a 30
    // wide knob and no grab offset, x 203 gives 88 / 175, about 0.5; x 80 is clamped to 0 and x
    // 320 to 1.
    const double v = std::clamp(
        (p.x - musicSolid->getPositionX() - knobHalf - grabOffset) / (travel * baseScale), 0.0,
        1.0);
    if (dragged == musicBar.get()) {
        showProcess(musicSolid, musicBar, v);
        // Read back from the drawing, as writeGameSetup does, so the volume heard during the drag
        // is the one that gets stored.
        musicValue = drawnValue(musicSolid, musicBar);
        stage::AudioEngine::shared().setBackgroundMusicVolume(static_cast<float>(musicValue));
    } else {
        // Only the drawing changes here; effectValue is taken from it in writeGameSetup.
        showProcess(soundSolid, soundBar, v);
    }
}

void gameSetup::showProcess(stage::Sprite* solid, stage::Sprite* knob, double value) {
    if (!solid || !knob) return;
    // A stored value out of range would cut the fill beyond its own picture.
    const double v = std::clamp(value, 0.0, 1.0);
    // Half a knob is added so the fill still reaches under the knob at 0. With travel 175 and a 30
    // wide knob, 0 gives 15, 0.5 gives 102 (102.5 cut to a whole number) and 1 gives 190.
    const int w = static_cast<int>(travel * v + knob->getTextureRect().size.width / 2);
    stage::Rect rect = solid->getTextureRect();
    rect.size.width = static_cast<float>(w);
    solid->setTextureRect(rect, solid->isTextureRectRotated(), rect.size);
    knob->setPositionX(static_cast<float>(solid->getPositionX() + (w + kKnobGap) * baseScale));
}

// Inverse of the width computed in showProcess: 190 gives (190 - 15) / 175 = 1. The cut to whole
// units makes 0.5 come back as 87 / 175, about 0.497. The caller must make sure travel is not 0.
double gameSetup::drawnValue(stage::Sprite* solid, stage::Sprite* knob) const {
    const double fill = solid->getTextureRect().size.width;
    return (fill - knob->getTextureRect().size.width / 2.0) / travel;
}

void gameSetup::showVoice() {
    if (voiceCheck)
        voiceCheck->setDisplayFrameWithName(voiceValue == 1.0 ? kCheckedFrame : kUncheckedFrame);
}

void gameSetup::showFastPlay() {
    if (fastCheck) fastCheck->setDisplayFrameWithName(fastPlay ? kCheckedFrame : kUncheckedFrame);
}

void gameSetup::readGameSetup() {
    musicValue = settingVolume(gamedata::Setting::kMusicVolume);
    effectValue = settingVolume(gamedata::Setting::kEffectVolume);
    voiceValue = settingVolume(gamedata::Setting::kVoiceVolume);
    showProcess(musicSolid, musicBar, musicValue);
    showProcess(soundSolid, soundBar, effectValue);
    // Any stored level becomes a plain switch before it is shown: 0.6 turns into 1, 0.5 into 0.
    // showVoice and the toggle compare with exactly 1.0.
    voiceValue = voiceValue > 0.5 ? 1.0 : 0.0;
    showVoice();
    fastPlay = BaccaratControl::shared().isFastPlay();
    showFastPlay();
}

void gameSetup::writeGameSetup() {
    // Without usable sliders the values read on loading are stored again unchanged.
    if (hasSliders()) {
        musicValue = drawnValue(musicSolid, musicBar);
        effectValue = drawnValue(soundSolid, soundBar);
    }
    storeSetting(gamedata::Setting::kMusicVolume, musicValue);
    storeSetting(gamedata::Setting::kEffectVolume, effectValue);
    storeSetting(gamedata::Setting::kVoiceVolume, voiceValue);
    BaccaratControl::shared().setFastPlay(fastPlay);
    stage::AudioEngine::shared().setBackgroundMusicVolume(static_cast<float>(musicValue));
    stage::AudioEngine::shared().setEffectsVolume(static_cast<float>(effectValue));
}

void gameSetup::closeClick(stage::Ref*) {
    // Holds the panel until the method returns, since removing it from its parent may drop the
    // last other reference.
    stage::RefPtr<gameSetup> keep(this);
    playerEffect(kClickSound, false);
    writeGameSetup();
    removeFromParent(true);
}
