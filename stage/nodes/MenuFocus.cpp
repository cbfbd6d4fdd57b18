/*
 * Moves a keyboard focus among menu items by working out afresh, for each key, what a tap could
 * reach and choosing from that. reach walks the touch handlers and yields the sorted items, the
 * front modal layer and a scroll view; the key methods look the remembered item up with indexIn
 * before they use it. follow has to run before draw in a frame: it keeps the item, the shown flag
 * and the stack of covered layers in step with the scene, and draw uses the item without looking
 * it up.
 */
#include "stage/nodes/MenuFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "stage/input/TouchDispatcher.h"
#include "stage/internal/Renderer.h"
#include "stage/nodes/Menu.h"
#include "stage/nodes/ScrollView.h"

namespace stage {

namespace {

// The ring: a bright band with a dark edge outside, so it shows on any colour.
constexpr Color4B kRingColour{255, 214, 64, 255};
constexpr Color4B kEdgeColour{40, 20, 0, 220};
// An arrow scrolls a page by about two lines of text; Page Up and Down by
// this share of the view.
constexpr float kArrowScroll = 40;
constexpr float kPageShare = 0.9f;

// `node` must not be null, as its running flag is read after the walk. Hiding a parent leaves its
// children's own flags alone, hence the walk up to the root.
bool isShown(const Node* node) {
    for (const Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return node->isRunning();
}

// Whether `node` is `layer` or under it; every node is within no layer (the screen).
bool isWithin(const Node* node, const Node* layer) {
    if (!layer) return true;
    for (const Node* n = node; n; n = n->getParent()) {
        if (n == layer) return true;
    }
    return false;
}

// The item's box in design points (world space).
Rect worldBox(const MenuItem* item) {
    const Size size = item->getContentSize();
    const AffineTransform toWorld = item->getNodeToWorldTransform();
    // All four corners are needed because the item may be turned: one 100 by 20, rotated by 90
    // degrees, has a box 20 wide and 100 high.
    const Vec2 corners[] = {toWorld.apply({0, 0}), toWorld.apply({size.width, 0}),
                            toWorld.apply({0, size.height}),
                            toWorld.apply({size.width, size.height})};
    float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
    for (const Vec2& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    return Rect(left, bottom, right - left, top - bottom);
}

Vec2 centreOf(const MenuItem* item) {
    const Rect box = worldBox(item);
    return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

// Rows from the top (an item joins the row when its centre is within half
// the row's first item's height), left to right in each row.
std::vector<MenuItem*> inReadingOrder(std::vector<MenuItem*> items) {
    // Highest centre first (y points up), so that a row is a run of neighbours and the search for
    // its end can stop at the first item too low.
    std::stable_sort(items.begin(), items.end(), [](const MenuItem* a, const MenuItem* b) {
        return centreOf(a).y > centreOf(b).y;
    });
    auto rowStart = items.begin();
    while (rowStart != items.end()) {
        const float rowY = centreOf(*rowStart).y;
        // With a first item 40 high centred at y 100, reach is 20: a centre at 80 is still in the
        // row, one at 79 opens the next. The first item is 0 away from itself, so each pass takes
        // at least one item and the loop ends.
        const float reach = worldBox(*rowStart).size.height / 2;
        auto rowEnd = std::find_if(rowStart, items.end(), [&](const MenuItem* item) {
            return rowY - centreOf(item).y > reach;
        });
        std::stable_sort(rowStart, rowEnd, [](const MenuItem* a, const MenuItem* b) {
            return centreOf(a).x < centreOf(b).x;
        });
        rowStart = rowEnd;
    }
    return items;
}

void addItemsOf(const Menu& menu, std::vector<MenuItem*>& items) {
    for (const auto& child : menu.getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        // An item listed twice would trap Tab: indexIn finds the first copy, and the step after it
        // would land on the second copy every time.
        if (item && item->isVisible() && item->isEnabled() &&
            std::find(items.begin(), items.end(), item) == items.end())
            items.push_back(item);
    }
}

// A layer that takes every touch before the menus beneath it.
bool isModal(const TouchDispatcher::Registered& handler) {
    // A handler at the menus' own priority counts as in front too; one that is not a node, or is
    // not shown, blocks nothing.
    if (!handler.swallows || handler.priority > TouchDispatcher::kMenuPriority) return false;
    const auto* node = dynamic_cast<const Node*>(handler.handler);
    return node && isShown(node);
}

Vec2 unitOf(MenuFocus::Direction direction) {
    switch (direction) {
        case MenuFocus::Direction::Up:
            return {0, 1};
        case MenuFocus::Direction::Down:
            return {0, -1};
        case MenuFocus::Direction::Left:
            return {-1, 0};
        case MenuFocus::Direction::Right:
            return {1, 0};
    }
    return {};
}

}  // namespace

MenuFocus::Reach MenuFocus::reach(const TouchDispatcher& dispatcher) {
    Reach reach;
    for (const TouchDispatcher::Registered& handler : dispatcher.inAskingOrder()) {
        // Menus are sorted out first: one that swallows touches at the menu priority would pass
        // isModal and end the walk at itself.
        if (const auto* menu = dynamic_cast<const Menu*>(handler.handler)) {
            if (menu->isEnabled() && menu->isShownOnScreen()) addItemsOf(*menu, reach.items);
        } else if (isModal(handler)) {
            // Handlers come in the order they are asked, so the menus after this one lie beneath
            // it and the walk stops.
            reach.front = dynamic_cast<Node*>(handler.handler);
            break;
        }
    }
    // A scroll view takes its touches after the menus: the first on screen in the front layer.
    for (const TouchDispatcher::Registered& handler : dispatcher.inAskingOrder()) {
        auto* scroller = dynamic_cast<ScrollView*>(handler.handler);
        // A scroll view outside the layer in front is passed over, so the keys do not scroll a
        // covered page.
        if (scroller && isShown(scroller) && isWithin(scroller, reach.front)) {
            reach.scroller = scroller;
            break;
        }
    }
    reach.items = inReadingOrder(std::move(reach.items));
    return reach;
}

std::vector<MenuItem*> MenuFocus::reachableItems(const TouchDispatcher& dispatcher) {
    return reach(dispatcher).items;
}

int MenuFocus::indexIn(const std::vector<MenuItem*>& items) const {
    const auto found = std::find(items.begin(), items.end(), item);
    // Only addresses are compared, so the remembered item may be gone by now; a null item gives
    // -1.
    return item && found != items.end() ? static_cast<int>(found - items.begin()) : -1;
}

void MenuFocus::focus(MenuItem* next) {
    item = next;
    shown = true;
}

void MenuFocus::next(const TouchDispatcher& dispatcher) {
    const std::vector<MenuItem*> items = reachableItems(dispatcher);
    if (items.empty()) return focus(nullptr);
    // A hidden ring counts as no focus. With three items, -1 leads to index 0, the first, and 2
    // leads to 3 % 3 = 0, round the end.
    const int at = shown ? indexIn(items) : -1;
    focus(items[static_cast<std::size_t>(at + 1) % items.size()]);
}

void MenuFocus::previous(const TouchDispatcher& dispatcher) {
    const std::vector<MenuItem*> items = reachableItems(dispatcher);
    if (items.empty()) return focus(nullptr);
    const int at = shown ? indexIn(items) : -1;
    const int count = static_cast<int>(items.size());
    // With three items, 0 leads to (0 + 3 - 1) % 3 = 2, the last. No focus is handled apart, as -1
    // in that sum would give 1.
    focus(items[static_cast<std::size_t>(at < 0 ? count - 1 : (at + count - 1) % count)]);
}

void MenuFocus::scroll(ScrollView* scroller, float points) {
    if (!scroller) return;
    const Vec2 offset = scroller->getContentOffset();
    scroller->setContentOffset({offset.x, offset.y + points});
}

void MenuFocus::scrollPage(Direction direction, const TouchDispatcher& dispatcher) {
    ScrollView* scroller = reach(dispatcher).scroller;
    if (!scroller) return;
    // A view 400 points high moves by 360, so a tenth of the old page stays in sight.
    const float page = scroller->getViewSize().height * kPageShare;
    scroll(scroller, direction == Direction::Up ? -page : page);
}

void MenuFocus::move(Direction direction, const TouchDispatcher& dispatcher) {
    const Reach now = reach(dispatcher);
    const std::vector<MenuItem*>& items = now.items;
    const bool vertical = direction == Direction::Up || direction == Direction::Down;
    // A remembered item out of reach is treated as no focus; centreOf below must not be given one
    // that may be gone.
    if (!shown || indexIn(items) < 0) {
        // Down on a page with no ring yet reads on rather than jumping to a button.
        if (vertical && now.scroller)
            return scroll(now.scroller, direction == Direction::Up ? -kArrowScroll : kArrowScroll);
        return focus(items.empty() ? nullptr : items.front());
    }
    const Vec2 from = centreOf(item);
    const Vec2 way = unitOf(direction);
    MenuItem* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (MenuItem* candidate : items) {
        const Vec2 to = centreOf(candidate) - from;
        // The offset is split into a part along the direction and a part square to it. Going
        // right, an item at (100, 0) costs 100, while one at (60, 30) costs 60 + 2 * 30 = 120 and
        // loses, although it is closer in a straight line.
        const float along = to.x * way.x + to.y * way.y;
        const float across = std::fabs(to.x * way.y - to.y * way.x);
        // Straight on is nearer than aside: a button beside counts twice its offset.
        const float cost = along + 2 * across;
        // The focused item has 0 along the direction, so this test leaves it out together with
        // those behind it.
        if (along > 0 && cost < best) {
            best = cost;
            nearest = candidate;
        }
    }
    if (nearest) return focus(nearest);
    // With nothing that way, Left and Right leave the ring where it is.
    if (vertical) scroll(now.scroller, direction == Direction::Up ? -kArrowScroll : kArrowScroll);
}

bool MenuFocus::press(const TouchDispatcher& dispatcher) {
    if (!shown || indexIn(reachableItems(dispatcher)) < 0) return false;
    RefPtr<MenuItem> pressed = item;  // the call-back may take it off the scene
    // The same three calls, in the same order, as a tap makes through the menu.
    pressed->selected();
    pressed->unselected();
    pressed->activate();
    return true;
}

void MenuFocus::hide() {
    shown = false;
}

void MenuFocus::follow(const TouchDispatcher& dispatcher, const Node* scene) {
    if (scene != sceneSeen) {
        *this = MenuFocus();
        // The fresh state has the screen as its front, so a pop-up already open in this scene is
        // met as a new layer on the next call.
        sceneSeen = scene;
        return;
    }
    const Reach now = reach(dispatcher);
    if (now.front != front) {
        // A match in the stack means that the layers above it have gone, perhaps several at once;
        // a null front matches the screen's entry.
        const auto under = std::find_if(beneath.begin(), beneath.end(), [&](const Place& place) {
            return place.front == now.front;
        });
        if (under != beneath.end()) {
            // Back to a layer beneath: the ring as it was there.
            item = under->item;
            shown = under->shown;
            // Drops the matched entry and those above it. With the screen and one pop-up stacked
            // beneath a second pop-up, closing both at once finds the screen's entry and empties
            // the stack.
            beneath.erase(under, beneath.end());
        } else {
            // A pop-up over this layer: the ring, if shown, on its first item.
            beneath.push_back({front, item, shown});
            // Null is in no list, so the last line of follow picks the pop-up's first item; shown
            // stays as it was.
            item = nullptr;
        }
        front = now.front;
    }
    // Also covers an item removed, hidden or disabled while it had the focus. From here on the
    // item is null or in reach, which draw counts on.
    if (indexIn(now.items) < 0) item = now.items.empty() ? nullptr : now.items.front();
}

void MenuFocus::draw(Renderer& renderer, const AffineTransform& designToPixels) const {
    if (!shown || !item) return;
    const Rect box = worldBox(item);
    const Vec2 a = designToPixels.apply(box.origin);
    const Vec2 b =
        designToPixels.apply({box.origin.x + box.size.width, box.origin.y + box.size.height});
    const float pixelsPerPoint = std::fabs(designToPixels.a);
    // Four design points, but at least 3 pixels: at 2 pixels a point the band is 8, and at 0.5 the
    // rounded 2 is raised to 3.
    const float band = std::max(3.0f, std::round(4 * pixelsPerPoint));
    const float gap = band;
    // The minimum and the absolute sizes keep the box upright when the transform flips y. With a
    // band of 8 the ring starts 16 pixels outside the item on each side, so it is 32 wider and
    // higher.
    Rect ring(std::min(a.x, b.x) - gap - band, std::min(a.y, b.y) - gap - band,
              std::fabs(b.x - a.x) + 2 * (gap + band), std::fabs(b.y - a.y) + 2 * (gap + band));
    const auto frame = [&](const Rect& r, float width, Color4B colour) {
        const AffineTransform none = AffineTransform::identity();
        renderer.fillRect(none, Rect(r.origin.x, r.origin.y, r.size.width, width), colour);
        renderer.fillRect(none,
                          Rect(r.origin.x, r.origin.y + r.size.height - width, r.size.width, width),
                          colour);
        renderer.fillRect(none, Rect(r.origin.x, r.origin.y, width, r.size.height), colour);
        renderer.fillRect(none,
                          Rect(r.origin.x + r.size.width - width, r.origin.y, width, r.size.height),
                          colour);
    };
    frame(Rect(ring.origin.x - 1, ring.origin.y - 1, ring.size.width + 2, ring.size.height + 2),
          band + 2, kEdgeColour);
    frame(ring, band, kRingColour);
}

}  // namespace stage
