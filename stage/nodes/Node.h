// The scene-graph node: transform (position, anchor point, content size, x and
// y scale, clockwise rotation in degrees), visibility, z-order, tag, user
// object and user data, ordered children, opacity and colour that cascade to
// the children, the node's actions and scheduled call-backs, and drawing.
//
// Ownership: a parent holds a reference to each child; the running scene is
// held by the director. A node's call-backs and actions run only while it is
// part of the running scene ("running"); removing a node with clean-up stops
// them for good. They run on the scheduler and action manager of the scene
// the node is in (SceneClock.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "stage/base/Ref.h"
#include "stage/drawing/Color.h"
#include "stage/drawing/Geometry.h"
#include "stage/nodes/SceneClock.h"

namespace stage {

class Action;
class Renderer;
class Touch;

// Opacity and colour handed down while drawing.
struct DrawState {
    std::uint8_t opacity = 255;
    Color3B color;
};

class Node : public Ref {
public:
    // Repeat count of a call-back that runs until it is unscheduled.
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    static RefPtr<Node> create();
    ~Node() override;

    // --- transform -----------------------------------------------------
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    Vec2 getPosition() const { return position; }
    void setPositionX(float x) { setPosition({x, position.y}); }
    void setPositionY(float y) { setPosition({position.x, y}); }
    float getPositionX() const { return position.x; }
    float getPositionY() const { return position.y; }

    // Anchor point as a share of the content size; (0.5, 0.5) is the centre.
    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchorPoint; }
    Vec2 getAnchorPointInPoints() const;

    virtual void setContentSize(Size size);
    virtual Size getContentSize() const { return contentSize; }

    void setScale(float scale);
    void setScaleX(float scale);
    void setScaleY(float scale);
    // The x scale (the common scale when both are equal).
    float getScale() const { return scaleX; }
    float getScaleX() const { return scaleX; }
    float getScaleY() const { return scaleY; }

    // Degrees, clockwise.
    void setRotation(float degrees);
    float getRotation() const { return rotation; }

    virtual void setVisible(bool visible) { this->visible = visible; }
    bool isVisible() const { return visible; }

    // When set, the position places the lower-left corner and the anchor
    // point is only the centre of scaling and rotation.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition; }

    // --- identity and order ----------------------------------------------
    int getZOrder() const { return zOrder; }
    // Changes the z-order, re-ordering the node among its siblings.
    void setZOrder(int z);

    int getTag() const { return tag; }
    void setTag(int tag) { this->tag = tag; }

    // Any reference-counted object kept with the node (a reference is held).
    void setUserObject(Ref* object) { userObject = object; }
    Ref* getUserObject() const { return userObject.get(); }

    // An untyped pointer kept with the node; never owned.
    void setUserData(void* data) { userData = data; }
    void* getUserData() const { return userData; }

    // --- children ----------------------------------------------------------
    // Adds `child` (null or one that already has a parent: ignored and logged)
    // above the siblings of the same z-order; it enters the scene when this
    // node is running.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);

    Node* getParent() const { return parent; }
    // In drawing order: by z-order, then in the order of adding (or re-ordering).
    const std::vector<RefPtr<Node>>& getChildren() const { return children; }
    std::size_t getChildrenCount() const { return children.size(); }
    // The first child with `tag`, or null.
    Node* getChildByTag(int tag) const;

    // Removes this node from its parent; with `cleanup` its actions and
    // call-backs (and those of its subtree) are stopped for good.
    void removeFromParent(bool cleanup = true);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void reorderChild(Node* child, int z);

    // --- geometry ----------------------------------------------------------
    // The content rectangle in the parent's coordinates (position, anchor,
    // scale and rotation applied; the axis-aligned box of a rotated node).
    Rect getBoundingBox() const;

