/*
 * Samples a track at the given time and passes the result to the setter its property calls for.
 * The three sampled numbers mean different things by property: x and y, two scale factors, one
 * angle or opacity, or red, green and blue.
 */
#include "stage/reader/TrackApplier.h"

#include <algorithm>
#include <cmath>

#include "stage/nodes/Sprite.h"
#include "stage/reader/Pictures.h"

namespace stage {
namespace {

// Eased values may overshoot; channels stay within a byte.
std::uint8_t toByte(float value) {
    // Rounding comes before the clamp: 127.6 gives 128, 262.3 gives 262 and then 255, -4 gives 0.
    // A bare cast would wrap 262 to 6.
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0l, 255l));
}

void showFrame(Node& node, const std::string& frame) {
    auto& sprite = static_cast<Sprite&>(node);  // frame tracks are checked to animate sprites
    // Many successive times give the same frame; the picture is set only when its name changes.
    if (pictureNameOf(sprite) != frame) showPicture(sprite, frame);
}

}  // namespace

void applyTrack(const AnimatedTrack& track, float time) {
    const bool stepped =
        track.property == AnimatedProperty::Visible || track.property == AnimatedProperty::Frame;
    const TrackSample sample = sampleTrack(track.keys, time, stepped);
    const auto& [a, b, c] = sample.numbers;
    Node& node = *track.node;
    switch (track.property) {
        case AnimatedProperty::Position:
            node.setPosition(a, b);
            break;
        case AnimatedProperty::Scale:
            node.setScaleX(a);
            node.setScaleY(b);
            break;
        case AnimatedProperty::Rotation:
            node.setRotation(a);
            break;
        case AnimatedProperty::Opacity:
            node.setOpacity(toByte(a));
            break;
        case AnimatedProperty::Color:
            node.setColor(Color3B{toByte(a), toByte(b), toByte(c)});
            break;
        case AnimatedProperty::Visible:
            node.setVisible(a > 0.5f);
            break;
        case AnimatedProperty::Frame:
            showFrame(node, sample.frame);
            break;
    }
}

}  // namespace stage
