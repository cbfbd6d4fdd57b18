// Actions made of actions: a sequence runs them one after the other, a spawn
// all at once (as long as the longest), a repeat n times in a row, a forever
// repeat until stopped. Instant actions inside them (call-backs) happen exactly
// once per pass, at their place in time.
#pragma once

#include <initializer_list>
#include <vector>

#include "stage/nodes/Action.h"

namespace stage {

using ActionList = std::vector<RefPtr<FiniteTimeAction>>;

class Sequence : public ActionInterval {
public:
    // Null entries are skipped.
    static RefPtr<Sequence> create(std::initializer_list<RefPtr<FiniteTimeAction>> actions);
    static RefPtr<Sequence> create(const ActionList& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Sequence(ActionList actions, float duration);
    ActionList actions;
    std::vector<double> starts;  // start time of each action
    std::size_t current = 0;     // first action not yet finished
    bool currentStarted = false;
};

class Spawn : public ActionInterval {
public:
    static RefPtr<Spawn> create(std::initializer_list<RefPtr<FiniteTimeAction>> actions);
    static RefPtr<Spawn> create(const ActionList& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Spawn(ActionList actions, float duration);
    ActionList actions;
    std::vector<bool> finished;
};

class Repeat : public ActionInterval {
public:
    // `times` passes of `action` (0 passes: done at once).
    static RefPtr<Repeat> create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Repeat(FiniteTimeAction* action, unsigned times);
    RefPtr<FiniteTimeAction> inner;
    unsigned times;
    unsigned completed = 0;
};

class RepeatForever : public Action {
public:
    static RefPtr<RepeatForever> create(FiniteTimeAction* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;
    bool isDone() const override { return false; }

private:
    explicit RepeatForever(FiniteTimeAction* action) : inner(action) {}
    RefPtr<FiniteTimeAction> inner;
    double inPass = 0;  // seconds into the current pass
};

}  // namespace stage
