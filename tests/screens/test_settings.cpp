// The settings pop-up: the stored volumes shown on the sliders and the check
// boxes (the voice, fast play, the squeeze), a let-go effect knob heard, knobs dragged within
// their ends or moved to a tap on their track, the music volume heard while dragging, the values
// stored on closing and heard by the next effect and the next music track, and nothing beneath
// reacting while it is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "PopUpRun.h"
#include "audio/PokerAudio.h"
#include "audio/PokerMusic.h"
#include "control/BaccaratControl.h"
#include "screens/gameSetup.h"
#include "stage/drawing/SpriteFrameCache.h"
#include "storage/GameData.h"
#include "storage/fileOperation.h"

using namespace gametest;

namespace {

constexpr int kKnobHalf = 13;  // half of the knob picture's width
constexpr int kTravel = 159;   // fill width 180 - knob width 26 + 5

// The width at which a stored volume is drawn: clamped to 0 to 1, spread over the travel, half a
// knob added, then cut to whole points. 0 gives 13, 0.5 gives 92 (from 92.5) and 1 gives 172.
int fillWidth(double value) {
    return static_cast<int>(kTravel * std::clamp(value, 0.0, 1.0) + kKnobHalf);
}
// The way back from a width to a volume. It doesn't quite undo fillWidth, because the fraction of
// a point is gone: 0.5 is drawn at 92 and returns as 79/159, about 0.497.
double valueOfFill(int width) {
    return static_cast<double>(width - kKnobHalf) / kTravel;
}

// The fill shows its volume by how much of its picture is cut out, so the width is read from the
// texture rectangle.
int widthOf(stage::Sprite* fill) {
    return static_cast<int>(fill->getTextureRect().size.width);
}

bool shows(stage::Sprite* sprite, const char* frame) {
    return sprite->isFrameDisplayed(stage::SpriteFrameCache::shared().spriteFrameByName(frame));
}

// The music volumes asked of the engine, oldest first. back() is the latest one, and callers make
// sure that the list isn't empty before they use it.
std::vector<float> musicVolumesAsked() {
    std::vector<float> volumes;
    for (const stage::AudioRequest& r : stage::AudioEngine::shared().getRecord()) {
        if (r.kind == stage::AudioRequest::Kind::MusicVolume) volumes.push_back(r.volume);
    }
    return volumes;
}

// Tests begin with openWith, which leaves a fresh pop-up in setup and an empty audio record. setup
// keeps its reference after closing, so the closed pop-up can still be examined.
class Settings : public ::testing::Test {
protected:
    void openWith(double music, double effect, double voice, int width = 1136, int height = 640) {
        run = std::make_unique<PopUpRun>(width, height, "zh");
        // The volumes are stored before the pop-up opens, since its sliders and boxes are drawn
        // from the stored values.
        setVolume(gamedata::Setting::kMusicVolume, music);
        setVolume(gamedata::Setting::kEffectVolume, effect);
        setVolume(gamedata::Setting::kVoiceVolume, voice);
        setup = run->open<gameSetup>("gameSetup.ccbi");
        ASSERT_NE(setup, nullptr);
        // Requests made while opening are dropped, so that a test sees only those its own touches
        // cause.
        stage::AudioEngine::shared().clearRecord();
    }
    // Drags `knob` from its centre by `dx` points, in two moves.
    void drag(stage::Sprite* knob, float dx) {
        // The centre is read once, before the touch: the knob moves during the drag, and later
        // points must be measured from where the finger began.
        const stage::Vec2 start = centreOf(knob);
        stage::Driver& driver = run->game().driver();
        driver.touchDown(start);
        driver.touchMove(start + stage::Vec2(dx / 2, 0));
        // The finger also strays 3 points in height, which a slider that moves only sideways has
        // to ignore.
        driver.touchMove(start + stage::Vec2(dx, 3));
        driver.touchUp(start + stage::Vec2(dx, 3));
    }

