// Colours of the stage: 8-bit RGB for node tints, RGBA for filled layers.
#pragma once

#include <cstdint>

namespace stage {

struct Color3B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
    constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color4B&) const = default;
};

// Channel-wise product of two tints (255 is neutral).
constexpr Color3B multiply(Color3B x, Color3B y) {
    return {static_cast<std::uint8_t>(x.r * y.r / 255), static_cast<std::uint8_t>(x.g * y.g / 255),
            static_cast<std::uint8_t>(x.b * y.b / 255)};
}

constexpr std::uint8_t multiply(std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(x * y / 255);
}

}  // namespace stage
