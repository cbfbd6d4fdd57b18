/*
 * Keeps a tree of nodes and passes transforms, colour, opacity and life-cycle calls down through
 * it. A node owns its children by counted references, while the link to the parent is a plain
 * pointer, set by addChild and cleared on detaching. The child list stays sorted by z-order and
 * then arrival, which drawing relies on. Actions and timers are kept outside the node, in the
 * clock that getClock finds by walking up to the scene, so a node's place in the tree decides
 * which clock its calls go to.
 */
#include "stage/nodes/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "stage/base/Log.h"
#include "stage/input/Touch.h"
#include "stage/nodes/Action.h"
#include "stage/nodes/ActionManager.h"
#include "stage/nodes/Scene.h"
#include "stage/nodes/Scheduler.h"

namespace stage {

namespace {

// One counter serves all nodes, so that siblings of equal z-order draw in the order they were
// added.
unsigned nextArrival() {
    static unsigned counter = 0;
    return ++counter;
}

}  // namespace

RefPtr<Node> Node::create() {
    return RefPtr<Node>(new Node());
}

Node::Node() = default;

Node::~Node() {
    // A child held elsewhere outlives this node and must not keep a pointer to it.
    for (auto& child : children) child->parent = nullptr;
    // In no scene now (a parent would hold it): the default clock.
    const SceneClock clock = getClock();
    clock.scheduler.unscheduleAll(this);
    clock.actionManager.removeAllActionsFromTarget(this);
}

SceneClock Node::getClock() const {
    // Looked up on each call and not stored, so the answer follows the node from scene to scene;
    // the search starts at the node itself, which may be the scene.
    for (const Node* node = this; node; node = node->parent) {
        if (const auto* scene = dynamic_cast<const Scene*>(node)) return scene->getClock();
    }
    return defaultSceneClock();
}

void Node::setPosition(Vec2 value) {
    position = value;
}
void Node::setAnchorPoint(Vec2 anchor) {
    anchorPoint = anchor;
}
Vec2 Node::getAnchorPointInPoints() const {
    // From fractions to points: (0.5, 0.5) on a node 100 by 40 gives (50, 20).
    return {anchorPoint.x * contentSize.width, anchorPoint.y * contentSize.height};
}
void Node::setContentSize(Size size) {
    contentSize = size;
}
void Node::setScale(float scale) {
    scaleX = scaleY = scale;
}
void Node::setScaleX(float scale) {
    scaleX = scale;
}
void Node::setScaleY(float scale) {
    scaleY = scale;
}
void Node::setRotation(float degrees) {
    rotation = degrees;
}
void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorForPosition = ignore;
}

void Node::setZOrder(int z) {
    if (parent) {
        // Left to the parent so that its list stays sorted. This counts as a new arrival, so even
        // an unchanged z moves the node behind its equals.
        parent->reorderChild(this, z);
    } else {
        zOrder = z;
    }
}

// --- children -----------------------------------------------------------

void Node::addChild(Node* child) {
    if (child) addChild(child, child->zOrder, child->tag);
}

void Node::addChild(Node* child, int z) {
    if (child) addChild(child, z, child->tag);
}

void Node::addChild(Node* child, int z, int childTag) {
    if (!child || child == this) {
        log("stage: addChild ignored a null or self child");
        return;
    }
    if (child->parent) {
        log("stage: addChild ignored a child that already has a parent");
        return;
    }
    child->tag = childTag;
    insertChild(child, z);
    child->parent = this;
    // Comes last, since onEnter may look at the parent or the clock. Under a parent that is not
    // running, the child enters later, with the parent's own onEnter.
    if (running) child->onEnter();
}

void Node::insertChild(Node* child, int z) {
    child->zOrder = z;
    child->arrival = nextArrival();
    children.emplace_back(child);
    // With z-orders 0, 0, 5 in the list, a new 0 is appended at index 3 and then moved to 2, after
    // its equals and before the 5.
    sortChild(children.size() - 1);
}

// Moves the child at `index` to its place by (z-order, arrival).
void Node::sortChild(std::size_t index) {
    // This reference keeps the child alive while it is out of the list. It has to come out before
    // the search: its z-order may just have changed, and upper_bound needs the rest to be sorted.
    RefPtr<Node> moving = children[index];
    children.erase(children.begin() + static_cast<std::ptrdiff_t>(index));
    auto place = std::upper_bound(
        children.begin(), children.end(), moving, [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
            return a->zOrder != b->zOrder ? a->zOrder < b->zOrder : a->arrival < b->arrival;
        });
    children.insert(place, std::move(moving));
}

