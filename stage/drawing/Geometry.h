// Plain geometry of the stage: points, sizes, rectangles (x and y are the
// lower-left corner, y grows upwards) and 2D affine transforms.
#pragma once

#include <algorithm>
#include <cmath>

namespace stage {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Compares the floats exactly, without tolerance, so values reached by different arithmetic
    // may differ.
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float width, float height) : width(width), height(height) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size&) const = default;
};

// Stored as corner and size, with the far edges computed on request. Sizes are not normalised:
// with a negative width getMaxX() falls below getMinX() and containsPoint() is false for every
// point.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height)
        : origin(x, y), size(width, height) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }

    // Borders count as inside.
    constexpr bool containsPoint(Vec2 p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool operator==(const Rect&) const = default;
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static constexpr AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static constexpr AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

    // Treats p as a position, so the translation is added; a direction or a distance would need
    // the linear part alone.
    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // This transform applied after `inner`: (this * inner)(p) = this(inner(p)).
    constexpr AffineTransform operator*(const AffineTransform& inner) const {
        // The inner columns go through this linear part, and the inner translation also gains this
        // one's. Order matters: translation(10, 0) * scaling(2, 2) takes (3, 0) to (16, 0), while
        // the reverse product scales last and gives (26, 0).
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    // The inverse; a degenerate transform (a node of scale 0) maps everything to the origin.
    AffineTransform inverted() const {
        const float det = a * d - b * c;
        // Returned before the division below, which would otherwise produce infinities or NaN.
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        const float inv = 1 / det;
        // The linear part is the usual 2x2 inverse, and the translation is the old one sent
        // through it and negated. Scale 2 with tx 10 has det 4, giving a = 0.5 and tx = -20 * 0.25
        // = -5, so 16 maps back to 3.
        return {
            d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }

    // The axis-aligned box around a transformed rectangle.
    Rect apply(const Rect& r) const {
        // All four corners are needed, since under rotation or a negative scale any of them may
        // become an extreme. A quarter turn (a 0, b 1, c -1, d 0) takes the rectangle 0, 0, 4, 2
        // to the box -2, 0, 2, 4.
        const Vec2 p[4] = {apply(r.origin), apply({r.getMaxX(), r.getMinY()}),
                           apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
        // Starts from a real corner rather than zero, which would stretch the box to the origin.
        float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
        for (const Vec2& q : p) {
            minX = std::min(minX, q.x);
            maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y);
            maxY = std::max(maxY, q.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

}  // namespace stage
