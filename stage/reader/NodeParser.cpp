/*
 * Reads a JSON value into a NodeDescription, recursively, and stops at the first fault. parseNode
 * settles the kind and the id first, because keys are checked against the kind and messages quote
 * the id. readKeys then passes the other keys to their entries in nodeKeys, where "children" and
 * "content" lead back into parseNode, and completeKind checks last what the kind requires. An
 * "error" is a bare phrase that still needs its place, while a "fault" is a finished message that
 * is passed up unchanged.
 */
#include "stage/reader/NodeParser.h"

#include "stage/reader/JsonValues.h"

namespace stage {
namespace {

using KindMask = unsigned;

// Gives each kind its own bit, so a set of kinds fits in one number: an enumerator with the value
// 3 becomes 1 << 3 = 8.
constexpr KindMask kindBit(NodeKind kind) {
    return 1u << static_cast<unsigned>(kind);
}

// Sets the bits of all enumerators up to SubFile: were its value 9, the result would be (512 << 1)
// - 1 = 1023, ten set bits. SubFile must therefore stay the last enumerator, or a later kind would
// be missing from this mask and those derived from it.
constexpr KindMask kAllKinds = (kindBit(NodeKind::SubFile) << 1) - 1;
constexpr KindMask kPictureKinds = kindBit(NodeKind::Sprite) | kindBit(NodeKind::MenuItemImage);
// Sprites and buttons take no "size", and a label has "dimensions" in its place.
constexpr KindMask kSizedKinds = kAllKinds & ~kPictureKinds & ~kindBit(NodeKind::Label);
// Buttons are left out because NodeBuilder casts a node with a selector to MenuItem unchecked, and
// sub-files because buildSubFile does not look at a class name.
constexpr KindMask kCustomKinds = kindBit(NodeKind::Node) | kindBit(NodeKind::Layer) |
                                  kindBit(NodeKind::ColorLayer) | kindBit(NodeKind::Sprite) |
                                  kindBit(NodeKind::Label) | kindBit(NodeKind::Menu) |
                                  kindBit(NodeKind::ScrollView);
// A scroll view takes a single "content" instead of children, and a sub-file has its nodes in its
// own file.
constexpr KindMask kParentKinds = kAllKinds & ~kindBit(NodeKind::MenuItemImage) &
                                  ~kindBit(NodeKind::ScrollView) & ~kindBit(NodeKind::SubFile);

// Serves both directions: parseNode looks up a kind by name, and kindName a name by value. The
// order of the entries does not have to follow the enum.
const Choice<NodeKind> kindNames[] = {{"node", NodeKind::Node},
                                      {"layer", NodeKind::Layer},
                                      {"colorLayer", NodeKind::ColorLayer},
                                      {"sprite", NodeKind::Sprite},
                                      {"label", NodeKind::Label},
                                      {"menu", NodeKind::Menu},
                                      {"menuItemImage", NodeKind::MenuItemImage},
                                      {"scrollView", NodeKind::ScrollView},
                                      {"particle", NodeKind::Particle},
                                      {"subFile", NodeKind::SubFile}};

// Fills the field only after a successful read, so an empty field means that the file did not give
// the key. That differs from giving the default: "rotation": 0 on a sub-file resets the embedded
// root's rotation, while leaving the key out keeps it.
template <typename T>
bool setOptional(std::optional<T>& field, bool (*read)(const Json::Value&, T&, std::string&),
                 const Json::Value& value, std::string& error) {
    T parsed{};
    if (!read(value, parsed, error)) return false;
    field = parsed;
    return true;
}

// Declared ahead because nodeKeys points to them, while their bodies go through parseNode back to
// that table.
bool readChildren(const Json::Value& value, NodeDescription& node, std::string& error);
bool readContent(const Json::Value& value, NodeDescription& node, std::string& error);

bool readLabelAlign(const Json::Value& value, NodeDescription& node, std::string& error) {
    static const Choice<TextAlign> names[] = {
        {"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}};
    return readChoice(value, names, node.label.align, error);
}

bool readVerticalAlign(const Json::Value& value, NodeDescription& node, std::string& error) {
    static const Choice<VerticalAlign> names[] = {{"top", VerticalAlign::Top},
                                                  {"center", VerticalAlign::Center},
                                                  {"bottom", VerticalAlign::Bottom}};
    return readChoice(value, names, node.label.verticalAlign, error);
}

bool readDirection(const Json::Value& value, NodeDescription& node, std::string& error) {
    static const Choice<ScrollDirection> names[] = {{"both", ScrollDirection::Both},
                                                    {"horizontal", ScrollDirection::Horizontal},
                                                    {"vertical", ScrollDirection::Vertical}};
    return readChoice(value, names, node.scroll.direction, error);
}

// Replaces the error of readNumber, so the message names the range even when the value is no
// number at all. A number out of range, such as -3, fails after it was read into `out`, so `out`
// must not be used when the result is false.
bool readPositive(const Json::Value& value, float& out, std::string& error) {
    if (readNumber(value, out, error) && out > 0) return true;
    error = "expected a number above 0";
    return false;
}

// Zero passes here, unlike in readPositive: an outline of 0 is how a file says that a label has
// none.
bool readNotNegative(const Json::Value& value, float& out, std::string& error) {
    if (readNumber(value, out, error) && out >= 0) return true;
    error = "expected a number, 0 or more";
    return false;
}

bool readCount(const Json::Value& value, int& out, std::string& error) {
    if (readInteger(value, out, error) && out >= 0) return true;
    error = "expected an integer, 0 or more";
    return false;
}

using ReadKey = bool (*)(const Json::Value&, NodeDescription&, std::string&);

// One row of the key table. `read` stores the value in the description or explains the failure
// without naming the key or the place, which readKeys adds; rows marked nested are the exception.
struct NodeKey {
    const char* name;
    KindMask kinds;
    ReadKey read;
    bool nested = false;  // reads nodes: its error is a full fault with its own place
};

// Every key a node may carry, the kinds that take it, and how it is read.
const NodeKey nodeKeys[] = {
    {"class", kCustomKinds,
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         // readName refuses an empty string, so an empty className afterwards can only mean that
         // the file names no class. NodeBuilder tests for exactly that.
         return readName(v, n.className, e);
     }},
    {"member", kAllKinds,
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         return readName(v, n.member, e);
     }},
    {"position", kAllKinds,
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         // The common properties go through setOptional, which keeps absent keys apart from given
         // ones; the kind's own values below are stored directly over their defaults.
         return setOptional(n.common.position, readPosition, v, e);
     }},
    {"size", kSizedKinds,
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         return setOptional(n.common.size, readRelativePair, v, e);
     }},
    {"anchor", kAllKinds,
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         return setOptional(n.common.anchor, readVector2, v, e);
     }},
    {"scale", kAllKinds,
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         return setOptional(n.common.scale, readScale, v, e);
     }},
    {"rotation", kAllKinds,
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         return setOptional(n.common.rotation, readNumber, v, e);
     }},
    {"visible", kAllKinds,
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         return setOptional(n.common.visible, readBool, v, e);
     }},
    {"z", kAllKinds,
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         return setOptional(n.common.z, readInteger, v, e);
     }},
    {"tag", kAllKinds,
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         return setOptional(n.common.tag, readInteger, v, e);
     }},
    {"opacity", kAllKinds,
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         return setOptional(n.common.opacity, readByte, v, e);
     }},
    {"color", kAllKinds,
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         return setOptional(n.common.color, readColor, v, e);
     }},
    {"children", kParentKinds, readChildren, true},
    {"frame", kindBit(NodeKind::Sprite),
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         return readName(v, n.frame, e);
     }},
    {"text", kindBit(NodeKind::Label),
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         // An empty text is accepted, so a label can be declared blank.
         return readText(v, n.label.text, e);
     }},
    {"font", kindBit(NodeKind::Label),
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         return readText(v, n.label.font, e);
     }},
    {"fontSize", kindBit(NodeKind::Label),
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         return readPositive(v, n.label.fontSize, e);
     }},
    {"dimensions", kindBit(NodeKind::Label),
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         return readRelativePair(v, n.label.dimensions, e);
     }},
    {"align", kindBit(NodeKind::Label), readLabelAlign},
    {"verticalAlign", kindBit(NodeKind::Label), readVerticalAlign},
    {"outline", kindBit(NodeKind::Label),
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         return readNotNegative(v, n.label.outline, e);
     }},
    {"outlineColor", kindBit(NodeKind::Label),
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         return readColor(v, n.label.outlineColor, e);
     }},
    {"normal", kindBit(NodeKind::MenuItemImage),
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         // As with "class", an empty name is refused here, which lets completeKind take an empty
         // `normal` for a missing key.
         return readName(v, n.item.normal, e);
     }},
    {"selected", kindBit(NodeKind::MenuItemImage),
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         return readName(v, n.item.selected, e);
     }},
    {"disabled", kindBit(NodeKind::MenuItemImage),
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         return readName(v, n.item.disabled, e);
     }},
    {"enabled", kindBit(NodeKind::MenuItemImage),
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         return readBool(v, n.item.enabled, e);
     }},
    {"selector", kindBit(NodeKind::MenuItemImage),
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         // A button without this key keeps an empty selector, and NodeBuilder then sets no
         // callback.
         return readName(v, n.item.selector, e);
     }},
    {"content", kindBit(NodeKind::ScrollView), readContent, true},
    {"direction", kindBit(NodeKind::ScrollView), readDirection},
    {"clipping", kindBit(NodeKind::ScrollView),
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         return readBool(v, n.scroll.clipping, e);
     }},
    {"texture", kindBit(NodeKind::Particle),
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         return readName(v, n.particle.texture, e);
     }},
    {"count", kindBit(NodeKind::Particle),
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         return readCount(v, n.particle.count, e);
     }},
    {"lifetime", kindBit(NodeKind::Particle),
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         return readPositive(v, n.particle.lifetime, e);
     }},
    {"spread", kindBit(NodeKind::Particle),
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         return readNotNegative(v, n.particle.spread, e);
     }},
    {"file", kindBit(NodeKind::SubFile),
     [](const Json::Value& v, NodeDescription& n, std::string& e) {
         return readName(v, n.subFile, e);
     }},
};

