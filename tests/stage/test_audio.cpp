// The audio engine without a sound device: every request is recorded in
// order, effect ids are distinct and never 0, a missing file is refused with
// id 0, and volumes are clamped.
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "StageFixture.h"
#include "stage/audio/AudioEngine.h"
#include "stage/base/Log.h"

namespace stage::testing {
namespace {

using Kind = AudioRequest::Kind;

// Runs on the process-wide engine, so whatever a test leaves behind, such as volumes or an open
// device, is still there for the next one.
class AudioTest : public StageTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it creates the bundle folder that writeFile writes
        // into.
        StageTest::SetUp();
        // Without a device the files only have to exist, so plain text will do for sounds.
        writeFile("clickButton.ogg", "not decoded without a device");
        writeFile("music1.ogg", "not decoded either");
        // Drops the requests of earlier tests; the tests below index the record from 0.
        audio.clearRecord();
    }
    AudioEngine& audio = AudioEngine::shared();
};

TEST_F(AudioTest, HeadlessRunsRecordWithoutADevice) {
    EXPECT_FALSE(audio.hasDevice());
    audio.preloadEffect("clickButton.ogg");
    const unsigned first = audio.playEffect("clickButton.ogg");
    const unsigned looping = audio.playEffect("clickButton.ogg", true);
    audio.stopEffect(looping);
    audio.setEffectsVolume(0.7f);
    audio.playBackgroundMusic("music1.ogg", false);
    // Above the range on purpose: the request is recorded with the clamped 1.0, checked at r[6].
    audio.setBackgroundMusicVolume(2.0f);
    audio.pauseAllEffects();
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    audio.resumeAllEffects();
    audio.stopAllEffects();
    audio.stopBackgroundMusic();

    EXPECT_NE(first, 0u);
    EXPECT_NE(looping, 0u);
    EXPECT_NE(first, looping);
    const std::vector<AudioRequest>& r = audio.getRecord();
    const std::vector<Kind> kinds{Kind::PreloadEffect, Kind::PlayEffect,       Kind::PlayEffect,
                                  Kind::StopEffect,    Kind::EffectsVolume,    Kind::PlayMusic,
                                  Kind::MusicVolume,   Kind::PauseAllEffects,  Kind::PauseMusic,
                                  Kind::ResumeMusic,   Kind::ResumeAllEffects, Kind::StopAllEffects,
                                  Kind::StopMusic};
    // Has to be an ASSERT: the lines after it index r up to the length of kinds and would read
    // past the end of a shorter record.
    ASSERT_EQ(r.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(r[i].kind, kinds[i]) << i;
    EXPECT_EQ(r[1].file, "clickButton.ogg");
    EXPECT_FALSE(r[1].loop);
    EXPECT_EQ(r[1].id, first);
    EXPECT_TRUE(r[2].loop);
    // The stop carries the id of the looping play, which ties it to the second of two plays of the
    // same file.
    EXPECT_EQ(r[3].id, looping);
    EXPECT_FLOAT_EQ(r[4].volume, 0.7f);
    EXPECT_EQ(r[5].file, "music1.ogg");
    EXPECT_FLOAT_EQ(r[6].volume, 1.0f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.7f);
}

TEST_F(AudioTest, MissingFilesAreRefusedWithIdZeroAndALogLine) {
    std::vector<std::string> lines;
    setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(audio.playEffect("nowhere.ogg"), 0u);
    audio.playBackgroundMusic("nowhere.ogg", true);
    // The sink writes to a local vector, so it must be removed before the test returns.
    setLogSink({});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("nowhere.ogg"), std::string::npos);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Refused requests are recorded too, the effect with id 0 and the music with its loop flag,
    // and each logs one line.
    ASSERT_EQ(audio.getRecord().size(), 2u);
    EXPECT_EQ(audio.getRecord()[0].id, 0u);
    EXPECT_TRUE(audio.getRecord()[1].loop);
}

TEST_F(AudioTest, MusicStateFollowsPlayPauseAndStop) {
    audio.playBackgroundMusic("music1.ogg", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // The lower end of the clamp: -1 becomes 0, as 2.0 becomes 1.0 in the first test.
    audio.setEffectsVolume(-1);
    EXPECT_EQ(audio.getEffectsVolume(), 0);
}

TEST_F(AudioTest, FilesAreFoundAlongTheResolutionDirectories) {
    std::filesystem::create_directory(bundle + "/androidSound");
    writeFile("androidSound/win_0.ogg", "x");
    FileUtils::shared().setSearchResolutionsOrder({"androidSound"});
    EXPECT_NE(audio.playEffect("win_0.ogg"), 0u);
    // The record keeps the name as asked for, without the directory in which the file was found.
    EXPECT_EQ(audio.getRecord().back().file, "win_0.ogg");
}

// A browser fetches the sounds after the first frame: music asked for before
// its file exists starts when the files arrive, unless other music or a stop
// was asked for in between.
TEST_F(AudioTest, MusicAskedForBeforeItsFileArrivesStartsWhenItDoes) {
    audio.playBackgroundMusic("late.ogg", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // An arrival that does not bring the file must leave the request waiting, or the next call
    // would have nothing to start.
    audio.filesArrived();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << "nothing has arrived yet";
    writeFile("late.ogg", "x");
    audio.filesArrived();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // The request that waited comes back whole, its loop flag included.
    EXPECT_EQ(audio.getRecord().back().file, "late.ogg");
    EXPECT_TRUE(audio.getRecord().back().loop);

    audio.playBackgroundMusic("later.ogg");
    // Stops the music that is playing and also drops the waiting request, so the arrival of
    // later.ogg starts nothing.
    audio.stopBackgroundMusic();
    writeFile("later.ogg", "x");
    audio.filesArrived();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << "the stop came after it was asked for";
}

// SDL's dummy driver stands in for a sound card. Music and effects asked for
// before the device opens (it opens after the first frame) start when it does.
TEST_F(AudioTest, MusicAskedForBeforeTheDeviceOpensStartsWithIt) {
    // With a device open the sound is really decoded, so this test needs a true Ogg file from the
    // source tree instead of placeholder text.
    const std::filesystem::path sounds =
        std::filesystem::path(BACCARAT_SOURCE_DIR) / "assets/Resources/androidSound";
    std::filesystem::copy_file(sounds / "clickButton.ogg", bundle + "/click.ogg");
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio.preloadEffect("click.ogg");
    audio.playBackgroundMusic("click.ogg", true);
    // SDL reads SDL_AUDIODRIVER when its audio starts, so the variable has to be set before this
    // call. The music requested above is expected to be playing as soon as it returns.
    ASSERT_TRUE(audio.openDevice());
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_NE(audio.playEffect("click.ogg"), 0u);
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    // The engine is shared, and the headless test expects hasDevice() to be false, so the device
    // may not stay open.
    audio.closeDevice();
    ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace stage::testing
