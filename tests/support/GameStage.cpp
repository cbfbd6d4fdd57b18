/*
 * Builds the headless stage on process-wide singletons, then offers helpers that drive it and read
 * back what it did. The constructor points file access and the device language at test values
 * before it creates the driver, and the sound helpers later read the shared audio engine's record.
 * Because those singletons outlive a GameStage, what one test sets can reach the next unless it is
 * set again.
 */
#include "GameStage.h"

#include "audio/PokerAudio.h"
#include "frame/DeviceProfile.h"
#include "scratch/ScratchDirectory.h"
#include "stage/application/Director.h"
#include "stage/base/DeviceLanguage.h"
#include "stage/base/FileUtils.h"
#include "stage/drawing/SpriteFrameCache.h"
#include "stage/drawing/TextureCache.h"
#include "stage/nodes/Scene.h"
#include "stage/reader/AnimationManager.h"
#include "stage/reader/LoaderLibrary.h"
#include "startup/SceneLoaders.h"
#include "storage/GameData.h"
#include "storage/fileOperation.h"

namespace gametest {

const std::string& scratchHome() {
    // A function-local static is built on the first call and shared by every later stage, so
    // documents one test saves are still there for the next.
    static const ScratchDirectory home("baccarat-game");  // removed when the test program ends
    return home.path();
}

std::string buildBundle() {
    return BACCARAT_BINARY_DIR "/Resources";
}

GameStage::GameStage(int width, int height, const std::string& language,
                     const std::string& bundleRoot) {
    stage::FileUtils& files = stage::FileUtils::shared();
    files.setBundleRoot(bundleRoot);
    files.setWritablePath(scratchHome());
    stage::setDeviceLanguage(language);
    stage::DriverOptions options;
    options.width = width;
    options.height = height;
    options.headless = true;
    theDriver = std::make_unique<stage::Driver>(options);
    setPlayformResolution();
    registerSceneLoaders(stage::LoaderLibrary::shared());
    installSceneSoundPlayer();
    stage::AudioEngine::shared().setRecording(true);
    // The engine is shared, so requests left by an earlier stage would otherwise be counted in
    // this one.
    stage::AudioEngine::shared().clearRecord();
}

GameStage::~GameStage() {
    // The driver goes first, while the language it ran under is still set; the bundle root and
    // writable path stay as they were.
    theDriver.reset();
    stage::setDeviceLanguage("");
}

void GameStage::tapNode(stage::Node* node) {
    // The bounding box is in the parent's coordinates, so the parent, not the node, converts its
    // centre to world space.
    const stage::Rect box = node->getBoundingBox();
    const stage::Vec2 centre =
        node->getParent() ? node->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()})
                          : stage::Vec2{box.getMidX(), box.getMidY()};
    theDriver->tap(centre);
}

void fireSoundKeyframe(GameStage& game, const std::string& file) {
    stage::Scene* running = stage::Director::shared().getRunningScene();
    if (!running) return;
    stage::RefPtr<stage::Node> root = stage::Node::create();
    running->addChild(root);
    stage::RefPtr<stage::AnimationManager> manager = stage::AnimationManager::create(root);
    stage::Timeline timeline;
    timeline.name = "sound";
    timeline.length = 0.1f;
    timeline.events.push_back({0.05f, true, file, {}});
    manager->addTimeline(timeline);
    manager->runTimeline("sound");
    // Ten frames of 1/60 s are about 0.167 s, past both the keyframe at 0.05 s and the timeline's
    // end at 0.1 s.
    game.frames(10);
    root->removeFromParent(true);
}

void setVolume(const char* key, double volume) {
    fileOperation::writeDocConfig(gamedata::Setting::kSection, key, volume, gamedata::kCustomFile,
                                  gamedata::passphrase());
}

int effectsPlayed(const std::string& file) {
    int count = 0;
    for (const stage::AudioRequest& r : stage::AudioEngine::shared().getRecord()) {
        if (r.kind == stage::AudioRequest::Kind::PlayEffect && r.file == file) ++count;
    }
    return count;
}

std::vector<stage::AudioRequest> plays() {
    std::vector<stage::AudioRequest> found;
    for (const stage::AudioRequest& r : stage::AudioEngine::shared().getRecord()) {
        if (r.kind == stage::AudioRequest::Kind::PlayEffect ||
            r.kind == stage::AudioRequest::Kind::PlayMusic) {
            found.push_back(r);
        }
    }
    return found;
}

bool showsPicture(const stage::Sprite* sprite, const std::string& name) {
    if (!sprite) return false;
    if (const stage::SpriteFrame* frame = stage::SpriteFrameCache::shared().spriteFrameByName(name))
        return sprite->isFrameDisplayed(frame);
    // Reached only when no sheet has the frame. The null check keeps a sprite without a texture
    // from matching a picture that isn't cached.
    const stage::Texture2D* picture = stage::TextureCache::shared().textureForKey(name);
    return picture && sprite->getTexture() == picture;
}

}  // namespace gametest
