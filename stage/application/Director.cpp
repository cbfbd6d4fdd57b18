/*
 * Carries the process from frame to frame: mainLoop first makes any pending scene change, then
 * advances actions and call-backs, draws, and last lets go of pixels no longer shown. replaceScene
 * just notes its scene, so a call-back can replace the scene it runs in without that scene being
 * torn down under it. A fade is itself the running scene until finishTransition puts the scene it
 * shows in its place. snapshotOf and drawScene share one view transform, so a held picture lines
 * up with the frames around it.
 */
#include "stage/application/Director.h"

#include "stage/base/ExitRequest.h"
#include "stage/drawing/SpriteFrameCache.h"
#include "stage/internal/Renderer.h"
#include "stage/internal/Snapshot.h"
#include "stage/nodes/TransitionFade.h"

namespace stage {

Director& Director::shared() {
    static Director* director = new Director();
    return *director;
}

Director::Director() {
    // The host's exit request (and any request made before we existed) ends the loop.
    setExitHandler([this] { end(); });
}

Director::~Director() = default;

void Director::setAnimationInterval(double seconds) {
    // Zero and negative values are ignored, as Driver::stepSeconds divides by the interval.
    if (seconds > 0) animationInterval = seconds;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (runningScene) {
        replaceScene(scene);
        return;
    }
    runningScene = scene;
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
    // A second request before the next frame overwrites the first, whose scene is dropped without
    // entering.
    if (scene) nextScene = scene;
}

std::unique_ptr<Snapshot> Director::snapshotOf(Scene& scene) {
    if (!renderer) return nullptr;
    return Snapshot::take(*renderer, clearColor, view.getViewportRect(), [&](Renderer& drawing) {
        scene.visit(drawing, view.getDesignToPixelTransform(), {});
    });
}

void Director::holdRunningScenePicture() {
    if (!runningScene) return;
    // The picture comes first because drawing it needs the pixels released below; without a
    // picture they are kept.
    heldPicture = snapshotOf(*runningScene);
    if (!heldPicture) return;
    heldPictureOf = runningScene;
    textureCache.releaseAllPixels();
}

void Director::applyNextScene() {
    // A picture held for a change that did not come goes.
    std::unique_ptr<Snapshot> held = std::move(heldPicture);
    const RefPtr<Scene> heldOf = std::move(heldPictureOf);
    if (!nextScene) return;
    RefPtr<Scene> next = std::move(nextScene);
    if (auto* fading = dynamic_cast<TransitionFade*>(runningScene.get())) fading->finish();
    if (auto* transition = dynamic_cast<TransitionFade*>(next.get())) {
        transition->setOutScene(runningScene);
        // A picture of some other scene is dropped; a fade that still wants one gets it in
        // drawScene.
        if (held && heldOf.get() == runningScene.get()) transition->setOutPicture(std::move(held));
        transition->setFinishHandler([this](Scene* shown) { finishTransition(shown); });
    } else if (RefPtr<Scene> leaving = runningScene) {
        leaving->onExit();
        leaving->cleanup();
    }
    // Drops the director's hold on the old scene before textures are swept. The sweep is skipped
    // for a fade, which still shows that scene.
    runningScene = next;
    if (!dynamic_cast<TransitionFade*>(next.get())) textureCache.removeUnusedTextures();
    next->onEnter();
}

void Director::finishTransition(Scene* scene) {
    RefPtr<Scene> transition = runningScene;
    // Takes hold of the shown scene before the transition gives up its own, while the local
    // reference keeps the transition alive through its exit.
    runningScene = scene;
    if (transition && transition.get() != scene) {
        transition->onExit();
        transition->cleanup();
    }
}

void Director::mainLoop(float dt) {
    if (!animating) return;
    applyNextScene();
    if (!paused) {
        clock.actionManager.update(dt, clock.scheduler);
        clock.scheduler.update(dt);
    }
    drawScene();
    releaseWhatLeftShowed();
    ++totalFrames;
}

// Once the frame is drawn, the sheets only a node taken out of the scene
// showed (a pop-up closed) let go of their pixels until drawn again.
void Director::releaseWhatLeftShowed() {
    const unsigned departures = Node::countDepartures();
    if (departures == departuresSeen) return;
    departuresSeen = departures;
    textureCache.releaseUnusedPixels();
}

void Director::drawScene() {
    if (!renderer) return;
    // A fade's first frame keeps the leaving scene's picture before drawing.
    auto* fading = dynamic_cast<TransitionFade*>(runningScene.get());
    if (fading && fading->wantsOutPicture())
        fading->setOutPicture(snapshotOf(*fading->getOutScene()));
    renderer->beginFrame(clearColor, view.getViewportRect());
    if (runningScene) runningScene->visit(*renderer, view.getDesignToPixelTransform(), {});
    menuFocus.follow(touchDispatcher, runningScene.get());
    menuFocus.draw(*renderer, view.getDesignToPixelTransform());
    renderer->endFrame();
}

// The renderer, clear colour and animation interval keep their values too.
void Director::reset() {
    nextScene.reset();
    heldPicture.reset();
    heldPictureOf.reset();
    if (auto* fading = dynamic_cast<TransitionFade*>(runningScene.get())) fading->finish();
    if (RefPtr<Scene> leaving = std::move(runningScene)) {
        leaving->onExit();
        leaving->cleanup();
    }
    clock.actionManager.removeAllActions();
    clock.scheduler.unscheduleEverything();
    touchDispatcher.removeAllDelegates();
    touchDispatcher.setDispatchEvents(true);
    menuFocus = MenuFocus();
    SpriteFrameCache::shared().removeSpriteFrames();
    textureCache.removeAllTextures();
    animating = true;
    paused = false;
    ended = false;
    totalFrames = 0;
}

}  // namespace stage
