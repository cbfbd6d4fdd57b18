/*
 * Turns the description of one node into a live stage node. A node is made by kind, or comes from
 * elsewhere and is checked against the kind, and then takes the kind's own properties and the
 * common ones. The check matters because applying kind properties casts without testing. Common
 * properties are optional values: one step fills gaps with the kind's defaults, and the step that
 * applies them skips what is still absent. A picture that cannot be found is reported through an
 * error text and a null or false result.
 */
#include "stage/reader/NodeKinds.h"

#include "stage/base/TextRef.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/Layer.h"
#include "stage/nodes/Menu.h"
#include "stage/nodes/MenuItem.h"
#include "stage/nodes/ParticleSystem.h"
#include "stage/nodes/ScrollView.h"
#include "stage/nodes/Sprite.h"
#include "stage/reader/Pictures.h"

namespace stage {
namespace {

// Shares of x count against the parent's width, those of y against its height: 50% - 10 in a
// parent 320 wide gives 320 * 50 / 100 - 10 = 150.
Vec2 resolve(const RelativePoint& point, Size parentSize) {
    return {point.x.resolve(parentSize.width), point.y.resolve(parentSize.height)};
}

bool missingPicture(const std::string& name, std::string& error) {
    error = "picture \"" + name + "\" not found (no such frame, nor image file)";
    return false;
}

// The first of the button's picture names that cannot be found, if any.
bool findButtonPictures(const MenuItemProperties& item, std::string& error) {
    // An empty name means no picture for that state and passes unchecked; the first name that is
    // given but not found ends the search with its error.
    for (const std::string* name : {&item.normal, &item.selected, &item.disabled}) {
        if (!name->empty() && !pictureExists(*name)) return missingPicture(*name, error);
    }
    return true;
}

// Checks the pictures first so that the error can name the missing one. The item gets the chosen
// names; nameButtonPictures stores the given ones.
RefPtr<Node> makeButton(const MenuItemProperties& item, std::string& error) {
    if (!findButtonPictures(item, error)) return nullptr;
    return MenuItemImage::create(chosenPicture(item.normal), chosenPicture(item.selected),
                                 chosenPicture(item.disabled));
}

// Stores the file's own names, before any choice, where pictureNameOf reads them. A state without
// an image or without a name is skipped.
void nameButtonPictures(MenuItemSprite& button, const MenuItemProperties& item) {
    const std::pair<Node*, const std::string*> images[] = {
        {button.getNormalImage(), &item.normal},
        {button.getSelectedImage(), &item.selected},
        {button.getDisabledImage(), &item.disabled}};
    for (const auto& [image, name] : images) {
        if (image != nullptr && !name->empty()) image->setUserObject(TextRef::create(*name));
    }
}

void applyLabel(Label& label, const LabelProperties& properties, Size parentSize) {
    // Indexed by the enum's value, so the order must follow TextAlign, and the next table
    // VerticalAlign; reordering an enum without its table would swap alignments silently.
    static const TextAlignment aligns[] = {TextAlignment::Left, TextAlignment::Center,
                                           TextAlignment::Right};
    static const VerticalTextAlignment verticalAligns[] = {
        VerticalTextAlignment::Top, VerticalTextAlignment::Center, VerticalTextAlignment::Bottom};
    const Vec2 dimensions = resolve(properties.dimensions, parentSize);
    label.setFontName(properties.font);
    label.setFontSize(properties.fontSize);
    label.setDimensions({dimensions.x, dimensions.y});
    label.setHorizontalAlignment(aligns[static_cast<int>(properties.align)]);
    label.setVerticalAlignment(verticalAligns[static_cast<int>(properties.verticalAlign)]);
    label.setString(properties.text);
    if (properties.outline > 0) {
        const Color3& c = properties.outlineColor;
        label.enableOutline({c.r, c.g, c.b}, properties.outline);
    }
}

void applyScrollView(ScrollView& view, const ScrollViewProperties& properties) {
    // The order must match ScrollDirection, whose value is the index.
    static const ScrollViewDirection directions[] = {
        ScrollViewDirection::Both, ScrollViewDirection::Horizontal, ScrollViewDirection::Vertical};
    view.setDirection(directions[static_cast<int>(properties.direction)]);
    view.setClippingToBounds(properties.clipping);
}

// Used when the file gives no anchor: the four kinds listed are placed by their centre, the rest
// by their 0, 0 corner.
Vector2 defaultAnchor(NodeKind kind) {
    switch (kind) {
        case NodeKind::Sprite:
        case NodeKind::Label:
        case NodeKind::MenuItemImage:
        case NodeKind::Particle:
            return {0.5f, 0.5f};
        default:
            return {0, 0};
    }
}

bool takesParentSize(NodeKind kind) {
    return kind == NodeKind::Layer || kind == NodeKind::ColorLayer || kind == NodeKind::Menu;
}

}  // namespace

RefPtr<Node> makeNodeOfKind(const NodeDescription& node, std::string& error) {
    switch (node.kind) {
        case NodeKind::Layer:
            return Layer::create();
        case NodeKind::ColorLayer:
            // Opaque white matches the default colour and opacity from withKindDefaults; the
            // file's own values replace it when the common properties are applied.
            return LayerColor::create(Color4B{255, 255, 255, 255});
        case NodeKind::Sprite:
            return Sprite::create();
        case NodeKind::Label:
            return Label::create("", node.label.font, node.label.fontSize);
        case NodeKind::Menu:
            return Menu::create();
        case NodeKind::MenuItemImage:
            return makeButton(node.item, error);
        case NodeKind::ScrollView:
            return ScrollView::create(Size{});
        case NodeKind::Particle:
            return ParticleSystem::create(node.particle.texture, node.particle.count,
                                          node.particle.lifetime, node.particle.spread);
        case NodeKind::Node:
        case NodeKind::SubFile:
            break;
    }
    return Node::create();
}

// The casts accept subclasses, so a custom class may extend the kind's class. A button need only
// be a MenuItemSprite, the type applyKindProperties casts to.
bool isNodeOfKind(const Node& node, NodeKind kind) {
    switch (kind) {
        case NodeKind::Layer:
            return dynamic_cast<const Layer*>(&node) != nullptr;
        case NodeKind::ColorLayer:
            return dynamic_cast<const LayerColor*>(&node) != nullptr;
        case NodeKind::Sprite:
            return dynamic_cast<const Sprite*>(&node) != nullptr;
        case NodeKind::Label:
            return dynamic_cast<const Label*>(&node) != nullptr;
        case NodeKind::Menu:
            return dynamic_cast<const Menu*>(&node) != nullptr;
        case NodeKind::MenuItemImage:
            return dynamic_cast<const MenuItemSprite*>(&node) != nullptr;
        case NodeKind::ScrollView:
            return dynamic_cast<const ScrollView*>(&node) != nullptr;
        case NodeKind::Particle:
            return dynamic_cast<const ParticleSystem*>(&node) != nullptr;
        case NodeKind::Node:
        case NodeKind::SubFile:
            return true;
    }
    return true;
}

// The node must already be of description.kind, made by makeNodeOfKind or passed by isNodeOfKind:
// on a wrong type the static casts below are undefined behaviour.
bool applyKindProperties(Node& node, const NodeDescription& description, Size parentSize,
                         std::string& error) {
    // Makes the position refer to the anchor point whatever the class started with, so anchors
    // from the file count in placing each kind.
    node.setIgnoreAnchorPointForPosition(false);
    switch (description.kind) {
        case NodeKind::Sprite:
            // The right side runs only when showPicture fails; it fills in the error and yields
            // the false that is returned.
            return showPicture(static_cast<Sprite&>(node), description.frame) ||
                   missingPicture(description.frame, error);
        case NodeKind::Label:
            applyLabel(static_cast<Label&>(node), description.label, parentSize);
            break;
        case NodeKind::MenuItemImage: {
            auto& button = static_cast<MenuItemSprite&>(node);
            nameButtonPictures(button, description.item);
            button.setEnabled(description.item.enabled);
            break;
        }
        case NodeKind::ScrollView:
            applyScrollView(static_cast<ScrollView&>(node), description.scroll);
            break;
        case NodeKind::ColorLayer:
            node.setCascadeColorEnabled(false);
            break;  // the fill, not a tint
        default:
            break;
    }
    return true;
}

CommonProperties withKindDefaults(const NodeDescription& description) {
    // Works on a copy; a value from the file wins over the default, even when it is 0 or false.
    CommonProperties properties = description.common;
    // The other kinds keep an absent size absent, so applyCommonProperties leaves the node's own
    // size alone.
    if (!properties.size && takesParentSize(description.kind))
        properties.size = RelativePoint{{100, 0}, {100, 0}};
    properties.position = properties.position.value_or(RelativePoint{});
    properties.anchor = properties.anchor.value_or(defaultAnchor(description.kind));
    properties.scale = properties.scale.value_or(Vector2{1, 1});
    properties.rotation = properties.rotation.value_or(0.0f);
    properties.visible = properties.visible.value_or(true);
    properties.z = properties.z.value_or(0);
    properties.tag = properties.tag.value_or(-1);
    properties.opacity = properties.opacity.value_or(std::uint8_t{255});
    properties.color = properties.color.value_or(Color3{});
    return properties;
}

void applyCommonProperties(Node& node, const CommonProperties& properties, Size parentSize) {
    if (properties.size) {
        const Vec2 size = resolve(*properties.size, parentSize);
        // The kind is not passed in, so the node's real type decides; this also covers subclasses
        // of ScrollView.
        if (auto* view = dynamic_cast<ScrollView*>(&node)) {
            view->setViewSize({size.x, size.y});
        } else {
            node.setContentSize({size.x, size.y});
        }
    }
    if (properties.anchor) node.setAnchorPoint({properties.anchor->x, properties.anchor->y});
    if (properties.position) node.setPosition(resolve(*properties.position, parentSize));
    if (properties.scale) {
        node.setScaleX(properties.scale->x);
        node.setScaleY(properties.scale->y);
    }
    if (properties.rotation) node.setRotation(*properties.rotation);
    if (properties.visible) node.setVisible(*properties.visible);
    if (properties.z) node.setZOrder(*properties.z);
    if (properties.tag) node.setTag(*properties.tag);
    if (properties.opacity) node.setOpacity(*properties.opacity);
    if (properties.color)
        node.setColor(Color3B{properties.color->r, properties.color->g, properties.color->b});
}

}  // namespace stage
