// A headless run of the game for tests: the build's bundle (or a scratch one),
// a scratch writable directory for custom.dat, a chosen language and screen,
// the device profile installed, the scene loaders registered, scene sounds
// sent through the game's effects (as at start-up) and the audio engine
// recording. Helpers find nodes in the running scene and count sounds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stage/application/Driver.h"
#include "stage/audio/AudioEngine.h"
#include "stage/nodes/Node.h"
#include "stage/nodes/Sprite.h"

namespace gametest {

// The scratch writable directory of this test process (made once).
const std::string& scratchHome();
// The bundle the build assembles.
std::string buildBundle();

class GameStage {
public:
    // Opens a headless driver of `width` x `height` pixels on `bundleRoot`,
    // speaking `language` ("zh" or "en"); installs the device profile and the
    // scene sound player, and registers the game's scene loaders.
    GameStage(int width, int height, const std::string& language,
              const std::string& bundleRoot = buildBundle());
    ~GameStage();
    GameStage(const GameStage&) = delete;
    GameStage& operator=(const GameStage&) = delete;

    stage::Driver& driver() { return *theDriver; }
    // Runs `frames` frames of 1/60 s.
    void frames(int count) { theDriver->stepFrames(count); }
    // Taps the centre of `node` (scene coordinates).
    void tapNode(stage::Node* node);

private:
    std::unique_ptr<stage::Driver> theDriver;
};

// Runs, on a node of the running scene, a timeline whose one sound keyframe
// plays `file`, until the sound has fired.
void fireSoundKeyframe(GameStage& game, const std::string& file);

// Sets the player's volume setting `key` in custom.dat.
void setVolume(const char* key, double volume);

// Every node of type T below `root`, depth first.
template <typename T>
void collect(stage::Node* root, std::vector<T*>& found) {
    if (!root) return;
    if (auto* typed = dynamic_cast<T*>(root)) found.push_back(typed);
    for (const auto& child : root->getChildren()) collect(child.get(), found);
}
template <typename T>
std::vector<T*> findAll(stage::Node* root) {
    std::vector<T*> found;
    collect(root, found);
    return found;
}

// Whether `sprite` shows the picture `name`: the sheet's frame of that name
// or, when no loaded sheet has one, the whole image file.
bool showsPicture(const stage::Sprite* sprite, const std::string& name);

// Effects played (PlayEffect requests) of `file` since the record was cleared.
int effectsPlayed(const std::string& file);
// The PlayEffect and PlayMusic requests, in order.
std::vector<stage::AudioRequest> plays();

}  // namespace gametest
