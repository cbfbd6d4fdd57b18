// Effects and voices at the player's volumes, the English voice files, and
// the background music's ticks.
#include <gtest/gtest.h>

#include <cmath>

#include "GameStage.h"
#include "audio/PokerAudio.h"
#include "audio/PokerMusic.h"
#include "cards/PublicRandom.h"
#include "stage/application/Director.h"
#include "stage/base/DeviceLanguage.h"
#include "stage/nodes/Scene.h"
#include "storage/GameData.h"
#include "storage/fileOperation.h"

using namespace gametest;
using Kind = stage::AudioRequest::Kind;

namespace {

// The engine's own list, not a copy: after a call, record().back() is the newest request.
const std::vector<stage::AudioRequest>& record() {
    return stage::AudioEngine::shared().getRecord();
}

// The volume set just before the last play of `kind`.
float volumeBeforeLastPlay(Kind play, Kind volume) {
    // Replays the record in order. Volume 1.0, play, volume 0.5 gives 1.0, because a later change
    // does not touch the play already noted. The result is -1 when there was no such play or no
    // volume was set before it.
    float last = -1, atPlay = -1;
    for (const stage::AudioRequest& r : record()) {
        if (r.kind == volume) last = r.volume;
        if (r.kind == play) atPlay = last;
    }
    return atPlay;
}

class Audio : public ::testing::Test {
protected:
    // The three volumes differ, so an expectation can tell which setting was applied. The record
    // is cleared last, so requests made during set-up do not count in the tests.
    void SetUp() override {
        game = std::make_unique<GameStage>(480, 320, "zh");
        setVolume("effectVolume", 0.5);
        setVolume("voiceVolume", 1.0);
        setVolume("musicVolume", 0.25);
        stage::AudioEngine::shared().clearRecord();
    }
    std::unique_ptr<GameStage> game;
};

TEST_F(Audio, EffectsPlayAtTheirVolumeAndStopByIdOrAll) {
    const unsigned id = playerEffect("jettonsMove.ogg", true);
    // 0 is the id for "nothing was played", which is why stopEffect(0) is free to mean all
    // effects.
    EXPECT_NE(id, 0u);
    EXPECT_FLOAT_EQ(volumeBeforeLastPlay(Kind::PlayEffect, Kind::EffectsVolume), 0.5f);
    EXPECT_TRUE(record().back().loop);
    stopEffect(id);
    EXPECT_EQ(record().back().kind, Kind::StopEffect);
    EXPECT_EQ(record().back().id, id);
    stopEffect(0);
    EXPECT_EQ(record().back().kind, Kind::StopAllEffects);
}

TEST_F(Audio, EffectVolumeZeroOrAbsentPlaysNothing) {
    // A negative volume has to behave like zero.
    for (double volume : {0.0, -1.0}) {
        setVolume("effectVolume", volume);
        EXPECT_EQ(playerEffect(kClickSound, false), 0u);
    }
    EXPECT_EQ(plays().size(), 0u);
    // Stopping all still stops all.
    stopEffect(0);
    EXPECT_EQ(record().back().kind, Kind::StopAllEffects);
}

// A volume missing from the player's settings reads as 0 and stays missing:
// it is not written into them as null by the next save.
TEST_F(Audio, AMissingVolumeIsNotWrittenIntoTheSettings) {
    Json::Value settings;
    settings["musicVolume"] = 0.25;
    // Leaves a settings section with the music volume alone, so the effect and voice volumes set
    // by the fixture are gone.
    fileOperation::writeDocConfig("setting", "", settings, gamedata::kCustomFile,
                                  gamedata::passphrase());
    // Three ways of reading a missing volume: a voice, an effect and a direct query. In JsonCpp a
    // lookup with [] on a non-const object inserts a null member, and such a member would turn up
    // in the names checked below.
    playVoice("playerWin_zh.ogg");
    EXPECT_EQ(playerEffect(kClickSound, false), 0u);
    EXPECT_DOUBLE_EQ(settingVolume("voiceVolume"), 0.0);
    // Saving another volume is what would carry any stray members into the stored settings.
    setVolume("musicVolume", 0.5);
    const Json::Value saved =
        fileOperation::readDocSection("setting", "", gamedata::kCustomFile, gamedata::passphrase());
    EXPECT_EQ(saved.getMemberNames(), std::vector<std::string>{"musicVolume"});
}

TEST_F(Audio, VoicesFollowTheLanguageAndTheirOwnVolume) {
    playVoice("playerWin_zh.ogg");
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays().back().file, "playerWin_zh.ogg");
    EXPECT_FLOAT_EQ(volumeBeforeLastPlay(Kind::PlayEffect, Kind::EffectsVolume), 1.0f);

    // From here the same "_zh" name must resolve to the "_en" file, without the caller changing
    // anything.
    stage::setDeviceLanguage("en");
    playVoice("playerWin_zh.ogg");
    EXPECT_EQ(plays().back().file, "playerWin_en.ogg");
    playVoice("block.ogg");  // no "_zh": unchanged
    EXPECT_EQ(plays().back().file, "block.ogg");

    setVolume("voiceVolume", 0);
    const size_t before = plays().size();
    playVoice("bankerWin_zh.ogg");
    EXPECT_EQ(plays().size(), before);
    EXPECT_NE(playerEffect(kClickSound, false), 0u);  // effects go on at their own volume
    // Voices and effects go through the same engine volume, last set to 1.0 for a voice. The
    // effect therefore has to set its own 0.5 before it plays.
    EXPECT_FLOAT_EQ(volumeBeforeLastPlay(Kind::PlayEffect, Kind::EffectsVolume), 0.5f);
}