    std::unique_ptr<PopUpRun> run;
    stage::RefPtr<gameSetup> setup;
};

// The voice is a check box over a number: 0.7 shows as checked and 0.5 as unchecked. Closing then
// stores a plain 1.0 or 0.0 in place of the old number.
struct Stored {
    double music, effect, voice;
    bool checked;
    double voiceAfterClose;
};

// Settings is already a Test, so only the parameter interface is added; TestWithParam would bring
// in a second Test base.
class SettingsRead : public Settings, public ::testing::WithParamInterface<Stored> {};

TEST_P(SettingsRead, ShowsTheStoredValuesAndClosingStoresThemAsDrawn) {
    const Stored s = GetParam();
    openWith(s.music, s.effect, s.voice);
    // Checked first because each width and volume expected below is worked out from this test's
    // own kTravel.
    EXPECT_EQ(setup->getTravel(), kTravel);
    EXPECT_EQ(widthOf(setup->bound<stage::Sprite>("musicSolid")), fillWidth(s.music));
    EXPECT_EQ(widthOf(setup->bound<stage::Sprite>("soundSolid")), fillWidth(s.effect));
    EXPECT_FLOAT_EQ(setup->bound<stage::Sprite>("musicSolid")->getContentSize().width,
                    static_cast<float>(fillWidth(s.music)));
    // The knob stands 5 points past the end of the fill: at volume 0.5 the fill is 92 wide and the
    // knob 97 to the right of the fill's position.
    EXPECT_FLOAT_EQ(setup->bound<stage::Sprite>("musicBar")->getPositionX(),
                    setup->bound<stage::Sprite>("musicSolid")->getPositionX() +
                        static_cast<float>(fillWidth(s.music) + 5));
    EXPECT_FLOAT_EQ(setup->bound<stage::Sprite>("soundBar")->getPositionX(),
                    setup->bound<stage::Sprite>("soundSolid")->getPositionX() +
                        static_cast<float>(fillWidth(s.effect) + 5));
    EXPECT_TRUE(shows(setup->bound<stage::Sprite>("voiceCheck"),
                      s.checked ? gameSetup::kCheckedFrame : gameSetup::kUncheckedFrame));

    // Closing doesn't need the button that sent it, so null will do.
    setup->closeClick(nullptr);
    EXPECT_EQ(setup->getParent(), nullptr);
    // What is stored is the volume as drawn, not the one read. Opening and closing alone turns 0.5
    // into 79/159 and 0.75 into 119/159.
    const double music = valueOfFill(fillWidth(s.music));
    const double effect = valueOfFill(fillWidth(s.effect));
    EXPECT_DOUBLE_EQ(settingVolume(gamedata::Setting::kMusicVolume), music);
    EXPECT_DOUBLE_EQ(settingVolume(gamedata::Setting::kEffectVolume), effect);
    EXPECT_DOUBLE_EQ(settingVolume(gamedata::Setting::kVoiceVolume), s.voiceAfterClose);
    // Closing also hands the new volumes to the audio engine, so they hold without a restart.
    EXPECT_FLOAT_EQ(stage::AudioEngine::shared().getBackgroundMusicVolume(),
                    static_cast<float>(music));
    EXPECT_FLOAT_EQ(stage::AudioEngine::shared().getEffectsVolume(), static_cast<float>(effect));
}

// The rows cover both ends of each slider, values in between and both sides of the voice's
// threshold. 0.1 is drawn at 28 (from 28.9) and so stored as 15/159, about 0.094.
INSTANTIATE_TEST_SUITE_P(Values, SettingsRead,
                         ::testing::Values(Stored{0.5, 0.75, 1.0, true, 1.0},
                                           Stored{0.0, 1.0, 0.7, true, 1.0},
                                           Stored{1.0, 0.0, 0.5, false, 0.0},
                                           Stored{0.25, 0.1, 0.0, false, 0.0},
                                           // Out of range: drawn at the ends, stored as drawn.
                                           Stored{1.7, -0.2, 3.0, true, 1.0}));

TEST_F(Settings, TheMusicKnobIsHeardWhileDraggedAndStoredOnClose) {
    openWith(0.5, 0.75, 1.0);
    // 400 points are far more than the travel of 159, so the knob must stop at its right end, with
    // the fill at 172.
    drag(setup->bound<stage::Sprite>("musicBar"), 400);
    EXPECT_EQ(widthOf(setup->bound<stage::Sprite>("musicSolid")), fillWidth(1.0));
    EXPECT_DOUBLE_EQ(setup->getMusicValue(), 1.0);
    // Stops the test here if dragging asked for no volume, since back() on an empty vector is
    // undefined.
    ASSERT_FALSE(musicVolumesAsked().empty());
    EXPECT_FLOAT_EQ(musicVolumesAsked().back(), 1.0f);
    EXPECT_DOUBLE_EQ(settingVolume(gamedata::Setting::kMusicVolume), 0.5)
        << "stored only on closing";

    drag(setup->bound<stage::Sprite>("musicBar"), -400);
    EXPECT_EQ(widthOf(setup->bound<stage::Sprite>("musicSolid")), fillWidth(0.0));
    EXPECT_FLOAT_EQ(musicVolumesAsked().back(), 0.0f);

    // Starts from the left end, where the drag before left the knob. 60 of 159 points is about
    // 0.38 if screen and slider points are the same size, and the limits 0.3 and 0.5 leave room
    // around that.
    drag(setup->bound<stage::Sprite>("musicBar"), 60);
    const int width = widthOf(setup->bound<stage::Sprite>("musicSolid"));
    EXPECT_GT(width, fillWidth(0.3));
    EXPECT_LT(width, fillWidth(0.5));
    EXPECT_EQ(widthOf(setup->bound<stage::Sprite>("soundSolid")), fillWidth(0.75))
        << "the other slider stays";
    setup->closeClick(nullptr);
    EXPECT_DOUBLE_EQ(settingVolume(gamedata::Setting::kMusicVolume), valueOfFill(width));
    // The untouched slider is written as well, with the small loss from its whole-point width.
    EXPECT_DOUBLE_EQ(settingVolume(gamedata::Setting::kEffectVolume), valueOfFill(fillWidth(0.75)));
}

// The point of `track` a fraction `along` of its width from its left end.
stage::Vec2 alongTrack(stage::Sprite* track, float along) {
    const stage::Rect box = track->getBoundingBox();
    // The bounding box is given in the coordinates of the track's parent, so it is the parent that
    // has to convert the point.
    return track->getParent()->convertToWorldSpace(
        {box.getMinX() + box.size.width * along, box.getMidY()});
}

TEST_F(Settings, ATapOnATrackMovesItsKnobThereAndADragGoesOnFromIt) {
    openWith(0.5, 0.75, 1.0);
    stage::Driver& driver = run->game().driver();
    driver.tap(alongTrack(setup->bound<stage::Sprite>("musicBack"), 0.15f));
    EXPECT_LT(widthOf(setup->bound<stage::Sprite>("musicSolid")), fillWidth(0.2));
    EXPECT_GT(widthOf(setup->bound<stage::Sprite>("musicSolid")), fillWidth(0.0));
    ASSERT_FALSE(musicVolumesAsked().empty());
    // The volume asked of the engine is the one worked out from the drawn width, so what is heard
    // and what is seen agree.
    EXPECT_FLOAT_EQ(
        musicVolumesAsked().back(),
        static_cast<float>(valueOfFill(widthOf(setup->bound<stage::Sprite>("musicSolid")))));
    // The knob stands under the tap, within its half width.
    EXPECT_NEAR(centreOf(setup->bound<stage::Sprite>("musicBar")).x,
                alongTrack(setup->bound<stage::Sprite>("musicBack"), 0.15f).x, kKnobHalf);
    EXPECT_EQ(widthOf(setup->bound<stage::Sprite>("soundSolid")), fillWidth(0.75))
        << "the other slider stays";

    // So close to the right end the knob is already at its stop, and the tap counts as full volume
    // rather than a little less.
    driver.tap(alongTrack(setup->bound<stage::Sprite>("soundBack"), 0.98f));
    EXPECT_EQ(widthOf(setup->bound<stage::Sprite>("soundSolid")), fillWidth(1.0));
    // Counted before the next drag on the effect slider, so that one music request more would show
    // that it had touched the wrong volume.
    const size_t musicAsks = musicVolumesAsked().size();

    const stage::Vec2 start = alongTrack(setup->bound<stage::Sprite>("soundBack"), 0.3f);
    driver.touchDown(start);
    // Read between the touch and the first move. The touch alone has already brought the knob
    // here, so a wider fill later can only come from the drag.
    const int tapped = widthOf(setup->bound<stage::Sprite>("soundSolid"));
    driver.touchMove(start + stage::Vec2(40, 0));
    driver.touchUp(start + stage::Vec2(40, 0));
    EXPECT_GT(widthOf(setup->bound<stage::Sprite>("soundSolid")), tapped);
    EXPECT_EQ(musicVolumesAsked().size(), musicAsks) << "the effect slider leaves the music alone";
}

TEST_F(Settings, TheEffectSliderIsHeardAtTheNextSound) {
    openWith(0.5, 0.75, 1.0);
    drag(setup->bound<stage::Sprite>("soundBar"), -400);
    EXPECT_EQ(widthOf(setup->bound<stage::Sprite>("soundSolid")), fillWidth(0.0));
    EXPECT_TRUE(musicVolumesAsked().empty()) << "the effect slider leaves the music alone";
    setup->closeClick(nullptr);
    EXPECT_DOUBLE_EQ(settingVolume(gamedata::Setting::kEffectVolume), 0.0);
    // A returned 0 means that no sound was started at volume 0.
    EXPECT_EQ(playerEffect(kClickSound, false), 0u) << "silenced";

    // Opened anew, so the knob stands at its left end from the 0 just stored.
    setup = run->open<gameSetup>("gameSetup.ccbi");
    ASSERT_NE(setup, nullptr);
    // 100 of 159 points is about 0.63, which is why more than 0.5 is expected below.
    drag(setup->bound<stage::Sprite>("soundBar"), 100);
    const double drawn = valueOfFill(widthOf(setup->bound<stage::Sprite>("soundSolid")));
    EXPECT_GT(drawn, 0.5);
    setup->closeClick(nullptr);
    stage::AudioEngine::shared().clearRecord();
    EXPECT_NE(playerEffect(kClickSound, false), 0u);
    EXPECT_FLOAT_EQ(stage::AudioEngine::shared().getEffectsVolume(), static_cast<float>(drawn));
}

TEST_F(Settings, ATouchAwayFromTheKnobsDragsNothingAndNothingBeneathReacts) {
    openWith(0.5, 0.75, 1.0);
    stage::Driver& driver = run->game().driver();
    // The touch begins in the corner, away from the knobs, tracks and boxes. Moving on across the
    // screen must not pick up a control on the way.
    driver.touchDown({5, 5});
    driver.touchMove({500, 5});
    driver.touchMove({500, 160});
    driver.touchUp({500, 160});
    EXPECT_EQ(widthOf(setup->bound<stage::Sprite>("musicSolid")), fillWidth(0.5));
    EXPECT_EQ(widthOf(setup->bound<stage::Sprite>("soundSolid")), fillWidth(0.75));
    EXPECT_TRUE(shows(setup->bound<stage::Sprite>("voiceCheck"), gameSetup::kCheckedFrame));
    run->tapUnderneath();
    EXPECT_EQ(run->under()->touches, 0);
    EXPECT_EQ(run->under()->presses, 0);

    setup->closeClick(nullptr);
    run->tapUnderneath();
    EXPECT_EQ(run->under()->presses, 1);
    EXPECT_EQ(run->under()->touches, 1);
}

TEST_F(Settings, TheCloseButtonClicksStoresAndCloses) {
    openWith(0.5, 0.75, 1.0);
    stage::Node* close = nullptr;
    // Keeps the last menu item found in the pop-up and takes it for the close button.
    for (stage::MenuItemSprite* item : findAll<stage::MenuItemSprite>(setup)) close = item;
    ASSERT_NE(close, nullptr);
    // A real tap, where other tests call closeClick directly, so the button's link to its handler
    // is covered too.
    run->game().tapNode(close);
    EXPECT_EQ(effectsPlayed(kClickSound), 1);
    EXPECT_EQ(setup->getParent(), nullptr);
    EXPECT_DOUBLE_EQ(settingVolume(gamedata::Setting::kMusicVolume), valueOfFill(fillWidth(0.5)));
}

// afterClose is exactly 1.0 or 0.0, which lets the tests compare it with == to tell on from off.
struct Toggle {
    double stored;
    int taps;
    double afterClose;
};

class VoiceBox : public Settings, public ::testing::WithParamInterface<Toggle> {};

TEST_P(VoiceBox, EachTapTogglesTheVoiceAndCloseStoresIt) {
    openWith(0.5, 0.75, GetParam().stored);
    for (int i = 0; i < GetParam().taps; ++i)
        run->game().driver().tap(centreOf(setup->bound<stage::Sprite>("voiceCheck")));
    const bool on = GetParam().afterClose == 1.0;
    // Checked before closing as well, so the box's value must change with the taps and not only
    // when it is stored.
    EXPECT_DOUBLE_EQ(setup->getVoiceValue(), GetParam().afterClose);
    EXPECT_TRUE(shows(setup->bound<stage::Sprite>("voiceCheck"),
                      on ? gameSetup::kCheckedFrame : gameSetup::kUncheckedFrame));
    setup->closeClick(nullptr);
    EXPECT_DOUBLE_EQ(settingVolume(gamedata::Setting::kVoiceVolume), GetParam().afterClose);
}

INSTANTIATE_TEST_SUITE_P(Taps, VoiceBox,
                         ::testing::Values(Toggle{1.0, 1, 0.0}, Toggle{1.0, 2, 1.0},
                                           Toggle{0.0, 1, 1.0}, Toggle{0.7, 1, 0.0},
                                           Toggle{0.3, 3, 1.0}));

// Uses Toggle with 1.0 for on and 0.0 for off, although fast play is a plain bool in the
// controller.
class FastPlayBox : public Settings, public ::testing::WithParamInterface<Toggle> {};

// Fast play is off until set; the box shows it, each tap turns it, and
// closing stores it for the next round, beside the voice, which it leaves alone.
TEST_P(FastPlayBox, EachTapTogglesFastPlayAndCloseStoresIt) {
    // Set on the shared controller before the pop-up opens, because the box takes its first
    // picture from it.
    BaccaratControl::shared().setFastPlay(GetParam().stored == 1.0);
    openWith(0.5, 0.75, 1.0);
    stage::Sprite* box = setup->bound<stage::Sprite>("fastCheck");
    EXPECT_TRUE(shows(
        box, GetParam().stored == 1.0 ? gameSetup::kCheckedFrame : gameSetup::kUncheckedFrame));
    for (int i = 0; i < GetParam().taps; ++i) run->game().driver().tap(centreOf(box));
    const bool on = GetParam().afterClose == 1.0;
    EXPECT_EQ(setup->getFastPlay(), on);
    EXPECT_TRUE(shows(box, on ? gameSetup::kCheckedFrame : gameSetup::kUncheckedFrame));
    setup->closeClick(nullptr);
    EXPECT_EQ(BaccaratControl::shared().isFastPlay(), on);
    EXPECT_DOUBLE_EQ(settingVolume(gamedata::Setting::kVoiceVolume), 1.0);
    // The controller is shared by the tests in this program, so fast play is switched off again
    // for those that follow.
    BaccaratControl::shared().setFastPlay(false);
}

// The last row has no taps: opening and closing must leave fast play on.
INSTANTIATE_TEST_SUITE_P(Taps, FastPlayBox,
                         ::testing::Values(Toggle{0.0, 1, 1.0}, Toggle{0.0, 2, 0.0},
                                           Toggle{1.0, 1, 0.0}, Toggle{1.0, 0, 1.0}));

TEST_F(Settings, MusicStartsOnceTheSettingsRaiseItsVolume) {
    // Music starts at volume 0, on a small screen this time.
    openWith(0.0, 0.75, 1.0, 480, 320);
    setup->closeClick(nullptr);
    playMusic(run->under());
    // Time enough for music to begin if it were going to; at volume 0 no track may be asked for.
    run->game().driver().stepSeconds(6);
    // Looks through the record afresh at each call, so the same check serves before and after the
    // volume is raised.
    auto musicPlayed = [] {
        const std::vector<stage::AudioRequest> asked = plays();
        return std::any_of(asked.begin(), asked.end(), [](const stage::AudioRequest& r) {
            return r.kind == stage::AudioRequest::Kind::PlayMusic;
        });
    };
    EXPECT_FALSE(musicPlayed());

    setup = run->open<gameSetup>("gameSetup.ccbi");
    ASSERT_NE(setup, nullptr);
    // 80 of 159 points is about half the travel, well clear of the 0.3 asked for below.
    drag(setup->bound<stage::Sprite>("musicBar"), 80);
    setup->closeClick(nullptr);
    const double stored = settingVolume(gamedata::Setting::kMusicVolume);
    EXPECT_GT(stored, 0.3);
    // Cleared so that a track found afterwards must have been asked for after the volume was
    // stored.
    stage::AudioEngine::shared().clearRecord();
    // playMusic isn't called again, so the start has to come from what the first call left
    // waiting.
    run->game().driver().stepSeconds(5.1f);
    EXPECT_TRUE(musicPlayed());
    EXPECT_FLOAT_EQ(stage::AudioEngine::shared().getBackgroundMusicVolume(),
                    static_cast<float>(stored));
}

}  // namespace

