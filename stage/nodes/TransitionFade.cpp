/*
 * Runs a scene change as a scene of its own. A scheduled call-back adds up the time in tick(),
 * which swaps the scenes at the middle and calls finish() at the end, while visit() uses the same
 * time and the switched flag to choose the picture and the strength of the colour.
 */
#include "stage/nodes/TransitionFade.h"

#include <algorithm>

#include "stage/drawing/TextureCache.h"
#include "stage/drawing/View.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/internal/Renderer.h"
#include "stage/internal/Snapshot.h"
#include "stage/nodes/Action.h"

namespace stage {

RefPtr<TransitionFade> TransitionFade::create(float duration, Scene* scene, Color3B color) {
    if (!scene) return nullptr;
    return RefPtr<TransitionFade>(new TransitionFade(duration, scene, color));
}

TransitionFade::TransitionFade(float duration, Scene* scene, Color3B color)
    : duration(duration > 0 ? duration : 0), color(color), inScene(scene) {}

TransitionFade::~TransitionFade() = default;

void TransitionFade::setOutPicture(std::unique_ptr<Snapshot> picture) {
    outPicture = std::move(picture);
    // Set even for a null picture, so wantsOutPicture() does not ask again.
    outPictureAsked = true;
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    // Touches under way are cancelled because their ends will not be handed out while dispatch is
    // off.
    TouchDispatcher::shared().cancelAllTouches();
    TouchDispatcher::shared().setDispatchEvents(false);
    schedule("transition", [this](float dt) { tick(dt); });
}

void TransitionFade::onExit() {
    Scene::onExit();
    unschedule("transition");
    // Needed here too, for a fade that leaves the stage before finish() has run.
    TouchDispatcher::shared().setDispatchEvents(true);
}

void TransitionFade::tick(float dt) {
    elapsed += dt;
    // One long frame, or a duration of 0, can pass both tests, so the switch and the finish may
    // happen in the same tick.
    if (!switched && elapsed + kTimeTolerance >= duration / 2) switchScenes();
    if (elapsed + kTimeTolerance >= duration) finish();
}

// The old scene leaves under full colour; the new one enters.
void TransitionFade::switchScenes() {
    // Set first, so a finish() reached from the calls below does not switch again.
    switched = true;
    outPicture.reset();
    // The local takes over the fade's reference and drops it at the end of this block, before
    // unused textures are looked for.
    if (RefPtr<Scene> leaving = std::move(outScene)) {
        leaving->onExit();
        leaving->cleanup();
    }
    // The pictures only the old scene showed go with it.
    TextureCache::shared().removeUnusedTextures();
    inScene->onEnter();
}

void TransitionFade::finish() {
    // Both tick() and outside callers can get here; the handler runs only the first time.
    if (finished) return;
    finished = true;
    if (!switched) switchScenes();
    unschedule("transition");
    TouchDispatcher::shared().setDispatchEvents(true);
    if (finishHandler) finishHandler(inScene);
}

void TransitionFade::visit(Renderer& renderer, const AffineTransform& parentToPixels,
                           DrawState parentState) {
    const double half = duration / 2;
    double cover = 1;  // share of the colour over the scene shown
    // With a duration of 1, cover is 0.5 at 0.25 s, 1 at the middle and 0.5 again at 0.75 s. Past
    // the end it turns negative, hence the clamp before the cast to a byte.
    if (half > 0) cover = switched ? 1 - (elapsed - half) / half : elapsed / half;
    if (outPicture) {  // the old scene's, until the middle
        outPicture->draw(renderer);
    } else if (Scene* shown = getShownScene()) {
        shown->visit(renderer, parentToPixels, parentState);
    }
    const Size size = View::shared().getDesignResolutionSize();
    const auto alpha = static_cast<std::uint8_t>(std::clamp(cover, 0.0, 1.0) * 255);
    renderer.fillRect(parentToPixels, Rect(0, 0, size.width, size.height),
                      {color.r, color.g, color.b, alpha});
}

}  // namespace stage
