/*
 * Builds one scheduler and one action manager in function-local statics, so later calls refer to
 * the same pair.
 */
#include "stage/nodes/SceneClock.h"

#include "stage/nodes/ActionManager.h"
#include "stage/nodes/Scheduler.h"

namespace stage {

SceneClock defaultSceneClock() {
    static Scheduler* scheduler = new Scheduler();
    static ActionManager* actionManager = new ActionManager();
    return {*scheduler, *actionManager};
}

}  // namespace stage
