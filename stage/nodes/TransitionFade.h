// A scene change that fades the old scene to a colour (black by default) in
// the first half of its duration and the new scene in from it in the second.
// The old scene leaves (and is cleaned up) at the middle, when the new one
// enters. Touches are not handed out while it runs.
#pragma once

#include <functional>

#include "stage/nodes/Scene.h"

namespace stage {

class TransitionFade : public Scene {
public:
    // Null `scene`: null.
    static RefPtr<TransitionFade> create(float duration, Scene* scene,
                                         Color3B color = Color3B::black());

    Scene* getInScene() const { return inScene.get(); }
    // The old scene until the middle (null when there was none), then the new one.
    Scene* getShownScene() const { return switched ? inScene.get() : outScene.get(); }
    float getDuration() const { return duration; }

    // Called by the director with the scene being left (may be null).
    void setOutScene(Scene* scene) { outScene = scene; }
    // Called by the director with what hands it the new scene when the change ends.
    void setFinishHandler(std::function<void(Scene*)> handler) {
        finishHandler = std::move(handler);
    }
    // Ends the change at once: the new scene is entered if it was not yet.
    void finish();

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentToPixels,
               DrawState parentState) override;

private:
    TransitionFade(float duration, Scene* scene, Color3B color);
    void tick(float dt);
    void switchScenes();

    float duration;
    Color3B color;
    RefPtr<Scene> inScene;
    RefPtr<Scene> outScene;
    std::function<void(Scene*)> finishHandler;
    double elapsed = 0;
    bool switched = false;
    bool finished = false;
};

}  // namespace stage