Node* Node::getChildByTag(int wanted) const {
    for (const auto& child : children) {
        // Looks at direct children only; of several with the same tag, the first in drawing order
        // is returned.
        if (child->tag == wanted) return child.get();
    }
    return nullptr;
}

void Node::removeFromParent(bool cleanupChild) {
    // The parent may hold the last reference, so this node may be deleted by the time the call
    // returns.
    if (parent) parent->removeChild(this, cleanupChild);
}

void Node::removeChild(Node* child, bool cleanupChild) {
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].get() == child) {
            detachChild(i, cleanupChild);
            return;
        }
    }
}

void Node::removeChildByTag(int wanted, bool cleanupChild) {
    if (Node* child = getChildByTag(wanted)) removeChild(child, cleanupChild);
}

void Node::removeAllChildren(bool cleanupChildren) {
    while (!children.empty()) detachChild(children.size() - 1, cleanupChildren);
}

namespace {

// Goes up by one for each child detached from a running node, however many nodes lie under that
// child. A caller can compare two readings to learn whether something left in between.
unsigned departures = 0;

}  // namespace

unsigned Node::countDepartures() {
    return departures;
}

// Leaves the scene first, then lets go (the child may be deleted here).
void Node::detachChild(std::size_t index, bool cleanupChild) {
    RefPtr<Node> child = children[index];
    if (running) {
        child->onExit();
        ++departures;
    }
    // Has to run before the parent link is cleared: cleanup reaches the scene's clock through that
    // link, and without it would turn to the default clock.
    if (cleanupChild) child->cleanup();
    // Searched for again, because onExit or cleanup may have changed the list and made the index
    // stale.
    auto found = std::find(children.begin(), children.end(), child);
    if (found != children.end()) children.erase(found);
    child->parent = nullptr;
}

void Node::reorderChild(Node* child, int z) {
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].get() == child) {
            child->zOrder = z;
            child->arrival = nextArrival();
            sortChild(i);
            return;
        }
    }
}

// --- geometry -------------------------------------------------------------

AffineTransform Node::getNodeToParentTransform() const {
    const Vec2 anchor = getAnchorPointInPoints();
    float x = position.x;
    float y = position.y;
    if (ignoreAnchorForPosition) {
        // For an unscaled, unturned node this cancels the subtraction below, so that the position
        // is its lower-left corner. Scaling and turning still go round the anchor.
        x += anchor.x;
        y += anchor.y;
    }
    // Clockwise degrees in a y-up space: a negative mathematical angle.
    const float radians = -rotation * std::numbers::pi_v<float> / 180;
    // At 90 degrees the angle is -pi/2, with cosine 0 and sine -1, so the node's x axis turns to
    // (0, -1), straight down, which is clockwise.
    const float cosine = rotation == 0 ? 1 : std::cos(radians);
    const float sine = rotation == 0 ? 0 : std::sin(radians);
    AffineTransform t{cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, x, y};
    // Shifts the result so that the anchor lands on the position. For a node 100 by 40 with its
    // anchor at (50, 20), scale 2 and position (200, 100), tx is 200 - 100 = 100 and ty is 100 -
    // 40 = 60; the anchor then maps to (200, 100).
    t.tx -= t.a * anchor.x + t.c * anchor.y;
    t.ty -= t.b * anchor.x + t.d * anchor.y;
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each parent goes on the left, so that it applies after everything beneath it: a parent's
    // scale also stretches the child's offset.
    for (const Node* p = parent; p; p = p->parent) t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverted();
}

Rect Node::getBoundingBox() const {
    // The box is in the parent's coordinates, not the world's.
    return getNodeToParentTransform().apply(Rect(0, 0, contentSize.width, contentSize.height));
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}
Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}
Vec2 Node::convertTouchToNodeSpace(const Touch& touch) const {
    return convertToNodeSpace(touch.getLocation());
}

// --- opacity and colour -------------------------------------------------------

std::uint8_t Node::getDisplayedOpacity() const {
    std::uint8_t value = opacity;
    for (const Node* p = parent; p; p = p->parent) {
        if (p->cascadeOpacity) value = multiply(value, p->opacity);
    }
    return value;
}

Color3B Node::getDisplayedColor() const {
    Color3B value = color;
    for (const Node* p = parent; p; p = p->parent) {
        if (p->cascadeColor) value = multiply(value, p->color);
    }
    return value;
}

