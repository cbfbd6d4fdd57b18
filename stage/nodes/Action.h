// Actions: changes of a node over time, run by the director's action manager
// once per frame while their node is running. Action is the base; interval
// actions have a duration and are driven by their progress from 0 to 1;
// instant actions happen in one step. Concrete actions are in
// IntervalActions.h, CompositeActions.h and InstantActions.h.
//
// An action runs on one node at a time. Time is counted from the frame after
// runAction: an action of 0.4 s has finished after 0.4 s of frames.
#pragma once

#include "stage/base/Ref.h"

namespace stage {

class Node;

class Action : public Ref {
public:
    // Starts the action on `target` (not retained by the action itself).
    virtual void startWithTarget(Node* target);
    // Ends the action; it leaves its target as it is.
    virtual void stop();
    // Advances by `dt` seconds.
    virtual void step(float dt) = 0;
    // Shows the state at progress `t` (0 to 1).
    virtual void update(float t) = 0;
    virtual bool isDone() const = 0;

    // The node the action runs on; null before start and after stop.
    Node* getTarget() const { return target; }
    int getTag() const { return tag; }
    void setTag(int value) { tag = value; }

protected:
    Action() = default;
    Node* target = nullptr;

private:
    int tag = -1;
};

// An action with a known duration in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration; }

protected:
    explicit FiniteTimeAction(float duration) : duration(duration < 0 ? 0 : duration) {}
    float duration;
};

// Time tolerance of the actions: fixed steps of 1/60 s add up to 0.4 s only
// within rounding.
inline constexpr double kTimeTolerance = 1e-5;

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return elapsed; }

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

private:
    double elapsed = 0;
};

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done; }

protected:
    ActionInstant() : FiniteTimeAction(0) {}

private:
    bool done = false;
};

}  // namespace stage
