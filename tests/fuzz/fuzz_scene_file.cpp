// Scene files: the parser, the node builder (the game's class names made by
// a layer that takes every member, selector and call-back), and every
// timeline of the file run to its end in a running scene.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "stage/application/Director.h"
#include "stage/application/Driver.h"
#include "stage/base/FileUtils.h"
#include "stage/nodes/Layer.h"
#include "stage/nodes/Scene.h"
#include "stage/reader/CustomClassInterfaces.h"
#include "stage/reader/LoaderLibrary.h"
#include "stage/reader/SceneReader.h"

namespace {

using namespace stage;

// Takes whatever the file offers, so the file's bindings are exercised.
class AcceptingLayer : public Layer, public MemberAssigner, public SelectorResolver {
public:
    // Claims a member only when the target is this layer, whatever its name; for another target it
    // returns false.
    bool assignMember(Ref* target, const std::string&, Node*) override { return target == this; }
    // Each selector name resolves to a handler that does nothing, so an invented name in the input
    // still gets a callable result.
    MenuHandler resolveMenuSelector(Ref*, const std::string&) override {
        return [](Ref*) {};
    }
    CallbackHandler resolveCallback(Ref*, const std::string&) override {
        return [](Node*) {};
    }
};

class AcceptingLoader : public NodeLoader {
public:
    // Makes a new layer on each call, so nodes of the same class in one file never share an
    // instance.
    RefPtr<Node> createNode() override { return makeRef<AcceptingLayer>(); }
};

const char* const kGameClasses[] = {
    "AchieveList", "CCMyProgressBar", "CCdealCards",  "CCdesktop",       "CCinfoShow",
    "CClistChips", "CCmainInterface", "CCscorePanel", "MatchResultShow", "chooseMatch",
    "gameSetup",   "helpIntro",       "helpMain",     "helpOper",        "helpRules",
    "infoMessage", "listScoreTable",  "quitChoose",   "scoresTable",     "showAchievement",
};

struct Stage {
    // The loaders are registered once and the library is reused for each input, while the reader
    // is created anew per input.
    Stage() {
        fuzz::quietLog();
        driver = std::make_unique<Driver>(DriverOptions{480, 320, true, false, "fuzz"});
        Director::shared().getView().setDesignResolutionSize(480, 320, ResolutionPolicy::ShowAll);
        // The root is the real bundle, so resources a scene file names can be found there. The
        // input itself lies in the scratch directory and is opened by its full scratch path.
        FileUtils::shared().setBundleRoot(fuzz::sourceBundle());
        FileUtils::shared().setSearchResolutionsOrder({"HD", "interfaceiPhone"});
        library = LoaderLibrary::create();
        for (const char* name : kGameClasses)
            library->registerLoader(name, makeRef<AcceptingLoader>());
        Director::shared().runWithScene(Scene::create());
    }
    std::unique_ptr<Driver> driver;
    RefPtr<LoaderLibrary> library;
};

void runTimelines(const SceneReader& reader, Node& root) {
    Scene* scene = Director::shared().getRunningScene();
    // The tree joins the running scene before a timeline starts, because the main loop steps that
    // scene.
    scene->addChild(&root);
    AnimationManager* manager = reader.getAnimationManager();
    for (const std::string& name : manager->getTimelineNames()) {
        manager->runTimeline(name);
        // Four steps of 0.5 move each timeline on by 2.0 in total before the next one starts on
        // the same nodes.
        for (int frame = 0; frame < 4; ++frame) Director::shared().mainLoop(0.5f);
    }
    // Empties the shared scene for the next input. The caller's RefPtr still holds the root until
    // this function has returned.
    scene->removeAllChildren();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Stage stage;
    const std::string file = fuzz::scratchDirectory() + "input.ccbi";
    fuzz::writeFile(file, {reinterpret_cast<const char*>(data), size});
    RefPtr<SceneReader> reader = SceneReader::create(*stage.library);
    RefPtr<Node> root = reader->readNodeTree(file, {480, 320});
    // A refused file gives a null root, and then there is nothing to run.
    if (root) runTimelines(*reader, *root);
    return 0;
}
