/*
 * Keeps the handlers sorted by priority and the touches in progress by id, and links the two
 * through the ids each handler has claimed. A beginning touch is offered down the list and claims
 * are noted; its later events go only to the claimers. Both passes walk a copy of the list, so
 * callbacks can register and unregister handlers, and a flag on each shared entry tells the walk
 * which ones have gone meanwhile.
 */
#include "stage/input/TouchDispatcher.h"

#include <algorithm>

#include "stage/base/Ref.h"

namespace stage {

struct TouchDispatcher::Handler {
    TouchDelegate* delegate;
    int priority;
    bool swallows;
    bool removed = false;
    std::vector<int> claimed;  // ids of the touches this handler owns

    bool owns(int id) const {
        return std::find(claimed.begin(), claimed.end(), id) != claimed.end();
    }
};

namespace {

// Keeps a reference-counted handler alive while it is called.
RefPtr<Ref> keepAlive(TouchDelegate* delegate) {
    // The cast gives null for a delegate that is not reference-counted; such a delegate is not
    // kept alive and must unregister before it is destroyed.
    return RefPtr<Ref>(dynamic_cast<Ref*>(delegate));
}

}  // namespace

TouchDispatcher& TouchDispatcher::shared() {
    static TouchDispatcher* dispatcher = new TouchDispatcher();
    return *dispatcher;
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority,
                                          bool swallowsTouches) {
    if (!delegate) return;
    // Registering again makes a fresh entry without claims, so a handler moved in the middle of a
    // touch gets no more of that touch.
    removeDelegate(delegate);
    // Before the first of equal or higher number: asked before the others of its priority.
    auto place =
        std::find_if(handlers.begin(), handlers.end(),
                     [&](const std::shared_ptr<Handler>& h) { return h->priority >= priority; });
    // With priorities -128, 0, 0 in the list, a new 0 goes in at index 1, ahead of both older
    // zeros.
    handlers.insert(
        place, std::make_shared<Handler>(Handler{delegate, priority, swallowsTouches, false, {}}));
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    std::erase_if(handlers, [&](const std::shared_ptr<Handler>& h) {
        if (h->delegate != delegate) return false;
        // A walk in progress still holds this entry through its copy; the flag is what makes it
        // skip the handler.
        h->removed = true;
        return true;
    });
}

void TouchDispatcher::removeAllDelegates() {
    for (const auto& h : handlers) h->removed = true;
    handlers.clear();
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    return std::any_of(handlers.begin(), handlers.end(),
                       [&](const std::shared_ptr<Handler>& h) { return h->delegate == delegate; });
}

int TouchDispatcher::getPriority(const TouchDelegate* delegate) const {
    for (const auto& h : handlers) {
        if (h->delegate == delegate) return h->priority;
    }
    return 0;
}

std::vector<TouchDispatcher::Registered> TouchDispatcher::inAskingOrder() const {
    std::vector<Registered> order;
    for (const auto& h : handlers) order.push_back({h->delegate, h->priority, h->swallows});
    return order;
}

std::vector<std::shared_ptr<TouchDispatcher::Handler>> TouchDispatcher::snapshot() const {
    return handlers;
}

void TouchDispatcher::touchBegan(int id, Vec2 location) {
    // The switch is tested only for new touches: one that began earlier still delivers its moves
    // and its end.
    if (!dispatching) return;
    // A finger that begins again without having ended: its old claims are void.
    std::erase_if(touches, [&](const std::unique_ptr<Touch>& t) { return t->getId() == id; });
    for (const auto& h : handlers) std::erase(h->claimed, id);
    touches.push_back(std::make_unique<Touch>(id, location));
    Touch& touch = *touches.back();
    for (const auto& h : snapshot()) {
        if (h->removed) continue;
        RefPtr<Ref> keep = keepAlive(h->delegate);
        if (!h->delegate->onTouchBegan(touch)) continue;
        // A handler that unregistered itself during the call gets no claim, yet if it swallows,
        // the touch still stops with it.
        if (!h->removed) h->claimed.push_back(id);
        if (h->swallows) break;
    }
}

void TouchDispatcher::touchMoved(int id, Vec2 location) {
    dispatchToClaimers(id, location, Phase::Moved);
}
void TouchDispatcher::touchEnded(int id, Vec2 location) {
    dispatchToClaimers(id, location, Phase::Ended);
}
void TouchDispatcher::touchCancelled(int id, Vec2 location) {
    dispatchToClaimers(id, location, Phase::Cancelled);
}

void TouchDispatcher::dispatchToClaimers(int id, Vec2 location, Phase phase) {
    auto found = std::find_if(touches.begin(), touches.end(),
                              [&](const std::unique_ptr<Touch>& t) { return t->getId() == id; });
    if (found == touches.end()) return;
    std::unique_ptr<Touch> ending;
    Touch* touch = found->get();
    touch->moveTo(location);
    if (phase != Phase::Moved) {
        // The touch leaves the list before any handler runs, so a nested cancelAllTouches() does
        // not end it twice; `ending` keeps the object alive until the last handler has returned.
        ending = std::move(*found);
        touches.erase(found);
    }
    for (const auto& h : snapshot()) {
        if (h->removed || !h->owns(id)) continue;
        // The claim goes before the callback, so the id is already free if the handler starts
        // something new.
        if (phase != Phase::Moved) std::erase(h->claimed, id);
        RefPtr<Ref> keep = keepAlive(h->delegate);
        switch (phase) {
            case Phase::Moved:
                h->delegate->onTouchMoved(*touch);
                break;
            case Phase::Ended:
                h->delegate->onTouchEnded(*touch);
                break;
            case Phase::Cancelled:
                h->delegate->onTouchCancelled(*touch);
                break;
        }
        if (h->swallows) break;
    }
}

void TouchDispatcher::cancelAllTouches() {
    // Ids are copied because each cancellation erases from the list, and looked up again because a
    // handler may have ended further touches meanwhile.
    std::vector<int> ids;
    for (const auto& t : touches) ids.push_back(t->getId());
    for (int id : ids) {
        auto found =
            std::find_if(touches.begin(), touches.end(),
                         [&](const std::unique_ptr<Touch>& t) { return t->getId() == id; });
        // Cancelling at the last known location makes the touch's delta zero.
        if (found != touches.end()) touchCancelled(id, (*found)->getLocation());
    }
}

}  // namespace stage
