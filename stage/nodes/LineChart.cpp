/*
 * Draws a series of values as a connected line across the node's content size, the lowest value at
 * the bottom and the highest at the top. The range is found anew at each draw, pointOf places both
 * ends of each segment, and all segments go to the renderer in one call.
 */
#include "stage/nodes/LineChart.h"

#include <algorithm>
#include <cmath>

#include "stage/internal/Renderer.h"

namespace stage {

RefPtr<LineChart> LineChart::create(Size size, float lineWidth) {
    return RefPtr<LineChart>(new LineChart(size, lineWidth));
}

LineChart::LineChart(Size size, float lineWidth) : lineWidth(std::max(0.5f, lineWidth)) {
    setContentSize(size);
}

void LineChart::setValues(std::vector<double> newValues) {
    values = std::move(newValues);
}

// Needs two values or more, as draw ensures, because of the division. In a size of 100 x 50 the
// values 2, 4, 6 put i = 1 at (50, 25); equal values run at half height.
Vec2 LineChart::pointOf(size_t i, double low, double high) const {
    const Size size = getContentSize();
    const float x = size.width * static_cast<float>(i) / static_cast<float>(values.size() - 1);
    const double share = high > low ? (values[i] - low) / (high - low) : 0.5;
    return {x, size.height * static_cast<float>(share)};
}

// Each segment is a quad as wide as the line, in pixels through the node's transform.
void LineChart::draw(Renderer& renderer, const AffineTransform& toPixels, DrawState state) {
    if (values.size() < 2) return;
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    const Color4B ink{state.color.r, state.color.g, state.color.b, state.opacity};
    std::vector<TexturedVertex> triangles;
    triangles.reserve((values.size() - 1) * 6);
    for (size_t i = 0; i + 1 < values.size(); ++i) {
        const Vec2 from = pointOf(i, *lowest, *highest);
        const Vec2 to = pointOf(i + 1, *lowest, *highest);
        const float dx = to.x - from.x;
        const float dy = to.y - from.y;
        // The floor avoids a division by zero when both ends coincide.
        const float length = std::max(1e-4f, std::hypot(dx, dy));
        // The segment's direction turned by 90 degrees, half a line width long.
        const Vec2 side{-dy / length * lineWidth / 2, dx / length * lineWidth / 2};
        const TexturedVertex a{toPixels.apply({from.x + side.x, from.y + side.y}), {}, ink};
        const TexturedVertex b{toPixels.apply({from.x - side.x, from.y - side.y}), {}, ink};
        const TexturedVertex c{toPixels.apply({to.x + side.x, to.y + side.y}), {}, ink};
        const TexturedVertex d{toPixels.apply({to.x - side.x, to.y - side.y}), {}, ink};
        // Two triangles sharing the edge from b to c.
        triangles.insert(triangles.end(), {a, b, c, c, b, d});
    }
    renderer.drawTriangles(nullptr, triangles);
}

}  // namespace stage
