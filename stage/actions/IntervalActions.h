// Interval actions on one property of a node: move to and by, fade in, out
// and to, tint to, scale to, and a plain delay. Start values are read from
// the node when the action starts, except that fade in always runs from 0 to
// 255 and fade out from 255 to 0.
#pragma once

#include <cstdint>

#include "stage/drawing/Color.h"
#include "stage/drawing/Geometry.h"
#include "stage/nodes/Action.h"

namespace stage {

class MoveTo : public ActionInterval {
public:
    static RefPtr<MoveTo> create(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveTo(float duration, Vec2 end) : ActionInterval(duration), end(end) {}
    Vec2 start;
    Vec2 end;
};

class MoveBy : public MoveTo {
public:
    static RefPtr<MoveBy> create(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;

private:
    MoveBy(float duration, Vec2 delta) : MoveTo(duration, {}), delta(delta) {}
    Vec2 delta;
};

class FadeTo : public ActionInterval {
public:
    static RefPtr<FadeTo> create(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(float duration, std::uint8_t end) : ActionInterval(duration), end(end) {}
    std::uint8_t start = 0;
    std::uint8_t end;
};

class FadeIn : public FadeTo {
public:
    static RefPtr<FadeIn> create(float duration);
    void startWithTarget(Node* target) override;

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

class FadeOut : public FadeTo {
public:
    static RefPtr<FadeOut> create(float duration);
    void startWithTarget(Node* target) override;

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

class TintTo : public ActionInterval {
public:
    static RefPtr<TintTo> create(float duration, Color3B color);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    TintTo(float duration, Color3B end) : ActionInterval(duration), end(end) {}
    Color3B start;
    Color3B end;
};

class ScaleTo : public ActionInterval {
public:
    static RefPtr<ScaleTo> create(float duration, float scale);
    static RefPtr<ScaleTo> create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    ScaleTo(float duration, float x, float y) : ActionInterval(duration), endX(x), endY(y) {}
    float startX = 1, startY = 1;
    float endX, endY;
};

class DelayTime : public ActionInterval {
public:
    static RefPtr<DelayTime> create(float duration);
    void update(float) override {}

private:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

}  // namespace stage
