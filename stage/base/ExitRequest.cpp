#include "stage/base/ExitRequest.h"

#include <utility>

namespace stage {

namespace {

struct ExitState {
    ExitHandler handler;
    bool pending = false;
};

// Never destroyed, so a request made while the process exits still finds it.
ExitState& exitState() {
    static ExitState* state = new ExitState;
    return *state;
}

}  // namespace

void setExitHandler(ExitHandler handler) {
    ExitState& state = exitState();
    state.handler = std::move(handler);
    if (state.handler && state.pending) {
        state.pending = false;
        state.handler();
    }
}

void requestExit() {
    ExitState& state = exitState();
    if (state.handler) {
        state.handler();
    } else {
        state.pending = true;
    }
}

bool isExitPending() {
    return exitState().pending;
}

}  // namespace stage
