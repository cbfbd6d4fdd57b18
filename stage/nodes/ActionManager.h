// Runs the actions of every node, once per frame, in the order they were
// started. A node with actions is held (referenced) until its actions end or
// are stopped; its actions wait while it is not running or is paused. Actions
// started or stopped from inside an action's call-back are safe.
#pragma once

#include <memory>
#include <vector>

#include "stage/nodes/Action.h"

namespace stage {

class Node;
class Scheduler;

class ActionManager {
public:
    // Starts `action` on `target`; null arguments are ignored.
    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    // Advances every action whose target is running and not paused in `scheduler`.
    void update(float dt, const Scheduler& scheduler);

private:
    struct Entry;
    Entry* find(const Node* target) const;
    void dropEmptyEntries();

    std::vector<std::shared_ptr<Entry>> entries;
};

}  // namespace stage
