/*
 * Keeps two lists, nodes that want a per-frame update and keyed timers, and runs both from
 * update(), the nodes first. Each pass walks a copy of its list, so call-backs can add and remove
 * entries meanwhile; a null slot in updateTargets or a timer's removed flag tells the pass that an
 * entry of its copy is dead. Targets are plain pointers, so a node has to be unscheduled before it
 * is destroyed.
 */
#include "stage/nodes/Scheduler.h"

#include <algorithm>

#include "stage/nodes/Action.h"
#include "stage/nodes/Node.h"

namespace stage {

struct Scheduler::Timer {
    Node* target;
    std::string key;
    std::function<void(float)> callback;
    double interval;
    unsigned repeatsLeft;  // runs after the next one; Node::kRepeatForever: no end
    double delay;          // wait before the first run (then `interval`)
    double elapsed = 0;
    bool waitingForDelay;
    bool removed = false;
};

void Scheduler::schedule(Node* target, const std::string& key, std::function<void(float)> callback,
                         float interval, unsigned repeat, float delay) {
    if (!target || !callback) return;
    const double step = interval < 0 ? 0 : interval;
    for (auto& timer : timers) {
        // For a key already present the delay argument is ignored, and a timer still in its first
        // wait goes on with the old delay.
        if (!timer->removed && timer->target == target && timer->key == key) {
            timer->interval = step;
            timer->repeatsLeft = repeat;
            timer->callback = std::move(callback);
            return;
        }
    }
    timers.push_back(std::make_shared<Timer>(Timer{target, key, std::move(callback), step, repeat,
                                                   delay > 0 ? delay : 0.0, 0, delay > 0, false}));
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    std::erase_if(timers, [&](const std::shared_ptr<Timer>& timer) {
        if (timer->target != target || timer->key != key) return false;
        timer->removed = true;
        return true;
    });
}

void Scheduler::unscheduleAll(Node* target) {
    std::erase_if(timers, [&](const std::shared_ptr<Timer>& timer) {
        if (timer->target != target) return false;
        timer->removed = true;
        return true;
    });
    unscheduleUpdate(target);
    std::erase(pausedTargets, target);
}

void Scheduler::unscheduleEverything() {
    for (const auto& timer : timers) timer->removed = true;
    timers.clear();
    updateTargets.clear();
    pausedTargets.clear();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return std::any_of(timers.begin(), timers.end(), [&](const std::shared_ptr<Timer>& timer) {
        return timer->target == target && timer->key == key;
    });
}

void Scheduler::scheduleUpdate(Node* target) {
    if (target &&
        std::find(updateTargets.begin(), updateTargets.end(), target) == updateTargets.end()) {
        updateTargets.push_back(target);
    }
}

void Scheduler::unscheduleUpdate(Node* target) {
    auto found = std::find(updateTargets.begin(), updateTargets.end(), target);
    // Erasing would shift the later slots, and update() compares its copy with this list index by
    // index.
    if (found != updateTargets.end()) *found = nullptr;  // compacted after the frame
}

void Scheduler::setTargetPaused(Node* target, bool paused) {
    // Erasing first keeps a target in the list at most once, so one resume undoes repeated pauses.
    std::erase(pausedTargets, target);
    if (paused) pausedTargets.push_back(target);
}

bool Scheduler::isTargetPaused(const Node* target) const {
    return std::find(pausedTargets.begin(), pausedTargets.end(), target) != pausedTargets.end();
}

bool Scheduler::isActive(const Node* target) const {
    return target->isRunning() && !isTargetPaused(target);
}

void Scheduler::update(float dt) {
    const std::vector<Node*> updating = updateTargets;
    for (std::size_t i = 0; i < updating.size(); ++i) {
        Node* target = updating[i];
        // Still scheduled (not cleared to null since the frame began)?
        if (!target || i >= updateTargets.size() || updateTargets[i] != target) continue;
        if (!isActive(target)) continue;
        // The node's own update() may drop the last other reference to it.
        RefPtr<Node> keep(target);
        target->update(dt);
    }
    std::erase(updateTargets, nullptr);

    // Copied after the node updates, so timers they added already count this frame's dt.
    const std::vector<std::shared_ptr<Timer>> current = timers;
    for (const auto& timer : current) {
        // The removed test comes first because the target of a removed timer may no longer exist.
        if (timer->removed || !isActive(timer->target)) continue;
        timer->elapsed += dt;
        const double due = timer->waitingForDelay ? timer->delay : timer->interval;
        // The tolerance lets a timer fire on this frame when rounding leaves the summed steps just
        // short of the due time.
        if (timer->elapsed + kTimeTolerance < due) continue;
        fire(*timer);
    }
}

void Scheduler::fire(Timer& timer) {
    const float sinceLast = static_cast<float>(timer.elapsed);
    const double due = timer.waitingForDelay ? timer.delay : timer.interval;
    // Keep the phase of fixed steps; never carry more than one interval.
    timer.elapsed = std::clamp(timer.elapsed - due, 0.0, timer.interval);
    timer.waitingForDelay = false;
    // A repeat count of 2 gives three runs: it is counted down to 1, then 0, and the run that
    // finds 0 is the last.
    const bool last = timer.repeatsLeft == 0;
    if (last) {
        // Removed before the call, so a call-back that schedules its own key again gets a new
        // timer. The copy held by update() keeps this one alive until then.
        unschedule(timer.target, timer.key);
    } else if (timer.repeatsLeft != Node::kRepeatForever) {
        --timer.repeatsLeft;
    }
    RefPtr<Node> keep(timer.target);
    const auto callback = timer.callback;  // the call may reschedule or unschedule
    callback(sinceLast);
}

}  // namespace stage
