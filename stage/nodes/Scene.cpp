/*
 * Makes scenes sized to the design resolution and gives each the stage's shared clock.
 */
#include "stage/nodes/Scene.h"

#include "stage/drawing/View.h"

namespace stage {

RefPtr<Scene> Scene::create() {
    return RefPtr<Scene>(new Scene());
}

Scene::Scene() : clock(defaultSceneClock()) {
    setContentSize(View::shared().getDesignResolutionSize());
}

}  // namespace stage
