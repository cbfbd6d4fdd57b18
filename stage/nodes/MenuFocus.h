// The keyboard's way to the buttons: a focus ring over one menu item of the
// top screen or pop-up, moved by Tab, Shift+Tab and the arrow keys, pressed
// by Enter or Space. The items it reaches are those a tap would reach: the
// enabled, visible items of the enabled menus on screen, in the order the
// touch dispatcher asks them, up to the first modal layer (a swallowing
// handler asked before the menus' own priority is over, that is no menu),
// beneath which nothing is reached. Tab goes through them in reading order,
// rows from the top, left to right in a row; an arrow goes to the nearest
// item that way, and where there is none up or down, the page in a scroll
// view in reach scrolls (Page Up and Page Down scroll it a page). The ring
// shows from the first focus key until the next touch or the next screen. A
// pop-up that opens while it shows gets it on its first item; when the
// pop-up goes, the ring is back where it was before (or hidden, as it was).
#pragma once

#include <vector>

#include "stage/drawing/Geometry.h"
#include "stage/nodes/MenuItem.h"

namespace stage {

class Renderer;
class ScrollView;
class TouchDispatcher;

class MenuFocus {
public:
    enum class Direction { Up, Down, Left, Right };

    // The items in reach, in reading order.
    static std::vector<MenuItem*> reachableItems(const TouchDispatcher& dispatcher);

    // Tab and Shift+Tab: the next or the previous item in reading order, round
    // the end; the first (or last) when none has the focus.
    void next(const TouchDispatcher& dispatcher);
    void previous(const TouchDispatcher& dispatcher);
    // The nearest item in `direction`; the first item when none has the focus.
    void move(Direction direction, const TouchDispatcher& dispatcher);
    // Page Up and Page Down: the scroll view in reach, if any, a page up or down.
    void scrollPage(Direction direction, const TouchDispatcher& dispatcher);
    // Enter or Space: activates the item with the focus as a tap would; false
    // (nothing done) when the ring is not on an item in reach.
    bool press(const TouchDispatcher& dispatcher);
    // A touch: the ring goes until the next focus key.
    void hide();

    // The item with the focus while the ring shows, or null.
    MenuItem* focused() const { return shown ? item : nullptr; }

    // Before a frame is drawn: a new screen hides the ring, a pop-up opened
    // or closed hands the focus on.
    void follow(const TouchDispatcher& dispatcher, const Node* scene);
    // The ring around the focused item, drawn over the scene.
    void draw(Renderer& renderer, const AffineTransform& designToPixels) const;

private:
    // The items in reach and the modal layer in front of what is beneath
    // (null: the screen itself).
    struct Reach {
        std::vector<MenuItem*> items;
        Node* front = nullptr;
        ScrollView* scroller = nullptr;  // the first scroll view in reach
    };
    static Reach reach(const TouchDispatcher& dispatcher);

    void focus(MenuItem* next);
    // Moves the page of `scroller` (null: none) up by `points`, so that more of
    // what is below shows; negative points move it down.
    static void scroll(ScrollView* scroller, float points);
    // The focused item's index among `items`, or -1.
    int indexIn(const std::vector<MenuItem*>& items) const;

    // Nothing is held: an item or a layer is only compared with those in
    // reach, and used once it is found among them, so that none outlives
    // its scene for the ring's sake.
    // The ring on one layer: the screen, or a pop-up.
    struct Place {
        const Node* front = nullptr;  // null: the screen
        MenuItem* item = nullptr;
        bool shown = false;
    };
    MenuItem* item = nullptr;
    bool shown = false;
    const Node* front = nullptr;  // the layer the ring is on now
    std::vector<Place> beneath;   // the layers under it, the nearest last
    const Node* sceneSeen = nullptr;
};

}  // namespace stage
