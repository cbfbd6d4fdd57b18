/*
 * Runs the scene reader without a real window or sound device and records what it reports. SetUp
 * opens the driver, sets the design size and the bundle, and fills a loader library; read() then
 * puts a new SceneReader over that library. Its loaders make RecordingLayers, whose hooks append
 * to `events` for the tests to count. The director, file utilities, audio engine and log sink are
 * shared by the process, so SetUp puts them into a known state for each test.
 */
#include "ReaderTestSupport.h"

#include <algorithm>
#include <cstdlib>

#include "stage/application/Director.h"
#include "stage/audio/AudioEngine.h"
#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"

namespace stage {

RefPtr<RecordingLayer> RecordingLayer::create(std::string className) {
    // The constructor is private, so the object is made with `new` inside the class.
    return RefPtr<RecordingLayer>(new RecordingLayer(std::move(className)));
}

bool RecordingLayer::assignMember(Ref* target, const std::string& memberName, Node* node) {
    if (target != this || memberName == "stray") return false;
    // A name offered twice keeps the later node, while `events` shows both offers.
    members[memberName] = node;
    events.push_back("member:" + memberName);
    return true;
}

MenuHandler RecordingLayer::resolveMenuSelector(Ref* target, const std::string& selectorName) {
    // An empty handler means that the selector is not resolved. Selectors for another target are
    // turned down in the same way.
    if (target != this || selectorName == "nobody:") return {};
    events.push_back("resolved:" + selectorName);
    // The handler holds a bare `this`, so it must not be called after the layer is gone.
    return [this, selectorName](Ref*) { events.push_back("pressed:" + selectorName); };
}

CallbackHandler RecordingLayer::resolveCallback(Ref* target, const std::string& callbackName) {
    if (target != this || callbackName == "nobody:") return {};
    return [this, callbackName](Node* sender) {
        // A foreign sender changes the noted text, and count() compares whole strings, so
        // count("called:half:") finds only calls sent by this layer itself.
        events.push_back("called:" + callbackName +
                         (sender == this ? "" : " (from another sender)"));
        if (onCallback) onCallback(callbackName);
    };
}

void RecordingLayer::nodeLoaded(Node*, NodeLoader* loader) {
    loadedBy = loader;
    events.push_back("loaded");
}

int RecordingLayer::count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

void RecordingLoader::onNodeCreated(Node* node, SceneReader& reader) {
    // The cast holds because createNode() of this loader makes nothing but RecordingLayers. The
    // RefPtr then keeps the reader alive as long as the layer holds it.
    static_cast<RecordingLayer*>(node)->ownerReader = &reader;
}

void ReaderTest::SetUp() {
    // SDL reads these when its subsystems start, so they must be set before the driver is made.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    // 960 x 640 pixels over a design size of 480 x 320 gives two pixels a point.
    driver = std::make_unique<Driver>(DriverOptions{960, 640, true, false, "reader test"});
    ASSERT_TRUE(driver->isOpen());
    Director::shared().getView().setDesignResolutionSize(480, 320, ResolutionPolicy::ShowAll);
    FileUtils::shared().setBundleRoot(BACCARAT_SOURCE_DIR "/tests/stage_reader/data");
    FileUtils::shared().setSearchResolutionsOrder({});
    AudioEngine::shared().setRecording(true);
    AudioEngine::shared().clearRecord();
    library = LoaderLibrary::create();
    library->registerLoader("TestOwner", makeRef<RecordingLoader>("TestOwner"));
    library->registerLoader("TestPanel", makeRef<RecordingLoader>("TestPanel"));
}

void ReaderTest::TearDown() {
    AnimationManager::setSoundPlayer({});
    reader = nullptr;
    driver.reset();
    AudioEngine::shared().setRecording(false);
    // The sink points into this fixture. It goes last so that lines logged during the teardown
    // still have a place to go.
    setLogSink({});
}

RefPtr<Node> ReaderTest::read(const std::string& file, Size parentSize) {
    // Kept in the member so that a test can question the reader after the call; the next read
    // replaces it.
    reader = SceneReader::create(*library);
    return reader->readNodeTree(file, parentSize);
}

void ReaderTest::runInScene(Node* root) {
    RefPtr<Scene> scene = Scene::create();
    scene->addChild(root);
    Director::shared().runWithScene(scene);
}

bool ReaderTest::logged(const std::vector<std::string>& parts) const {
    // All parts must occur in the same line, in any order; parts spread over several lines do not
    // count.
    return std::any_of(logLines.begin(), logLines.end(), [&parts](const std::string& line) {
        return std::all_of(parts.begin(), parts.end(), [&line](const std::string& part) {
            return line.find(part) != std::string::npos;
        });
    });
}

}  // namespace stage