// Returns null for an unknown name, otherwise a pointer into the constant table, which stays valid
// for the run.
const NodeKey* findKey(const std::string& name) {
    for (const NodeKey& key : nodeKeys) {
        if (name == key.name) return &key;
    }
    return nullptr;
}

// Children and content report full faults, with their own place.
bool readChildren(const Json::Value& value, NodeDescription& node, std::string& fault) {
    // An empty list is accepted and leaves the node without children.
    if (!value.isArray()) {
        fault = describePlace(node) + ": \"children\": expected a list of nodes";
        return false;
    }
    for (Json::ArrayIndex index = 0; index < value.size(); ++index) {
        NodeDescription child;
        // The child's place extends the parent's: the third child of a node at "root" is at
        // "root.children[2]". A fault inside the child comes back complete and is not prefixed
        // again.
        if (!parseNode(value[index], node.where + ".children[" + std::to_string(index) + "]", child,
                       fault))
            return false;
        // The two tests must agree. A button in a menu (true, true) and a sprite in a layer
        // (false, false) pass; a sprite in a menu or a button in a layer is a fault.
        if ((child.kind == NodeKind::MenuItemImage) != (node.kind == NodeKind::Menu)) {
            fault = describePlace(child) + (node.kind == NodeKind::Menu
                                                ? ": a menu holds only menuItemImage nodes"
                                                : ": a menuItemImage must be a child of a menu");
            return false;
        }
        node.children.push_back(std::move(child));
    }
    return true;
}

