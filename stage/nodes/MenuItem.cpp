/*
 * Keeps the state a menu changes on a single item (pressed, enabled), answers its hit tests and
 * runs its call-back. The sprite kind adds up to three child images, and a change of its state or
 * images ends in updateImagesVisibility, which picks the one to show. The image kind only finds
 * pictures by name and hands them over as sprites.
 */
#include "stage/nodes/MenuItem.h"

#include <algorithm>
#include <cmath>

#include "stage/base/Log.h"
#include "stage/drawing/SpriteFrameCache.h"
#include "stage/input/TapTarget.h"
#include "stage/nodes/Sprite.h"

namespace stage {

RefPtr<MenuItem> MenuItem::create(MenuCallback callback) {
    return RefPtr<MenuItem>(new MenuItem(std::move(callback)));
}

MenuItem::MenuItem(MenuCallback callback) : callback(std::move(callback)) {
    setAnchorPoint({0.5f, 0.5f});
}

void MenuItem::activate() {
    if (!enabled || !callback) return;
    // The call may drop the last reference held elsewhere, for instance by removing the menu; this
    // one keeps the item valid until the call returns.
    RefPtr<MenuItem> keep(this);
    const MenuCallback call = callback;  // the call may replace the call-back
    call(this);
}

void MenuItem::selected() {
    selectedState = true;
}
void MenuItem::unselected() {
    selectedState = false;
}
void MenuItem::setEnabled(bool value) {
    enabled = value;
}

Rect MenuItem::tapTargetInWorld() const {
    const Size size = getContentSize();
    const AffineTransform toWorld = getNodeToWorldTransform();
    const Vec2 low = toWorld.apply({0, 0});
    const Vec2 high = toWorld.apply({size.width, size.height});
    return tapTarget({std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                      std::abs(high.y - low.y)});
}

bool MenuItem::containsWorldPoint(Vec2 worldPoint) const {
    // Tested in the item's own space, so that turning and scaling count. For an item 100 by 40 at
    // scale 2, centred at (200, 100) in the world, the point (280, 100) becomes (90, 20), which is
    // inside.
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

RefPtr<MenuItemSprite> MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                              MenuCallback callback) {
    if (!normal) return nullptr;
    RefPtr<MenuItemSprite> item(new MenuItemSprite(std::move(callback)));
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    return item;
}

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image) {
    // Setting the same image again must not remove and add it, as the removal would clean up its
    // actions and timers.
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        // Puts the image's lower-left corner on the item's own, so that the picture lines up with
        // the box the hit tests use.
        image->setAnchorPoint({0, 0});
        image->setPosition({0, 0});
        // addChild refuses a node that has a parent, so such an image stays where it is.
        if (!image->getParent()) addChild(image);
    }
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normalImage, image);
    // Only the normal image sets the size, so the tap area does not change with the image shown;
    // null leaves the size as it was.
    if (image) setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selectedImage, image);
}
void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabledImage, image);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool value) {
    // The pressed flag outlasts disabling, so an item enabled again while still pressed goes back
    // to its selected image.
    MenuItem::setEnabled(value);
    updateImagesVisibility();
}

// One image shows: disabled, else selected while pressed, else normal (when the others are
// missing).
void MenuItemSprite::updateImagesVisibility() {
    Node* shown = normalImage.get();
    if (!isEnabled() && disabledImage) {
        shown = disabledImage.get();
    } else if (isEnabled() && isSelected() && selectedImage) {
        shown = selectedImage.get();
    }
    // Images are compared by pointer, so a node used in two slots gets the same answer both times.
    for (Node* image : {normalImage.get(), selectedImage.get(), disabledImage.get()}) {
        if (image) image->setVisible(image == shown);
    }
}

namespace {

// A sprite of a cached frame, else of a picture file; null for an empty name.
RefPtr<Sprite> imageNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    // The cache is asked first, so a frame wins over a picture file of the same name.
    if (SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name))
        return Sprite::createWithSpriteFrame(frame);
    return Sprite::create(name);
}

}  // namespace

RefPtr<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected,
                                            const std::string& disabled, MenuCallback callback) {
    RefPtr<Sprite> normalSprite = imageNamed(normal);
    if (!normalSprite) {
        log("stage: menu item image %s not found", normal.c_str());
        return nullptr;
    }
    RefPtr<MenuItemImage> item(new MenuItemImage(std::move(callback)));
    item->setNormalImage(normalSprite);
    item->setSelectedImage(imageNamed(selected));
    item->setDisabledImage(imageNamed(disabled));
    return item;
}

}  // namespace stage
