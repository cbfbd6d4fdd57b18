// Scenes: the root nodes the director runs, as large as the design resolution.
// A scene holds the scheduler and action manager its nodes run on.
#pragma once

#include "stage/nodes/Node.h"
#include "stage/nodes/SceneClock.h"

namespace stage {

class Scene : public Node {
public:
    static RefPtr<Scene> create();

    // What the nodes in this scene run their call-backs and actions on
    // (given when the scene is made: the director's).
    const SceneClock& getClock() const { return clock; }

protected:
    Scene();

private:
    SceneClock clock;
};

}  // namespace stage
