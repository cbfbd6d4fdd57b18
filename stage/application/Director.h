// The director: the process-wide owner of the running scene and of the frame
// loop that ties together the stage's scheduler, action manager, touch
// dispatcher, texture cache and view (window to design mapping). Those are
// made in their own folders, so nodes and pictures reach them without the
// director; the director hands out the same objects.
// Everything runs on the main thread. The driver (Driver.h) calls mainLoop
// once per frame; the director itself never sleeps or reads events.
#pragma once

#include <cstdint>
#include <memory>

#include "stage/drawing/Color.h"
#include "stage/drawing/TextureCache.h"
#include "stage/drawing/View.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/nodes/ActionManager.h"
#include "stage/nodes/MenuFocus.h"
#include "stage/nodes/Scene.h"
#include "stage/nodes/SceneClock.h"
#include "stage/nodes/Scheduler.h"

namespace stage {

class Renderer;
class Snapshot;

class Director {
public:
    // The one director, created on first use and never destroyed.
    static Director& shared();

    View& getView() { return view; }
    Scheduler& getScheduler() { return clock.scheduler; }
    ActionManager& getActionManager() { return clock.actionManager; }
    TouchDispatcher& getTouchDispatcher() { return touchDispatcher; }
    // The keyboard's focus ring over the menus, drawn over the running scene.
    MenuFocus& getMenuFocus() { return menuFocus; }
    TextureCache& getTextureCache() { return textureCache; }

    // The window size in points: the design resolution.
    Size getWinSize() const { return view.getDesignResolutionSize(); }
    Size getWinSizeInPixels() const { return getWinSize() * getContentScaleFactor(); }
    // With show-all the whole design area is visible.
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return {}; }

    // Pixels of the source pictures per design point (2 for HD pictures).
    void setContentScaleFactor(float factor) { textureCache.setContentScaleFactor(factor); }
    float getContentScaleFactor() const { return textureCache.getContentScaleFactor(); }

    // The renderer frames are drawn with (not owned); null: frames are not drawn.
    void setRenderer(Renderer* renderer) { this->renderer = renderer; }
    Renderer* getRenderer() const { return renderer; }

    // Runs the first scene (at once). Null scenes are ignored.
    void runWithScene(Scene* scene);
    // Replaces the running scene at the start of the next frame; the old one
    // leaves and is cleaned up, and the textures no node uses any more are
    // released (removeUnusedTextures). A TransitionFade changes over time
    // instead, and releases them when the old scene leaves at its middle.
    void replaceScene(Scene* scene);
    // Before reading the scene a TransitionFade is to show: draws the running
    // scene into the picture that fade shows of it, then lets go of the pixels
    // of every picture read from a file (read again when next drawn), so the
    // leaving scene's sheets are not in memory beside the entering one's. The
    // picture waits for the next frame's scene change and goes with it.
    // Nothing happens without a renderer that can draw into a texture.
    void holdRunningScenePicture();
    // The running scene (a transition while one runs), or null.
    Scene* getRunningScene() const { return runningScene.get(); }

    // Seconds per frame the driver aims at (1/60 by default).
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval; }
    // Stops / restarts the frame loop: no updates and no drawing while stopped.
    void stopAnimation() { animating = false; }
    void startAnimation() { animating = true; }
    bool isAnimating() const { return animating; }

    // Holds call-backs and actions (frames are still drawn).
    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }

    // Asks the frame loop to end; the driver stops at the end of the frame.
    void end() { ended = true; }
    bool isEnded() const { return ended; }

    // One frame: pending scene change, call-backs and actions advanced by
    // `dt` seconds (unless paused), then the scene drawn. Nothing while stopped.
    void mainLoop(float dt);
    // Draws the running scene with the renderer, if any.
    void drawScene();
    // Frames run since the last reset.
    std::uint64_t getTotalFrames() const { return totalFrames; }

    // Colour of the borders and of the background.
    void setClearColor(Color4B color) { clearColor = color; }

    // Leaves the running scene and forgets every scene, call-back, action,
    // touch handler, texture and sprite frame: a fresh director for the next
    // run (tests, driver shutdown). The view and the scale factor stay.
    void reset();

    // Called by a finishing transition: `scene` becomes the running scene.
    void finishTransition(Scene* scene);

private:
    Director();
    ~Director();
    void applyNextScene();
    void releaseWhatLeftShowed();
    // `scene` drawn as the next frame would draw it; null without a renderer or when it cannot.
    std::unique_ptr<Snapshot> snapshotOf(Scene& scene);

    // The stage's own, which the nodes reach without the director.
    View& view = View::shared();
    SceneClock clock = defaultSceneClock();
    TouchDispatcher& touchDispatcher = TouchDispatcher::shared();
    TextureCache& textureCache = TextureCache::shared();
    MenuFocus menuFocus;
    Renderer* renderer = nullptr;
    RefPtr<Scene> runningScene;
    RefPtr<Scene> nextScene;
    unsigned departuresSeen = 0;            // Node::countDepartures() after the last frame
    std::unique_ptr<Snapshot> heldPicture;  // of heldPictureOf, for the next fade
    RefPtr<Scene> heldPictureOf;
    double animationInterval = 1.0 / 60;
    bool animating = true;
    bool paused = false;
    bool ended = false;
    std::uint64_t totalFrames = 0;
    Color4B clearColor{0, 0, 0, 255};
};

}  // namespace stage
