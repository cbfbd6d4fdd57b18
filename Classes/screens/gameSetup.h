// The settings pop-up ("gameSetup.ccbi"): two sliders for the music and the
// effect volume, check boxes for the dealer's voice, fast play and squeezing
// the cards. The values come from the "setting" section of custom.dat (fast
// play and the squeeze through the controller); the music volume is heard
// while its knob is dragged, the effect volume as a short sound when its
// knob is let go, and all are stored and applied when the pop-up is closed.
// While open it takes every touch at -128, so nothing beneath reacts.
//
// Touches are tested in scene coordinates against the members, and the knobs
// move in their parent's coordinates: the file keeps the slider sprites as
// direct children of its full-screen root, both filled parts at one x.
#pragma once

#include <string>

#include "frame/SceneClass.h"
#include "stage/nodes/Sprite.h"

class gameSetup : public SceneClass<gameSetup> {
    friend SceneClass<gameSetup>;

public:
    // Frames of the voice check box.
    static constexpr char kCheckedFrame[] = "checkBoxChecked.png";
    static constexpr char kUncheckedFrame[] = "checkBoxUnchecked.png";

    // Measures the slider travel, shows the stored values, takes touches.
    void afterLoadFromCCB() override;
    // Starts a knob drag, moves a knob to a tap on its track, or toggles the
    // voice box; claims every touch.
    bool onTouchBegan(stage::Touch& touch) override;
    // Drags the knob taken at the touch's beginning.
    void onTouchMoved(stage::Touch& touch) override;
    // A let-go effect knob plays a chip at the volume it shows.
    void onTouchEnded(stage::Touch& touch) override;

    // Draws a slider at `value` (0 to 1): the filled part cut to length, the knob at its end.
    void showProcess(stage::Sprite* solid, stage::Sprite* knob, double value);
    // Shows the stored values.
    void readGameSetup();
    // Stores the values as drawn and hands the volumes to the audio engine.
    void writeGameSetup();
    // Click, store, close.
    void closeClick(stage::Ref* sender);

    double getMusicValue() const { return musicValue; }
    double getEffectValue() const { return effectValue; }
    double getVoiceValue() const { return voiceValue; }
    bool isSqueezeChecked() const { return squeezeOn; }
    bool getFastPlay() const { return fastPlay; }
    int getTravel() const { return travel; }

private:
    gameSetup() = default;
    static const MemberTable<gameSetup>& memberTable();
    static const SelectorTable<gameSetup>& selectorTable();

    bool hasSliders() const;
    // The knob of the slider whose track holds `p`, or null.
    stage::Sprite* knobOfTrackAt(stage::Vec2 p) const;
    // Moves the dragged knob for the touch at `p` (and the music volume with it).
    void dragTo(stage::Vec2 p);
    // The touch in scene coordinates.
    stage::Vec2 touchPoint(const stage::Touch& touch);
    // A slider's value as drawn, from its filled part's width.
    double drawnValue(stage::Sprite* solid, stage::Sprite* knob) const;
    void showVoice();
    void showSqueeze();
    void showFastPlay();

    stage::RefPtr<stage::Sprite> musicBack;  // "musicBack": music track
    stage::RefPtr<stage::Sprite>
        musicSolid;  // "musicSolid": music filled part, anchored at its left edge
    stage::RefPtr<stage::Sprite> musicBar;    // "musicBar": music knob
    stage::RefPtr<stage::Sprite> soundBack;   // "soundBack": effect track
    stage::RefPtr<stage::Sprite> soundSolid;  // "soundSolid": effect filled part, at musicSolid's x
    stage::RefPtr<stage::Sprite> soundBar;    // "soundBar": effect knob
    stage::RefPtr<stage::Sprite> voiceCheck;  // "voiceCheck": shows the voice switch's state
    stage::RefPtr<stage::Sprite> voiceUncheck;  // "voiceUncheck": the box beneath it
    stage::RefPtr<stage::Sprite> fastCheck;     // "fastCheck": shows the fast play switch
    stage::RefPtr<stage::Sprite> fastUncheck;   // "fastUncheck": the box beneath it
    stage::RefPtr<stage::Node> interfaceRoot;   // "gameSetupInterace": the panel
    stage::RefPtr<stage::Sprite> squeezeCheck;  // "squeezeCheck": shows the squeeze switch's state

    int travel = 0;                    // knob travel in points: fill width - knob width + 5
    double baseScale = 0;              // musicSolid's x scale when loaded
    stage::Sprite* dragged = nullptr;  // musicBar, soundBar or none; not held (members hold them)
    int grabOffset = 0;                // touch x - knob x when the drag began
    double voiceValue = 0;             // 1 on, 0 off
    double musicValue = 0;             // 0 to 1
    double effectValue = 0;            // 0 to 1
    bool squeezeOn = false;            // the player squeezes the cards
    bool fastPlay = false;             // the round's animations at half time
};

using gameSetupLoader = CCBClassLoader<gameSetup>;
