// A progress display over a sprite: it shows part of the sprite's picture as
// one quad (four corners with texture coordinates). The built-in bar fills
// from the left along x; a subclass can compute any quad of its own and set
// it with setQuad. The sprite is kept by the display and drawn in its place
// (it is not a child).
#pragma once

#include <array>

#include "stage/nodes/Sprite.h"

namespace stage {

enum class ProgressTimerType { Bar };

// One corner: position in the display's content (points) and the matching
// point of the sprite's picture as a share of its texture rectangle (0 to 1,
// origin at the rectangle's lower left).
struct ProgressVertex {
    Vec2 position;
    Vec2 texCoord;
};

// Corners in the order lower left, lower right, upper left, upper right.
using ProgressQuad = std::array<ProgressVertex, 4>;

class ProgressTimer : public Node {
public:
    // Null sprite: null. The display takes the sprite's content size.
    static RefPtr<ProgressTimer> create(Sprite* sprite);

    Sprite* getSprite() const { return sprite.get(); }
    void setType(ProgressTimerType type) { this->type = type; }
    ProgressTimerType getType() const { return type; }

    // 0 to 100 (clamped); recomputes the quad through updateProgress.
    virtual void setPercentage(float percentage);
    float getPercentage() const { return percentage; }

    void setMidpoint(Vec2 midpoint) { this->midpoint = midpoint; }
    Vec2 getMidpoint() const { return midpoint; }
    void setBarChangeRate(Vec2 rate) { barChangeRate = rate; }
    Vec2 getBarChangeRate() const { return barChangeRate; }

    // Sets the quad drawn; replaces whatever was computed before.
    void setQuad(const ProgressQuad& quad);
    const ProgressQuad& getQuad() const { return quad; }
    bool hasQuad() const { return quadSet; }

    void draw(Renderer& renderer, const AffineTransform& toPixels, DrawState state) override;

protected:
    explicit ProgressTimer(Sprite* sprite);
    // Computes the quad for the current percentage; the base fills from the left.
    virtual void updateProgress();

    float percentage = 0;

private:
    bool isUprightPart(Rect& part) const;

    RefPtr<Sprite> sprite;
    ProgressTimerType type = ProgressTimerType::Bar;
    Vec2 midpoint{0, 0};
    Vec2 barChangeRate{1, 0};
    ProgressQuad quad{};
    bool quadSet = false;
};

}  // namespace stage
