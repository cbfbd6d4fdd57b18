// A line chart: values joined by straight segments across the node's content
// size, the lowest at the bottom and the highest at the top (a flat series
// runs across the middle), in the node's colour and opacity.
#pragma once

#include <vector>

#include "stage/nodes/Node.h"

namespace stage {

class LineChart : public Node {
public:
    // A chart of `size` points whose line is `lineWidth` points wide.
    static RefPtr<LineChart> create(Size size, float lineWidth);

    // The values, left to right; fewer than two draw nothing.
    void setValues(std::vector<double> values);
    const std::vector<double>& getValues() const { return values; }

    void draw(Renderer& renderer, const AffineTransform& toPixels, DrawState state) override;

protected:
    LineChart(Size size, float lineWidth);

private:
    // Where value i lies, in points of the content.
    Vec2 pointOf(size_t i, double low, double high) const;

    std::vector<double> values;
    float lineWidth;
};

}  // namespace stage
