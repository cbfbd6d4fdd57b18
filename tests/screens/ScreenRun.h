// Helpers for the match screens' tests: the log watched, and whether a scene
// was asked for (shown through the fade, or logged as not yet in the bundle).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameStage.h"
#include "PlayerRecord.h"
#include "frame/CCBCustomClass.h"
#include "frame/CCBMyReader.h"
#include "stage/nodes/Scene.h"

namespace gametest {

// The log lines written while it lives.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    bool mentions(const std::string& part) const;

private:
    std::vector<std::string> lines;
};

// Whether the scene file `name` was asked to replace the running scene: the
// fade shows a scene loaded from it, or the log says it is not available.
// Steps one frame of `game` first, as a replaced scene takes over at the start
// of the next frame.
bool sceneAskedFor(const std::string& name, const LogWatch& log, GameStage& game);

// Loads the scene file `name` as a node tree and checks that its root is a T,
// that the root bound every name of `needed`, and that the file names nothing
// no class binds.
template <typename T>
void expectBindsEverything(const std::string& name, const std::set<std::string>& needed);

// Runs a new scene made of the file `name` and returns its root, or null.
stage::Node* runSceneFile(const std::string& name);

// The root custom class of the running scene, seen through a fade.
CCBCustomClass* runningRoot();

template <typename T>
void expectBindsEverything(const std::string& name, const std::set<std::string>& needed) {
    stage::RefPtr<stage::Node> root = CCBMyReader::nodeFromAutoFile(name);
    ASSERT_NE(root, nullptr) << name;
    auto* custom = dynamic_cast<T*>(root.get());
    ASSERT_NE(custom, nullptr) << name;
    for (const std::string& member : needed) {
        EXPECT_TRUE(custom->getBoundNames().count(member)) << name << " lacks " << member;
    }
    ASSERT_NE(custom->getOwnerReader(), nullptr);
    for (const stage::UnboundName& unbound : custom->getOwnerReader()->getUnboundNames()) {
        ADD_FAILURE() << unbound.fileName << " names " << unbound.name << ", which no class binds";
    }
}

}  // namespace gametest
