// What the nodes of a scene run their timed call-backs and actions on: a
// scheduler and an action manager. A node reaches them through the scene it
// is in; a node in no scene yet (one given actions or call-backs before it is
// added) uses the default, where they wait until it is running. The stage has
// one of each, made on first use and never destroyed (the director hands them
// out as its own): the default is those, and every scene is made with them, so a node keeps its
// call-backs and actions when it is added, moved to another scene or taken out.
#pragma once

namespace stage {

class ActionManager;
class Scheduler;

struct SceneClock {
    Scheduler& scheduler;
    ActionManager& actionManager;
};

// The stage's scheduler and action manager.
SceneClock defaultSceneClock();

}  // namespace stage
