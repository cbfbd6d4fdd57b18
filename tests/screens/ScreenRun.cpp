/*
 * Captures log lines and inspects the running scene, so that tests can tell which scene file a
 * screen asked for. Either sign is enough: a fade whose incoming scene was loaded from that file,
 * or a log line saying the scene is not available.
 */
#include "ScreenRun.h"

#include <json/value.h>

#include "control/BaccaratControl.h"
#include "frame/CCBMyReader.h"
#include "stage/application/Director.h"
#include "stage/base/Log.h"
#include "stage/nodes/TransitionFade.h"
#include "storage/GameData.h"
#include "storage/fileOperation.h"

namespace gametest {

LogWatch::LogWatch() {
    // The sink holds this object's address, so the destructor has to take it away again before
    // lines is destroyed.
    stage::setLogSink([this](std::string_view line) { lines.emplace_back(line); });
}

LogWatch::~LogWatch() {
    stage::setLogSink(nullptr);
}

bool LogWatch::mentions(const std::string& part) const {
    for (const std::string& line : lines) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

namespace {

CCBCustomClass* rootOf(stage::Scene* scene) {
    // A scene's root is taken to be its first child; an empty scene, or a first child of another
    // class, gives null.
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<CCBCustomClass*>(scene->getChildren().front().get());
}

std::string baseName(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

bool sceneAskedFor(const std::string& name, const LogWatch& log, GameStage& game) {
    game.frames(1);
    if (log.mentions("scene \"" + name + "\" is not available")) return true;
    auto* fade = dynamic_cast<stage::TransitionFade*>(stage::Director::shared().getRunningScene());
    // Only a scene arriving through a fade counts; without one, root stays null and the answer is
    // false.
    CCBCustomClass* root = fade ? rootOf(fade->getInScene()) : nullptr;
    // The device's variant of the file counts too.
    return root && root->getOwnerReader() &&
           root->getOwnerReader()->getFileName().find(baseName(name)) != std::string::npos;
}

stage::Node* runSceneFile(const std::string& name) {
    stage::RefPtr<stage::Scene> scene = CCBMyReader::sceneWithAutoFile(name);
    if (!scene) return nullptr;
    stage::Director::shared().runWithScene(scene);
    // Reads the root from the scene just made, not from the director, which may not have switched
    // to it before the next frame.
    return rootOf(scene.get());
}

CCBCustomClass* runningRoot() {
    stage::Scene* running = stage::Director::shared().getRunningScene();
    if (auto* fade = dynamic_cast<stage::TransitionFade*>(running))
        return rootOf(fade->getShownScene());
    return rootOf(running);
}

}  // namespace gametest