// --- life cycle ---------------------------------------------------------------

void Node::onEnter() {
    // Set before the children are visited, so that a child added by one of their call-backs enters
    // at once in addChild.
    running = true;
    // A copy: a child's onEnter may change the list.
    const std::vector<RefPtr<Node>> current = children;
    for (const auto& child : current) {
        // Passes over a child that a sibling's onEnter has removed, and one removed and added
        // again, which has entered already.
        if (child->parent == this && !child->running) child->onEnter();
    }
}

void Node::onExit() {
    running = false;
    const std::vector<RefPtr<Node>> current = children;
    for (const auto& child : current) {
        if (child->parent == this && child->running) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    const std::vector<RefPtr<Node>> current = children;
    // The copied list holds references, so the loop stays valid if a child's cleanup changes the
    // list.
    for (const auto& child : current) child->cleanup();
}

// --- actions --------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    getClock().actionManager.addAction(action, this);
    return action;
}

void Node::stopAllActions() {
    getClock().actionManager.removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    getClock().actionManager.removeAction(action);
}
void Node::stopActionByTag(int wanted) {
    getClock().actionManager.removeActionByTag(wanted, this);
}
Action* Node::getActionByTag(int wanted) const {
    return getClock().actionManager.getActionByTag(wanted, this);
}
std::size_t Node::getNumberOfRunningActions() const {
    return getClock().actionManager.getNumberOfRunningActionsInTarget(this);
}

// --- scheduling -------------------------------------------------------------------

void Node::schedule(const std::string& key, std::function<void(float)> callback, float interval,
                    unsigned repeat, float delay) {
    getClock().scheduler.schedule(this, key, std::move(callback), interval, repeat, delay);
}

void Node::scheduleOnce(const std::string& key, std::function<void(float)> callback, float delay) {
    // The wait is passed as the interval, with 0 repeats and no further delay.
    getClock().scheduler.schedule(this, key, std::move(callback), delay, 0, 0);
}

void Node::unschedule(const std::string& key) {
    getClock().scheduler.unschedule(this, key);
}
bool Node::isScheduled(const std::string& key) const {
    return getClock().scheduler.isScheduled(this, key);
}
void Node::unscheduleAllSelectors() {
    getClock().scheduler.unscheduleAll(this);
}
void Node::scheduleUpdate() {
    getClock().scheduler.scheduleUpdate(this);
}
void Node::unscheduleUpdate() {
    getClock().scheduler.unscheduleUpdate(this);
}
// Empty here; a subclass that calls scheduleUpdate overrides it.
void Node::update(float) {}
void Node::pauseSchedulerAndActions() {
    // Names this node alone as the target; a child's timers are scheduled under the child itself.
    getClock().scheduler.setTargetPaused(this, true);
}
void Node::resumeSchedulerAndActions() {
    getClock().scheduler.setTargetPaused(this, false);
}

// --- drawing ------------------------------------------------------------------------

DrawState Node::stateForChildren(DrawState mine) const {
    // Without cascading, the children start afresh from 255 or white, so what came from further up
    // stops here as well.
    return {cascadeOpacity ? mine.opacity : std::uint8_t{255},
            cascadeColor ? mine.color : Color3B::white()};
}

void Node::visit(Renderer& renderer, const AffineTransform& parentToPixels, DrawState parentState) {
    // Returns before the children are reached, so hiding a node hides everything under it.
    if (!visible) return;
    const AffineTransform toPixels = parentToPixels * getNodeToParentTransform();
    const DrawState state{multiply(opacity, parentState.opacity),
                          multiply(color, parentState.color)};
    visitChildrenAround(renderer, toPixels, state);
}

void Node::visitChildrenAround(Renderer& renderer, const AffineTransform& toPixels,
                               DrawState state) {
    const DrawState childState = stateForChildren(state);
    // One index runs through both loops. With z-orders -1, 0 and 3, the first loop draws index 0
    // and stops at 1, the node draws itself, and the second loop goes on with 1 and 2. This holds
    // only while the list is sorted.
    std::size_t i = 0;
    for (; i < children.size() && children[i]->zOrder < 0; ++i)
        children[i]->visit(renderer, toPixels, childState);
    draw(renderer, toPixels, state);
    for (; i < children.size(); ++i) children[i]->visit(renderer, toPixels, childState);
}

// A plain node has no picture of its own and only groups its children; subclasses override this.
void Node::draw(Renderer&, const AffineTransform&, DrawState) {}

}  // namespace stage
