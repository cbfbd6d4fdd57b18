/*
 * Makes scenes that take their size from the director and their clock from the default.
 */
#include "stage/nodes/Scene.h"

#include "stage/application/Director.h"

namespace stage {

RefPtr<Scene> Scene::create() {
    return RefPtr<Scene>(new Scene());
}

Scene::Scene() : clock(defaultSceneClock()) {
    setContentSize(Director::shared().getWinSize());
}

}  // namespace stage
