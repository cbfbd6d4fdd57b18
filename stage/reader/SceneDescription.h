// What a scene file says, before any node exists: the node tree with each
// node's kind and properties, and the file's timelines. The parser fills it
// from the JSON text (SceneParser.h); the builder turns it into nodes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace stage {

// One coordinate: a share of the parent's extent plus points.
struct Dimension {
    float percent = 0;  // of the parent's width (x) or height (y)
    float points = 0;   // added after the share

    float resolve(float parentExtent) const { return parentExtent * percent / 100 + points; }
};

// A position or a size, each axis possibly relative to the parent.
struct RelativePoint {
    Dimension x;
    Dimension y;
};

struct Vector2 {
    float x = 0;
    float y = 0;
};

struct Color3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
};

enum class NodeKind {
    Node,
    Layer,
    ColorLayer,
    Sprite,
    Label,
    Menu,
    MenuItemImage,
    ScrollView,
    Particle,
    SubFile
};
enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };
enum class ScrollDirection { Both, Horizontal, Vertical };

// Properties every kind may carry; absent ones keep the kind's default (or,
// on a sub-file node, the embedded root's own value).
struct CommonProperties {
    std::optional<RelativePoint> position;
    std::optional<RelativePoint> size;
    std::optional<Vector2> anchor;
    std::optional<Vector2> scale;
    std::optional<float> rotation;  // degrees, clockwise
    std::optional<bool> visible;
    std::optional<int> z;
    std::optional<int> tag;
    std::optional<std::uint8_t> opacity;
    std::optional<Color3> color;
};

struct LabelProperties {
    std::string text;
    std::string font;  // empty: the stage's default font
    float fontSize = 12;
    RelativePoint dimensions;  // 0 on an axis: as large as the text
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Center;
    float outline = 0;                // points; 0: none
    Color3 outlineColor = {0, 0, 0};  // of the outline
};

struct MenuItemProperties {
    std::string normal;  // frame or image names; selected and disabled may be empty
    std::string selected;
    std::string disabled;
    bool enabled = true;
    std::string selector;  // empty: no handler
};

struct ScrollViewProperties {
    ScrollDirection direction = ScrollDirection::Both;
    bool clipping = true;
};

struct ParticleProperties {
    std::string texture;
    int count = 30;
    float lifetime = 1;
    float spread = 10;
};

struct NodeDescription {
    NodeKind kind = NodeKind::Node;
    std::string where;      // place in the file, for fault messages ("root.children[2]")
    std::string className;  // custom class; empty: the kind's own node
    std::string member;
    std::string id;
    CommonProperties common;
    std::string frame;  // sprite
    LabelProperties label;
    MenuItemProperties item;
    ScrollViewProperties scroll;
    ParticleProperties particle;
    std::string subFile;                    // file name of an embedded scene
    std::vector<NodeDescription> children;  // a scroll view's one child is its content
};

enum class AnimatedProperty { Position, Scale, Rotation, Opacity, Color, Visible, Frame };

enum class EasingKind {
    Linear,
    Instant,
    EaseIn,
    EaseOut,
    EaseInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
};

struct Easing {
    EasingKind kind = EasingKind::Linear;
    std::optional<float> rate;  // power of the ease curves, period of the elastic ones
};

// The value of one keyframe; the alternative follows the track's property:
// position RelativePoint, scale Vector2, rotation and opacity float, colour
// Color3, visible bool, frame string.
using KeyValue = std::variant<RelativePoint, Vector2, float, Color3, bool, std::string>;

struct KeyframeDescription {
    float time = 0;
    KeyValue value;
    Easing easing;  // shapes the way to the next key
};

struct TrackDescription {
    std::string where;
    std::string nodeId;
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<KeyframeDescription> keys;  // at least one, in time order
};

// A call-back keyframe (name = selector) or a sound keyframe (name = file).
struct TimedName {
    float time = 0;
    std::string name;
};

struct TimelineDescription {
    std::string name;
    float length = 0;
    std::vector<TrackDescription> tracks;
    std::vector<TimedName> callbacks;
    std::vector<TimedName> sounds;
    std::string next;  // empty: none
};

struct SceneDescription {
    std::vector<std::string> sheets;
    NodeDescription root;
    std::vector<TimelineDescription> timelines;
    std::string autoPlay;  // empty: none
};

}  // namespace stage
