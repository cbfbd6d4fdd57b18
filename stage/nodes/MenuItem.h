// Menu items: nodes a menu hands its touches to. A plain item only calls
// back; an image item shows a normal image, a selected image while pressed
// and a disabled image while disabled (each a child node; missing ones fall
// back to the normal image).
#pragma once

#include <functional>
#include <string>

#include "stage/nodes/Node.h"

namespace stage {

// Called with the item that was activated.
using MenuCallback = std::function<void(Ref* sender)>;

class MenuItem : public Node {
public:
    static RefPtr<MenuItem> create(MenuCallback callback = {});

    void setCallback(MenuCallback callback) { this->callback = std::move(callback); }
    // Calls the call-back if the item is enabled (the item is kept alive meanwhile).
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled; }
    bool isSelected() const { return selectedState; }

    // Whether a point in world coordinates lies on the item's content.
    bool containsWorldPoint(Vec2 worldPoint) const;
    // Its box in world points grown to the least tap size (see TapTarget.h).
    Rect tapTargetInWorld() const;

protected:
    explicit MenuItem(MenuCallback callback);

private:
    MenuCallback callback;
    bool enabled = true;
    bool selectedState = false;
};

class MenuItemSprite : public MenuItem {
public:
    // `normal` is required (null: null); the others may be null. The item
    // takes the normal image's size and holds the images as its children.
    static RefPtr<MenuItemSprite> create(Node* normal, Node* selected, Node* disabled,
                                         MenuCallback callback = {});

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normalImage.get(); }
    Node* getSelectedImage() const { return selectedImage.get(); }
    Node* getDisabledImage() const { return disabledImage.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    explicit MenuItemSprite(MenuCallback callback) : MenuItem(std::move(callback)) {}
    void replaceImage(RefPtr<Node>& slot, Node* image);
    void updateImagesVisibility();

private:
    RefPtr<Node> normalImage;
    RefPtr<Node> selectedImage;
    RefPtr<Node> disabledImage;
};

class MenuItemImage : public MenuItemSprite {
public:
    // Images by sprite-frame name, else by picture file; empty names mean no
    // image. Null (logged) when the normal image cannot be found.
    static RefPtr<MenuItemImage> create(const std::string& normal, const std::string& selected,
                                        const std::string& disabled = "",
                                        MenuCallback callback = {});

private:
    explicit MenuItemImage(MenuCallback callback) : MenuItemSprite(std::move(callback)) {}
};

}  // namespace stage
