/*
 * Each action that changes a node notes the start value in startWithTarget, which needs a node
 * that is not null, and update works out the value from start, end and progress. Nothing is added
 * to the node's present value, so rounding does not pile up from frame to frame, but a change made
 * to the same property by other code in the meantime is overwritten.
 */
#include "stage/actions/IntervalActions.h"

#include <cmath>

#include "stage/nodes/Node.h"

namespace stage {

namespace {

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
    // The difference is taken as an int, so it may be negative. Going from 255 to 0 at t = 0.5
    // gives 127.5, rounded to 128. Progress must stay within 0 to 1 for the result to fit a byte.
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

}  // namespace

RefPtr<MoveTo> MoveTo::create(float duration, Vec2 position) {
    return RefPtr<MoveTo>(new MoveTo(duration, position));
}

void MoveTo::startWithTarget(Node* node) {
    ActionInterval::startWithTarget(node);
    start = node->getPosition();
}

void MoveTo::update(float t) {
    if (target) target->setPosition(start + (end - start) * t);
}

RefPtr<MoveBy> MoveBy::create(float duration, Vec2 delta) {
    return RefPtr<MoveBy>(new MoveBy(duration, delta));
}

void MoveBy::startWithTarget(Node* node) {
    MoveTo::startWithTarget(node);
    // Worked out at every start, so three repeats of a move by 10 from 0 end at 30.
    end = start + delta;
}

RefPtr<FadeTo> FadeTo::create(float duration, std::uint8_t opacity) {
    return RefPtr<FadeTo>(new FadeTo(duration, opacity));
}

void FadeTo::startWithTarget(Node* node) {
    ActionInterval::startWithTarget(node);
    start = node->getOpacity();
}

void FadeTo::update(float t) {
    if (target) target->setOpacity(mix(start, end, t));
}

RefPtr<FadeIn> FadeIn::create(float duration) {
    return RefPtr<FadeIn>(new FadeIn(duration));
}

void FadeIn::startWithTarget(Node* node) {
    FadeTo::startWithTarget(node);
    // Must follow the base call, which stores the node's present opacity. The node itself changes
    // only at the first update.
    start = 0;
}

RefPtr<FadeOut> FadeOut::create(float duration) {
    return RefPtr<FadeOut>(new FadeOut(duration));
}

void FadeOut::startWithTarget(Node* node) {
    FadeTo::startWithTarget(node);
    // Also set after the base call, so a half-transparent node jumps to nearly full opacity when
    // the fade begins.
    start = 255;
}

RefPtr<TintTo> TintTo::create(float duration, Color3B color) {
    return RefPtr<TintTo>(new TintTo(duration, color));
}

void TintTo::startWithTarget(Node* node) {
    ActionInterval::startWithTarget(node);
    start = node->getColor();
}

void TintTo::update(float t) {
    if (target)
        target->setColor({mix(start.r, end.r, t), mix(start.g, end.g, t), mix(start.b, end.b, t)});
}

RefPtr<ScaleTo> ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

RefPtr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
    return RefPtr<ScaleTo>(new ScaleTo(duration, scaleX, scaleY));
}

void ScaleTo::startWithTarget(Node* node) {
    ActionInterval::startWithTarget(node);
    startX = node->getScaleX();
    startY = node->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target) return;
    target->setScaleX(startX + (endX - startX) * t);
    target->setScaleY(startY + (endY - startY) * t);
}

// The duration is all that counts here: it holds back whatever follows in a sequence.
RefPtr<DelayTime> DelayTime::create(float duration) {
    return RefPtr<DelayTime>(new DelayTime(duration));
}

}  // namespace stage