bool readContent(const Json::Value& value, NodeDescription& node, std::string& fault) {
    NodeDescription content;
    if (!parseNode(value, node.where + ".content", content, fault)) return false;
    // Content has a scroll view as its parent, never a menu, so a button is refused outright.
    if (content.kind == NodeKind::MenuItemImage) {
        fault = describePlace(content) + ": a menuItemImage must be a child of a menu";
        return false;
    }
    // Stored as the sole child, which is where NodeBuilder's buildChildren looks for a scroll
    // view's content.
    node.children.assign(1, std::move(content));
    return true;
}

bool readKeys(const Json::Value& value, NodeDescription& node, std::string& fault) {
    // JsonCpp returns the names sorted, not in file order. A key's reader can therefore count on
    // the kind and id being set but on no other key, and of two bad keys the one that sorts first
    // is reported.
    for (const std::string& name : value.getMemberNames()) {
        // parseNode has already read these two, and they have no row in nodeKeys, so without the
        // skip they would be reported as unknown.
        if (name == "kind" || name == "id") continue;
        const NodeKey* key = findKey(name);
        std::string error;
        if (key == nullptr) {
            // The conditions run from cheap to costly, and the value is read only for a key that
            // is known and fits the kind. A "text" on a sprite is thus refused whatever it holds.
            error = "unknown key \"" + name + "\"";
        } else if ((key->kinds & kindBit(node.kind)) == 0) {
            error = "key \"" + name + "\" does not apply to this kind of node";
        } else if (key->read(value[name], node, error)) {
            continue;
        } else if (key->nested) {
            // The text already names the place of the inner node, so adding this node's place
            // would make it misleading.
            fault = error;
            return false;
        } else {
            error = "\"" + name + "\": " + error;
        }
        fault = describePlace(node) + ": " + error;
        return false;
    }
    return true;
}

