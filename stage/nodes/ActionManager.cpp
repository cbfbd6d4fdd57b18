/*
 * Keeps one entry per node with its running actions and steps them once per update. Starting an
 * action creates the node's entry when needed; a finished or removed action leaves its entry, and
 * emptied entries are dropped at the end of update or by removeAllActions. Until then an empty
 * entry still holds its node.
 */
#include "stage/nodes/ActionManager.h"

#include <algorithm>

#include "stage/nodes/Node.h"
#include "stage/nodes/Scheduler.h"

namespace stage {

struct ActionManager::Entry {
    RefPtr<Node> target;
    std::vector<RefPtr<Action>> actions;
};

ActionManager::Entry* ActionManager::find(const Node* target) const {
    for (const auto& entry : entries) {
        if (entry->target.get() == target) return entry.get();
    }
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) return;
    Entry* entry = find(target);
    if (!entry) {
        entries.push_back(std::make_shared<Entry>(Entry{RefPtr<Node>(target), {}}));
        entry = entries.back().get();
    }
    entry->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (const auto& entry : entries) {
        auto found = std::find(entry->actions.begin(), entry->actions.end(), action);
        if (found == entry->actions.end()) continue;
        // The list's reference may be the last one; this one keeps the action alive until stop has
        // returned.
        RefPtr<Action> keep = *found;
        entry->actions.erase(found);
        keep->stop();
        return;
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Action* action = getActionByTag(tag, target)) removeAction(action);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    std::vector<RefPtr<Action>> stopping;
    // Emptied before the stops, so the loop walks a vector that no stop can change.
    stopping.swap(entry->actions);
    for (const auto& action : stopping) action->stop();
}

void ActionManager::removeAllActions() {
    for (const auto& entry : entries) removeAllActionsFromTarget(entry->target.get());
    dropEmptyEntries();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Entry* entry = find(target)) {
        for (const auto& action : entry->actions) {
            if (action->getTag() == tag) return action.get();
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Entry* entry = find(target);
    return entry ? entry->actions.size() : 0;
}

void ActionManager::update(float dt, const Scheduler& scheduler) {
    // Both lists are walked as copies, because a step may start or remove actions. What is started
    // during this pass is not in the copies and gets its first step at the next update.
    const std::vector<std::shared_ptr<Entry>> current = entries;
    for (const auto& entry : current) {
        Node* target = entry->target.get();
        // The target is null when a step called removeAllActions, which drops emptied entries at
        // once and moves their nodes out.
        if (!target || !target->isRunning() || scheduler.isTargetPaused(target)) continue;
        const std::vector<RefPtr<Action>> actions = entry->actions;
        for (const auto& action : actions) {
            if (action->getTarget() != target) continue;  // stopped meanwhile
            action->step(dt);
            // The step may itself have stopped the action, so the target is compared again before
            // asking whether it is done.
            if (action->getTarget() == target && action->isDone()) removeAction(action.get());
        }
    }
    dropEmptyEntries();
}

// Targets are let go outside the list, so a node deleted here cannot change it under us.
void ActionManager::dropEmptyEntries() {
    std::vector<RefPtr<Node>> released;
    std::erase_if(entries, [&](const std::shared_ptr<Entry>& entry) {
        if (!entry->actions.empty()) return false;
        released.push_back(std::move(entry->target));
        return true;
    });
}

}  // namespace stage
