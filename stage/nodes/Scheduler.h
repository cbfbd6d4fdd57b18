// The scheduler: timed call-backs of nodes, run once per frame by the director.
// A call-back is named by a key per node; it runs only while its node is
// running and not paused, and it is dropped when its node is cleaned up.
// Call-backs added or removed while the scheduler runs are safe: an added one
// first runs in the next frame, a removed one does not run again.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace stage {

class Node;

class Scheduler {
public:
    // See Node::schedule. A key already scheduled on the target keeps its
    // elapsed time and takes the new interval, repeat count and call-back.
    void schedule(Node* target, const std::string& key, std::function<void(float)> callback,
                  float interval, unsigned repeat, float delay);
    void unschedule(Node* target, const std::string& key);
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;
    // Drops every call-back of every target.
    void unscheduleEverything();

    // Per-frame update() of a node, called before the timed call-backs.
    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);

    // Holds a target's call-backs (and, through the director, its actions).
    void setTargetPaused(Node* target, bool paused);
    bool isTargetPaused(const Node* target) const;

    // Advances every call-back by `dt` seconds.
    void update(float dt);

private:
    struct Timer;
    bool isActive(const Node* target) const;
    void fire(Timer& timer);

    std::vector<std::shared_ptr<Timer>> timers;
    std::vector<Node*> updateTargets;
    std::vector<Node*> pausedTargets;
};

}  // namespace stage