// Keys a kind cannot do without, and the content a scroll view gets when none is given.
bool completeKind(NodeDescription& node, std::string& error) {
    // Yields false, so that each case below can be written as a condition followed by ||
    // missing(...).
    auto missing = [&error](const char* key) {
        error = std::string("missing key \"") + key + "\"";
        return false;
    };
    switch (node.kind) {
        case NodeKind::Sprite:
            return !node.frame.empty() || missing("frame");
        case NodeKind::MenuItemImage:
            return !node.item.normal.empty() || missing("normal");
        case NodeKind::Particle:
            return !node.particle.texture.empty() || missing("texture");
        case NodeKind::SubFile:
            return !node.subFile.empty() || missing("file");
        case NodeKind::ScrollView:
            // "children" is refused on scroll views, so an empty list means that no "content" was
            // given. The default description added here gives NodeBuilder the one child it takes
            // with front(), at the place a written one would have.
            if (node.children.empty()) {
                node.children.emplace_back();
                node.children.back().where = node.where + ".content";
            }
            // Required because withKindDefaults gives a scroll view no size to fall back on.
            return node.common.size.has_value() || missing("size");
        default:
            return true;
    }
}

}  // namespace

// Used for messages; a value outside the table falls back to "node".
const char* kindName(NodeKind kind) {
    for (const Choice<NodeKind>& choice : kindNames) {
        if (choice.value == kind) return choice.name;
    }
    return "node";
}

// Adds the id once it has been read, as in root.children[0] (id "logo"); a fault found earlier
// shows the path alone.
std::string describePlace(const NodeDescription& node) {
    return node.id.empty() ? node.where : node.where + " (id \"" + node.id + "\")";
}

bool parseNode(const Json::Value& value, const std::string& where, NodeDescription& out,
               std::string& fault) {
    // Clears whatever a reused `out` held, then sets the place before the first check, since each
    // fault message is built from it.
    out = NodeDescription{};
    out.where = where;
    std::string error;
    // Each condition below does one reading step and falls through to the next when it succeeds,
    // so the bodies handle failures, except the last, which is the success. The object test must
    // stay first, as JsonCpp does not allow lookup by name on a number or a list. A missing "kind"
    // reads as null and fails in readChoice with the list of valid names.
    if (!value.isObject()) {
        error = "expected a node (an object)";
    } else if (!readChoice(value["kind"], kindNames, out.kind, error)) {
        error = "\"kind\": " + error;
    } else if (value.isMember("id") && !readName(value["id"], out.id, error)) {
        error = "\"id\": " + error;
    } else if (!readKeys(value, out, fault)) {
        // readKeys has already written a finished fault, so the line that adds the place is
        // bypassed.
        return false;
    } else if (completeKind(out, error)) {
        return true;
    }
    fault = describePlace(out) + ": " + error;
    return false;
}

}  // namespace stage
