/*
 * The composites turn their own progress into seconds and drive their children with
 * startWithTarget, update and stop, never with step, so a child's own elapsed time plays no part.
 * A child that reaches its end gets update(1) and then stop(). A child's update may run a
 * call-back that stops the whole composite, which is why the target is tested again after it,
 * before anything more is done to the child.
 */
#include "stage/actions/CompositeActions.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

ActionList withoutNulls(const ActionList& actions) {
    ActionList kept;
    for (const auto& action : actions) {
        if (action) kept.push_back(action);
    }
    return kept;
}

// The time reached at progress t; t = 1 reaches past every end.
double timeAt(float t, float duration) {
    // The total is summed in float but the start times in double, so the last end can lie slightly
    // beyond the total. The extra second makes sure that the final update finishes the last child
    // as well.
    return t >= 1 ? duration + 1.0 : static_cast<double>(t) * duration;
}

}  // namespace

// --- Sequence -------------------------------------------------------------

RefPtr<Sequence> Sequence::create(std::initializer_list<RefPtr<FiniteTimeAction>> actions) {
    return create(ActionList(actions));
}

RefPtr<Sequence> Sequence::create(const ActionList& actions) {
    ActionList kept = withoutNulls(actions);
    float total = 0;
    for (const auto& action : kept) total += action->getDuration();
    return RefPtr<Sequence>(new Sequence(std::move(kept), total));
}

Sequence::Sequence(ActionList list, float total) : ActionInterval(total), actions(std::move(list)) {
    // Durations of 0.5, 0 and 1 give the starts 0, 0.5 and 0.5 and a total of 1.5.
    double start = 0;
    for (const auto& action : actions) {
        starts.push_back(start);
        start += action->getDuration();
    }
}

void Sequence::startWithTarget(Node* node) {
    ActionInterval::startWithTarget(node);
    // No child is started here. Each one starts when its turn comes, so it reads the node as the
    // children before it left it.
    current = 0;
    currentStarted = false;
}

void Sequence::stop() {
    // Earlier children were stopped as they finished and later ones have not started, so only the
    // current one can need stopping.
    if (current < actions.size() && currentStarted) actions[current]->stop();
    currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const double now = timeAt(t, duration);
    // One long frame can finish several children. With durations 0.5, 0 and 1, a first update at
    // 0.75 s gives update(1) to the first two, in order, and update(0.25) to the third.
    while (target && current < actions.size()) {
        FiniteTimeAction& action = *actions[current];
        if (!currentStarted) {
            action.startWithTarget(target);
            currentStarted = true;
        }
        const double end = starts[current] + action.getDuration();
        // While progress does not go back, a child of zero length is past its end as soon as its
        // turn comes, so the division below sees only positive durations.
        if (now + kTimeTolerance < end) {
            action.update(static_cast<float>((now - starts[current]) / action.getDuration()));
            return;
        }
        action.update(1);
        // stop() has already stopped this child, so it must not be stopped again below.
        if (!target) return;  // the step stopped this sequence
        action.stop();
        ++current;
        currentStarted = false;
    }
}

// --- Spawn ------------------------------------------------------------------

RefPtr<Spawn> Spawn::create(std::initializer_list<RefPtr<FiniteTimeAction>> actions) {
    return create(ActionList(actions));
}

RefPtr<Spawn> Spawn::create(const ActionList& actions) {
    ActionList kept = withoutNulls(actions);
    float longest = 0;
    for (const auto& action : kept) longest = std::max(longest, action->getDuration());
    return RefPtr<Spawn>(new Spawn(std::move(kept), longest));
}

Spawn::Spawn(ActionList list, float longest) : ActionInterval(longest), actions(std::move(list)) {}

void Spawn::startWithTarget(Node* node) {
    ActionInterval::startWithTarget(node);
    finished.assign(actions.size(), false);
    for (const auto& action : actions) action->startWithTarget(node);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // Finished children were stopped at their own end. The size test covers a spawn that is
        // stopped before its first start, when the flags are still empty.
        if (i < finished.size() && !finished[i]) actions[i]->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double now = timeAt(t, duration);
    for (std::size_t i = 0; i < actions.size() && target; ++i) {
        if (finished[i]) continue;
        FiniteTimeAction& action = *actions[i];
        const double length = action.getDuration();
        // Each child is measured against its own length. In a spawn of 0.5 s and 2 s, the time 0.5
        // s finishes the first and gives the second progress 0.25.
        const bool done = now + kTimeTolerance >= length;
        action.update(done ? 1.0f : static_cast<float>(now / length));
        if (!target) return;
        if (done) {
            action.stop();
            finished[i] = true;
        }
    }
}

// --- Repeat -------------------------------------------------------------------

RefPtr<Repeat> Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) return nullptr;
    return RefPtr<Repeat>(new Repeat(action, times));
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->getDuration() * static_cast<float>(times)),
      inner(action),
      times(times) {}

void Repeat::startWithTarget(Node* node) {
    ActionInterval::startWithTarget(node);
    completed = 0;
    // With no passes the child is never started, and stop() leaves it alone too.
    if (times > 0) inner->startWithTarget(node);
}

void Repeat::stop() {
    if (completed < times) inner->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (times == 0) return;
    const double length = inner->getDuration();
    const double now = t >= 1 ? static_cast<double>(duration) : static_cast<double>(t) * duration;
    // The number of passes that must be complete by now: all of them at the end or when the child
    // has no length. For three passes of 0.5 s at 1.2 s it is 2, and the third pass then gets
    // progress 0.4.
    unsigned passes = times;
    if (t < 1 && length > 0)
        passes =
            std::min(times, static_cast<unsigned>(std::floor((now + kTimeTolerance) / length)));
    while (target && completed < passes) {
        inner->update(1);
        if (!target) return;
        inner->stop();
        // Starting again makes the child read its start values anew, so a repeated MoveBy goes on
        // from where the last pass ended.
        if (++completed < times) inner->startWithTarget(target);
    }
    if (target && completed < times) {
        // The tolerance can complete a pass slightly early, which makes the time into the next one
        // just negative; the clamp turns that into 0.
        inner->update(
            static_cast<float>(std::clamp((now - completed * length) / length, 0.0, 1.0)));
    }
}

// --- RepeatForever ----------------------------------------------------------------

RefPtr<RepeatForever> RepeatForever::create(FiniteTimeAction* action) {
    if (!action) return nullptr;
    return RefPtr<RepeatForever>(new RepeatForever(action));
}

void RepeatForever::startWithTarget(Node* node) {
    Action::startWithTarget(node);
    inPass = 0;
    inner->startWithTarget(node);
}

void RepeatForever::stop() {
    inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    inPass += dt;
    const double length = inner->getDuration();
    // An instant pass runs once per frame.
    const double passLength = length > 0 ? length : inPass;
    // For a pass of 0.5 s and 1.2 s gathered, two passes end here and 0.2 s stays for the next,
    // shown as progress 0.4. Without a length the pass equals the time gathered, so the loop runs
    // once and returns before the division below.
    while (target && inPass + kTimeTolerance >= passLength) {
        inner->update(1);
        if (!target) return;
        inner->stop();
        inPass -= passLength;
        inner->startWithTarget(target);
        if (length <= 0) return;
    }
    if (target) update(static_cast<float>(std::max(0.0, inPass) / length));
}

void RepeatForever::update(float t) {
    inner->update(t);
}

}  // namespace stage
