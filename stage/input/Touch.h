// One finger (or the mouse) on the screen, in design points of the running
// scene (origin at the lower left, y up).
#pragma once

#include "stage/drawing/Geometry.h"

namespace stage {

class Touch {
public:
    Touch(int id, Vec2 location) : id(id), start(location), previous(location), current(location) {}

    int getId() const { return id; }
    Vec2 getLocation() const { return current; }
    Vec2 getPreviousLocation() const { return previous; }
    Vec2 getStartLocation() const { return start; }
    Vec2 getDelta() const { return current - previous; }

    // Moves the touch (the dispatcher's business).
    void moveTo(Vec2 location) {
        previous = current;
        current = location;
    }

private:
    int id;
    Vec2 start;
    Vec2 previous;
    Vec2 current;
};

// Receives single touches from the dispatcher. Only a handler that claims a
// touch in touchBegan gets its moves and its end.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
    // Whether the handler claims the touch.
    virtual bool onTouchBegan(Touch& touch) = 0;
    virtual void onTouchMoved(Touch&) {}
    virtual void onTouchEnded(Touch&) {}
    virtual void onTouchCancelled(Touch&) {}
};

}  // namespace stage