    AffineTransform getNodeToParentTransform() const;
    // To the coordinates of the scene (design points), through every ancestor.
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch& touch) const;

    // --- opacity and colour --------------------------------------------------
    virtual void setOpacity(std::uint8_t opacity) { this->opacity = opacity; }
    std::uint8_t getOpacity() const { return opacity; }
    virtual void setColor(Color3B color) { this->color = color; }
    Color3B getColor() const { return color; }
    // Own values multiplied by those of the ancestors that cascade.
    std::uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;
    // Whether this node's opacity / colour multiply into its children (on by default).
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity = enabled; }
    void setCascadeColorEnabled(bool enabled) { cascadeColor = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity; }
    bool isCascadeColorEnabled() const { return cascadeColor; }

    // --- life cycle --------------------------------------------------------
    // Called when the node joins / leaves the running scene; overrides call the base.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running; }
    // How many subtrees have been taken out of a running scene so far, for
    // the director to let go of what only they showed.
    static unsigned countDepartures();
    // Stops the node's actions and call-backs, and those of its subtree.
    virtual void cleanup();

    // --- actions -------------------------------------------------------------
    // Starts `action` on this node and returns it (null action: nothing, null returned).
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- scheduling ----------------------------------------------------------
    // Calls `callback` with the seconds since its previous call (or since it
    // was scheduled) every `interval` seconds (0: every frame), after a first
    // wait of `delay`, `repeat` more times after the first call. Scheduling a
    // key that is already scheduled changes its interval and repeat count and
    // keeps its timing.
    void schedule(const std::string& key, std::function<void(float)> callback, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    // Calls `callback` once, `delay` seconds from now.
    void scheduleOnce(const std::string& key, std::function<void(float)> callback, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;

    // The same for a member function of the node's own class (key: the function).
    template <typename T>
    void schedule(void (T::*method)(float), float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0) {
        T* self = static_cast<T*>(this);
        schedule(
            methodKey(method), [self, method](float dt) { (self->*method)(dt); }, interval, repeat,
            delay);
    }
    template <typename T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        T* self = static_cast<T*>(this);
        scheduleOnce(
            methodKey(method), [self, method](float dt) { (self->*method)(dt); }, delay);
    }
    template <typename T>
    void unschedule(void (T::*method)(float)) {
        unschedule(methodKey(method));
    }
    template <typename T>
    bool isScheduled(void (T::*method)(float)) const {
        return isScheduled(methodKey(method));
    }

    void unscheduleAllSelectors();
    // Calls update(dt) every frame while running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    // Holds the node's call-backs and actions although it is running.
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- drawing -----------------------------------------------------------
    // Draws the node and its subtree (children of negative z first, then the
    // node, then the others). `parentToPixels` maps the parent's coordinates
    // to window pixels.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToPixels,
                       DrawState parentState);
    // Draws the node itself; a plain node draws nothing.
    virtual void draw(Renderer& renderer, const AffineTransform& toPixels, DrawState state);

protected:
    Node();
    // Visits the children of z below 0, draws, visits the others.
    void visitChildrenAround(Renderer& renderer, const AffineTransform& toPixels, DrawState state);
    DrawState stateForChildren(DrawState mine) const;

private:
    template <typename M>
    static std::string methodKey(M method) {
        return std::string("method:") +
               std::string(reinterpret_cast<const char*>(&method), sizeof method);
    }
    // The clock of the nearest scene at or above this node, else the default.
    SceneClock getClock() const;
    void insertChild(Node* child, int z);
    void detachChild(std::size_t index, bool cleanup);
    void sortChild(std::size_t index);

    Vec2 position;
    Vec2 anchorPoint;
    Size contentSize;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    bool visible = true;
    bool ignoreAnchorForPosition = false;
    int zOrder = 0;
    unsigned arrival = 0;  // order of adding among siblings of one z-order
    int tag = -1;
    RefPtr<Ref> userObject;
    void* userData = nullptr;
    Node* parent = nullptr;
    std::vector<RefPtr<Node>> children;
    std::uint8_t opacity = 255;
    Color3B color;
    bool cascadeOpacity = true;
    bool cascadeColor = true;
    bool running = false;
};

}  // namespace stage
