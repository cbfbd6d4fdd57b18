/*
 * Counts the time of an action and hands its progress, from 0 to 1, to the concrete action's
 * update.
 */
#include "stage/nodes/Action.h"

#include <algorithm>

namespace stage {

void Action::startWithTarget(Node* node) {
    target = node;
}
void Action::stop() {
    target = nullptr;
}

void ActionInterval::startWithTarget(Node* node) {
    Action::startWithTarget(node);
    elapsed = 0;
}

void ActionInterval::step(float dt) {
    elapsed += dt;
    // The final step passes exactly 1, whatever the overshoot, and a duration of 0 ends here
    // before the division.
    if (isDone()) {
        update(1);
    } else {
        update(static_cast<float>(std::min(1.0, elapsed / duration)));
    }
}

bool ActionInterval::isDone() const {
    return elapsed + kTimeTolerance >= duration;
}

void ActionInstant::startWithTarget(Node* node) {
    Action::startWithTarget(node);
    done = false;
}

void ActionInstant::step(float) {
    done = true;
    update(1);
}

}  // namespace stage
