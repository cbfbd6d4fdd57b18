// A scene change that fades the old scene to a colour (black by default) in
// the first half of its duration and the new scene in from it in the second.
// The old scene is shown from a picture of one frame of it (Snapshot.h), so
// its sheets need not stay in memory; it leaves (and is cleaned up) at the
// middle, when the new one enters. Touches are not handed out while it runs.
#pragma once

#include <functional>
#include <memory>

#include "stage/nodes/Scene.h"

namespace stage {

class Snapshot;

class TransitionFade : public Scene {
public:
    // Null `scene`: null.
    static RefPtr<TransitionFade> create(float duration, Scene* scene,
                                         Color3B color = Color3B::black());

    Scene* getInScene() const { return inScene.get(); }
    // The scene being left until the middle (null when there was none), then null.
    Scene* getOutScene() const { return outScene.get(); }
    // The old scene until the middle (null when there was none), then the new one.
    Scene* getShownScene() const { return switched ? inScene.get() : outScene.get(); }
    float getDuration() const { return duration; }
    // Whether the old scene is shown from its picture.
    bool showsOutPicture() const { return outPicture != nullptr; }

    // Called by the director with the scene being left (may be null).
    void setOutScene(Scene* scene) { outScene = scene; }
    // Called by the director with the picture of the scene being left, drawn
    // in its place until the middle; without one the scene itself is drawn.
    void setOutPicture(std::unique_ptr<Snapshot> picture);
    // Whether the director is still to be asked for that picture.
    bool wantsOutPicture() const { return outScene && !switched && !outPictureAsked; }
    // Called by the director with what hands it the new scene when the change ends.
    void setFinishHandler(std::function<void(Scene*)> handler) {
        finishHandler = std::move(handler);
    }
    // Ends the change at once: the new scene is entered if it was not yet.
    void finish();

    ~TransitionFade() override;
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
    std::unique_ptr<Snapshot> outPicture;
    bool outPictureAsked = false;
    std::function<void(Scene*)> finishHandler;
    double elapsed = 0;
    bool switched = false;
    bool finished = false;
};

}  // namespace stage