// stored is text so that one field can stand for a number, a value of the wrong kind and no value
// at all; what becomes the test's name.
struct SqueezeCase {
    const char* what;
    const char*
        stored;  // "squeezeCards" as stored: "1" the number 1, other text as text, null absent
    int taps;
    bool afterClose;
};

class SqueezeBox : public Settings, public ::testing::WithParamInterface<SqueezeCase> {};

// Off unless the player has switched it on; a value the game cannot read counts as off.
TEST_P(SqueezeBox, EachTapTogglesTheSqueezeAndCloseStoresIt) {
    const SqueezeCase& c = GetParam();
    openWith(0.5, 0.75, 1.0);
    // openWith has already opened a pop-up, before the squeeze value was written. It is taken away
    // and a new one opened below, so that its box reads the stored value.
    setup->removeFromParent(true);
    // Generic, because it is called once with a number and once with text.
    const auto store = [](auto value) {
        fileOperation::writeDocConfig(gamedata::Setting::kSection, gamedata::Setting::kSqueezeCards,
                                      value, gamedata::kCustomFile, gamedata::passphrase());
    };
    // A null pointer fails both conditions, so nothing is written and the setting stays absent.
    // Wrapping the text in std::string compares its characters; comparing the pointers would not.
    if (c.stored && std::string(c.stored) == "1") store(1.0);
    if (c.stored && std::string(c.stored) != "1") store(c.stored);
    setup = run->open<gameSetup>("gameSetup.ccbi");
    ASSERT_NE(setup, nullptr);
    // The box is looked up for each tap and changes state each time: on and two taps ends on,
    // absent and one tap ends on.
    for (int i = 0; i < c.taps; ++i)
        run->game().driver().tap(centreOf(setup->bound<stage::Sprite>("squeezeCheck")));
    EXPECT_EQ(setup->isSqueezeChecked(), c.afterClose);
    EXPECT_TRUE(shows(setup->bound<stage::Sprite>("squeezeCheck"),
                      c.afterClose ? gameSetup::kCheckedFrame : gameSetup::kUncheckedFrame));
    EXPECT_DOUBLE_EQ(setup->getVoiceValue(), 1.0) << "the voice box stays as it was";
    setup->closeClick(nullptr);
    // Asked of the controller, so this covers the value that the game reads and not only the box.
    EXPECT_EQ(BaccaratControl::shared().isSqueezeOn(), c.afterClose);
}

