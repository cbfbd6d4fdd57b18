// Instant actions: call-backs with and without the node, show and hide.
#pragma once

#include <functional>

#include "stage/nodes/Action.h"

namespace stage {

class CallFunc : public ActionInstant {
public:
    static RefPtr<CallFunc> create(std::function<void()> callback);
    void update(float t) override;

private:
    explicit CallFunc(std::function<void()> callback) : callback(std::move(callback)) {}
    std::function<void()> callback;
};

// Calls back with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static RefPtr<CallFuncN> create(std::function<void(Node*)> callback);
    void update(float t) override;

private:
    explicit CallFuncN(std::function<void(Node*)> callback) : callback(std::move(callback)) {}
    std::function<void(Node*)> callback;
};

class Show : public ActionInstant {
public:
    static RefPtr<Show> create();
    void update(float t) override;
};

class Hide : public ActionInstant {
public:
    static RefPtr<Hide> create();
    void update(float t) override;
};

}  // namespace stage