TEST_F(Audio, SceneSoundKeyframesPlayAsEffectsAtTheEffectVolume) {
    stage::RefPtr<stage::Scene> scene = stage::Scene::create();
    stage::Director::shared().runWithScene(scene);
    game->frames(1);
    fireSoundKeyframe(*game, "slide.ogg");
    ASSERT_EQ(effectsPlayed("slide.ogg"), 1);
    EXPECT_FALSE(plays().back().loop);
    EXPECT_FLOAT_EQ(volumeBeforeLastPlay(Kind::PlayEffect, Kind::EffectsVolume), 0.5f);

    setVolume("effectVolume", 0);
    fireSoundKeyframe(*game, "slide.ogg");
    // Still 1: the count covers both keyframes, and the second one, at volume zero, added no play.
    EXPECT_EQ(effectsPlayed("slide.ogg"), 1);
}

TEST_F(Audio, TheClickIsPreloaded) {
    preLoadEffect();
    EXPECT_EQ(record().back().kind, Kind::PreloadEffect);
    EXPECT_EQ(record().back().file, "clickButton.ogg");
}

// Returns copies, so a result stays valid while further frames add to the record.
std::vector<stage::AudioRequest> music() {
    std::vector<stage::AudioRequest> found;
    for (const stage::AudioRequest& r : record()) {
        if (r.kind == Kind::PlayMusic) found.push_back(r);
    }
    return found;
}

TEST_F(Audio, MusicTicksEvery5SecondsAndWaits40To79AfterATrack) {
    // A fixed seed lets the test repeat the node's random draws further down.
    myPublicRandomize(7L);
    stage::RefPtr<stage::Scene> scene = stage::Scene::create();
    stage::Director::shared().runWithScene(scene);
    PokerMusic* node = PokerMusic::playMusic(scene);
    // At 60 frames a second this is 4 s, short of the first tick. The 62 frames that follow reach
    // 302, two past the tick at 300 to leave room for rounding.
    game->frames(4 * 60);
    EXPECT_TRUE(music().empty());
    game->frames(62);
    ASSERT_EQ(music().size(), 1u);
    EXPECT_FALSE(music()[0].loop);
    EXPECT_FLOAT_EQ(volumeBeforeLastPlay(Kind::PlayMusic, Kind::MusicVolume), 0.25f);
    // The track is drawn first, then the pause of 40 to 79 s.
    myPublicRandomize(7L);
    // The draws must come in the same order as in the node, since swapping them would give other
    // numbers from the same seed.
    const int track = myPublicRandom(6);
    const int pause = 40 + myPublicRandom(40);
    EXPECT_EQ(music()[0].file, musicList[track]);
    EXPECT_EQ(node->getTimeLeft(), pause);
    // The next track on a tick boundary once the pause is over.
    const int ticks = static_cast<int>(std::ceil(node->getTimeLeft() / 5));
    game->frames(ticks * 300 - 10);
    EXPECT_EQ(music().size(), 1u);
    game->frames(20);
    EXPECT_EQ(music().size(), 2u);
}

TEST_F(Audio, MusicGoesOnAcrossASceneChangeAndTheNextSceneCountsOn) {
    stage::RefPtr<stage::Scene> menu = stage::Scene::create();
    stage::Director::shared().runWithScene(menu);
    PokerMusic::playMusic(menu);
    game->frames(5 * 60 + 2);
    ASSERT_EQ(music().size(), 1u);
    const float left = PokerMusic::getTimeLeft();
    // More than one tick must be left. The pause is at least 40 s, so the 15 s played below cannot
    // bring a new track of their own.
    EXPECT_GT(left, PokerMusic::kTickSeconds);

    // The menu goes with its node; the table's node takes over: no stop, no new track.
    stage::AudioEngine::shared().clearRecord();
    stage::RefPtr<stage::Scene> table = stage::Scene::create();
    // The table's node is made while the menu's still exists, so the two overlap for a moment as
    // in a real scene change.
    PokerMusic* next = PokerMusic::playMusic(table);
    stage::Director::shared().replaceScene(table);
    // Gives up the test's own reference, which would otherwise keep the menu and its music node
    // alive after the change.
    menu = nullptr;
    game->frames(10 * 60);
    for (const stage::AudioRequest& r : record()) {
        EXPECT_NE(r.kind, Kind::StopMusic);
        EXPECT_NE(r.kind, Kind::PlayMusic);
    }
    EXPECT_TRUE(stage::AudioEngine::shared().isBackgroundMusicPlaying());
    // 600 frames are two ticks of 5 s. The countdown goes on from the menu's value, so it belongs
    // to the music and not to a single node.
    EXPECT_FLOAT_EQ(next->getTimeLeft(), left - 10);
    // Of two nodes alive together only the newest counts down.
    PokerMusic::playMusic(table);
    game->frames(5 * 60);
    // One more tick takes 5 s off, 15 in all. Had both nodes counted, the result would be left -
    // 20.
    EXPECT_FLOAT_EQ(PokerMusic::getTimeLeft(), left - 15);
}

TEST_F(Audio, NoTrackAtMusicVolumeZeroUntilTheVolumeRises) {
    setVolume("musicVolume", 0);
    stage::RefPtr<stage::Scene> scene = stage::Scene::create();
    stage::Director::shared().runWithScene(scene);
    PokerMusic::playMusic(scene);
    // Six ticks pass at volume zero without a track.
    game->frames(30 * 60);
    EXPECT_TRUE(music().empty());
    setVolume("musicVolume", 0.6);
    // One tick is enough after the volume rises. The silent ticks must not have started a pause,
    // because one of 40 s or more begun at any of them would still be running here.
    game->frames(5 * 60 + 2);
    EXPECT_EQ(music().size(), 1u);
}

}  // namespace