INSTANTIATE_TEST_SUITE_P(Taps, SqueezeBox,
                         ::testing::Values(SqueezeCase{"absent", nullptr, 0, false},
                                           SqueezeCase{"absent, one tap", nullptr, 1, true},
                                           SqueezeCase{"on, one tap", "1", 1, false},
                                           SqueezeCase{"on, two taps", "1", 2, true},
                                           SqueezeCase{"unreadable", "yes", 0, false}),
                         [](const ::testing::TestParamInfo<SqueezeCase>& info) {
                             // GoogleTest allows no spaces or commas in a test name, so "on, one
                             // tap" becomes "ononetap". The names must still differ once stripped,
                             // or the suite can't register them.
                             std::string name = info.param.what;
                             std::erase_if(name, [](char ch) {
                                 // The cast is needed because isalnum is undefined for a negative
                                 // char.
                                 return !std::isalnum(static_cast<unsigned char>(ch));
                             });
                             return name;
                         });

TEST_F(Settings, TheEffectKnobLetGoPlaysAShortSoundAtItsVolume) {
    openWith(0.5, 0.75, 1.0);
    drag(setup->bound<stage::Sprite>("soundBar"), -60);
    const double drawn = valueOfFill(widthOf(setup->bound<stage::Sprite>("soundSolid")));
    const std::vector<stage::AudioRequest> asked = plays();
    // The drag makes two moves but only one sound is played, so it belongs to letting go and not
    // to each step.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].file, "jettonBet.ogg");
    // The sound is heard at the volume the knob now shows, before closing has stored it.
    EXPECT_FLOAT_EQ(stage::AudioEngine::shared().getEffectsVolume(), static_cast<float>(drawn));
    // The music knob and the boxes play nothing of their own; a knob dragged to 0 is silent.
    stage::AudioEngine::shared().clearRecord();
    drag(setup->bound<stage::Sprite>("musicBar"), 40);
    run->game().driver().tap(centreOf(setup->bound<stage::Sprite>("voiceCheck")));
    // Pulls the effect knob to its left end; the sound at letting go is due here too, but at
    // volume 0 nothing is asked for.
    drag(setup->bound<stage::Sprite>("soundBar"), -400);
    EXPECT_TRUE(plays().empty());
}
