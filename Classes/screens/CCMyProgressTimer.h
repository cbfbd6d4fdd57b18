// The bars' display: a progress display over a sprite whose quad comes from
// the game's own fill geometry (ProgressGeometry.h). With the bar-change rate
// (1, 0) it shows the sprite from its left edge to the percentage of its
// width, over its full height.
#pragma once

#include "stage/nodes/Layer.h"
#include "stage/nodes/ProgressTimer.h"

class CCMyProgressTimer : public stage::ProgressTimer {
public:
    // Null sprite: null. Starts at 0 % (nothing shown).
    static stage::RefPtr<CCMyProgressTimer> create(stage::Sprite* sprite);

    // The bar both loading screens draw over their "progressSolid" picture:
    // anchor (0, 0) at the picture's position, rate (1, 0), 0 %, added to
    // `layer` at z-order 300. Null without a picture.
    static CCMyProgressTimer* createBarOver(stage::Sprite* solid, stage::Node* layer);

    // Nothing when `p` is the current percentage; otherwise clamps it to
    // [0, 100] and recomputes the quad.
    void setPercentage(float p) override;
    // Recomputes the quad from the percentage, rate and midpoint.
    void updateBar();

protected:
    void updateProgress() override { updateBar(); }

private:
    explicit CCMyProgressTimer(stage::Sprite* sprite) : ProgressTimer(sprite) {}
};
