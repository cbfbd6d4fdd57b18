// Hands touches to targeted handlers. Handlers are asked in order of priority,
// lowest number first (menus use -128, layers 0 unless set); among equal
// priorities the one registered last is asked first. A handler that claims a
// touch receives its moves and its end; when it also swallows, no handler
// after it is asked. Handlers added or removed while a touch is handed out are
// safe: an added one is first asked for the next touch event, a removed one
// is not called again. Reference-counted handlers are kept alive while called.
#pragma once

#include <memory>
#include <vector>

#include "stage/input/Touch.h"

namespace stage {

class TouchDispatcher {
public:
    // The menus' priority.
    static constexpr int kMenuPriority = -128;

    // The dispatcher of the stage's touches, created on first use and never
    // destroyed (the director hands it out as its own).
    static TouchDispatcher& shared();

    // Registers `handler` (not owned). A handler already registered is moved
    // to the new priority and counts as registered last.
    void addTargetedDelegate(TouchDelegate* handler, int priority, bool swallowsTouches);
    // Unregisters `handler`; unknown handlers are ignored.
    void removeDelegate(TouchDelegate* handler);
    void removeAllDelegates();
    bool isRegistered(const TouchDelegate* handler) const;
    // The handler's priority, or 0 when it is not registered.
    int getPriority(const TouchDelegate* handler) const;

    // A registered handler as the dispatcher sees it.
    struct Registered {
        TouchDelegate* handler;
        int priority;
        bool swallows;
    };
    // Every handler, in the order a new touch asks them.
    std::vector<Registered> inAskingOrder() const;

    // Touch events at design points. `id` tells fingers apart.
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id, Vec2 location);
    // Ends every touch in progress as cancelled (scene changes).
    void cancelAllTouches();

    // While off, touch events are dropped (during scene transitions).
    void setDispatchEvents(bool dispatch) { dispatching = dispatch; }
    bool isDispatchingEvents() const { return dispatching; }

private:
    struct Handler;
    enum class Phase { Moved, Ended, Cancelled };
    void dispatchToClaimers(int id, Vec2 location, Phase phase);
    std::vector<std::shared_ptr<Handler>> snapshot() const;

    std::vector<std::shared_ptr<Handler>> handlers;
    std::vector<std::unique_ptr<Touch>> touches;
    bool dispatching = true;
};

}  // namespace stage
