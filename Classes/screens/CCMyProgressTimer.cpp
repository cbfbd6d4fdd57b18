/*
 * Builds a bar over a sprite and draws it as a quad cut from that sprite. A new percentage passes
 * through setPercentage to updateBar, where barRanges turns it into ranges of the unit square. The
 * same ranges give positions and texture coordinates, so the picture is uncovered, not squeezed.
 */
#include "screens/CCMyProgressTimer.h"

#include <algorithm>

#include "screens/ProgressGeometry.h"

namespace {

constexpr int kBarZOrder = 300;

}  // namespace

stage::RefPtr<CCMyProgressTimer> CCMyProgressTimer::create(stage::Sprite* sprite) {
    if (!sprite) return nullptr;
    stage::RefPtr<CCMyProgressTimer> timer(new CCMyProgressTimer(sprite));
    timer->setContentSize(sprite->getContentSize());
    timer->updateBar();
    return timer;
}

CCMyProgressTimer* CCMyProgressTimer::createBarOver(stage::Sprite* solid, stage::Node* layer) {
    stage::RefPtr<CCMyProgressTimer> bar = create(solid);
    if (!bar || !layer) return nullptr;
    bar->setType(stage::ProgressTimerType::Bar);
    bar->setAnchorPoint({0, 0});
    bar->setScale(1);
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(0);
    bar->setPosition(solid->getPosition());
    layer->addChild(bar, kBarZOrder);
    return bar;
}

void CCMyProgressTimer::setPercentage(float p) {
    // The test sees the raw value: at 100, a further 104 passes it, is clamped to 100 and gives
    // the same quad.
    if (p == percentage) return;
    percentage = std::clamp(p, 0.0f, 100.0f);
    updateBar();
}

void CCMyProgressTimer::updateBar() {
    if (!getSprite()) return;
    const BarRanges r = barRanges(percentage, getBarChangeRate(), getMidpoint());
    const stage::Size size = getContentSize();
    auto corner = [&](float u, float v) {
        return stage::ProgressVertex{{u * size.width, v * size.height}, {u, v}};
    };
    // At 40 % with rate (1, 0), u runs from 0 to 0.4 and v from 0 to 1, so a sprite 200 points
    // wide shows its left 80.
    setQuad({corner(r.minX, r.minY), corner(r.maxX, r.minY), corner(r.minX, r.maxY),
             corner(r.maxX, r.maxY)});
}
